// A document opened with the word-entry window's "Ouvrir", whose file
// another program replaces in the moment between the reading and the
// program's note of it (same size, other content): the next Ctrl+S asks
// before it writes over the other program's file.
#include <gtest/gtest.h>
#include <QFile>
#include "app/Services.h"
#include "documents/EmpreinteFichier.h"
#include "entry/ui/FntrEntreeMots.h"
#include "support/FixtureFenetres.h"
#include "support/ListeTapee.h"
#include "support/PannesEcriture.h"

namespace {

class EmpreinteFenetres : public testsupport::FixtureFenetres {
protected:
    EmpreinteFenetres() : FixtureFenetres(0, true) {}
};

} // namespace

TEST_F(EmpreinteFenetres, AFileReplacedRightAfterItWasOpenedIsNotWrittenOverUnasked)
{
    const QString fichier = chemin(QStringLiteral("Liste.Kz1"));
    FntrEntreeMots* e = testsupport::listeTapee();
    cheminSauver = fichier;
    e->chooseMenu(QStringLiteral("FichierEnregistrersous"));
    ASSERT_TRUE(QFile::exists(fichier));

    testsupport::detruireTout();
    testsupport::demarrerFenetres();
    e = testsupport::listeTapee();
    QByteArray autre;
    const Documents::EtapeAvantRetenue avant = Documents::setEtapeAvantRetenue([&](const QString& c) {
        if (!autre.isEmpty())
            return;
        autre = pannes::lire(c);
        autre[autre.size() - 1] = static_cast<char>(autre[autre.size() - 1] ^ 0x55);
        pannes::ecrire(c, autre);
    });
    cheminOuvrir = fichier;
    bouton = 1;  // "Non" to the question about the typed list
    e->chooseMenu(QStringLiteral("FichierOuvrir"));
    Documents::setEtapeAvantRetenue(avant);
    ASSERT_EQ(Services::NomFichierOuvert, QStringLiteral("Liste"));
    ASSERT_FALSE(autre.isEmpty());

    e = FntrEntreeMots::instance();
    e->setTexte(e->texte() + QStringLiteral("zèbre\n"));
    e->BtnRecopier->click();
    demandes.clear();
    bouton = 2;  // "Annuler"
    e->chooseMenu(QStringLiteral("FichierEnregistrer"));
    EXPECT_EQ(questions().size(), 1) << questions().join(u'|').toStdString();
    EXPECT_EQ(pannes::lire(fichier), autre) << "the other program's file was written over unasked";
}
