// The desktop the desktop tests run on: a window manager frames the program's
// windows, and its close request reaches the window.
#include <gtest/gtest.h>
#include "auxiliary/ui/FntrAccueil_old.h"
#include "support/Bureau.h"
#include "support/TestSupport.h"

TEST(Bureau, LeGestionnaireEncadreLesFenetresDuProgramme)
{
    ASSERT_TRUE(bureau::present()) << "à lancer par scripts/bureau";
    testsupport::resetSharedState();
    FntrAccueil_old* accueil = FntrAccueil_old::instance();
    accueil->show();
    ASSERT_TRUE(bureau::attendreCadre(accueil));
    const bureau::Bords b = bureau::bords(accueil);
    EXPECT_GT(b.haut, 0) << "pas de barre de titre";
    // The X server's client rectangle is the one Qt reports as the geometry.
    EXPECT_TRUE(bureau::attendre([&] { return bureau::rectangleClient(accueil) == accueil->geometry(); }));
    bureau::capture(QStringLiteral("bureau-accueil.png"));
}
