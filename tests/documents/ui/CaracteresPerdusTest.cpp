// A document never silently stores less than the window shows: before a
// save that would write "?" for characters without any equivalent (a word in
// Greek or Cyrillic, an emoji), the user is told which ones and may cancel.
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include "app/Services.h"
#include "app/Textes.h"
#include "documents/ui/CaracteresPerdus.h"
#include "entry/ui/FntrEntreeMots.h"
#include "platform/ui/Dialogs.h"
#include "support/EtatFenetres.h"
#include "support/FixtureFenetres.h"
#include "support/TestSupport.h"

using Dialogs::Demande;

namespace {
QString S(const char16_t* s) { return QString::fromUtf16(s); }

class CaracteresPerdus : public testsupport::FixtureFenetres {
protected:
    CaracteresPerdus() : FixtureFenetres(0) {}

    // The list typed and copied, then "Enregistrer sous..." to a new file
    // answered with `bouton` for the question.
    bool enregistrer(const QString& texte, int reponse)
    {
        demandes.clear();
        bouton = reponse;
        FntrEntreeMots* e = FntrEntreeMots::instance();
        e->show();
        e->setTexte(texte);
        e->BtnRecopier->click();
        QFile::remove(cheminSauver);
        e->chooseMenu(QStringLiteral("FichierEnregistrersous"));
        return QFile::exists(cheminSauver);
    }
};
} // namespace

TEST_F(CaracteresPerdus, TheUserIsToldBeforeAnythingIsLostAndMayCancel)
{
    cheminSauver = dossier.filePath(QStringLiteral("Liste.Kz1"));
    const QString texte = S(u"chat --> f\u00e9lin\n\u03c6\u03af\u03bb\u03bf\u03c2 --> ami en grec\n"
                            u"soleil --> \U0001F31E\nmir --> \u043c\u0438\u0440");

    // "Annuler": nothing written, the list stays unsaved.
    EXPECT_FALSE(enregistrer(texte, 1));
    ASSERT_EQ(questions().size(), 1);
    const QString question = questions().first();
    EXPECT_EQ(question, Documents::QuestionCaracteresPerdus(S(u"\u03c6\u03af\u03bb\u03bf\u03c2\U0001F31E\u043c\u0438\u0440")));
    for (const char16_t* c : {u"\u03c6", u"\u03af", u"\U0001F31E", u"\u043c", u"\u0440"})
        EXPECT_TRUE(question.contains(S(c))) << question.toStdString();
    EXPECT_TRUE(question.contains(S(u"\u00ab\u00a0?\u00a0\u00bb")) || question.contains(S(u"\u00ab ? \u00bb")))
        << question.toStdString();
    EXPECT_EQ(demandesDu(Demande::Genre::Question).front().boutons,
              (QStringList{Services::TxtEnregistrer(), Services::TxtAnnuler()}));
    EXPECT_EQ(nombre(Demande::Genre::EnregistrerFichier), 0);
    EXPECT_TRUE(Services::Dirty);

    // "Enregistrer": the document is written, with "?" where it was said.
    EXPECT_TRUE(enregistrer(texte, 0));
    EXPECT_EQ(questions().size(), 1);
    EXPECT_FALSE(Services::Dirty);
}

TEST_F(CaracteresPerdus, NoQuestionWhenEveryCharacterIsKeptOrHasAnEquivalent)
{
    cheminSauver = dossier.filePath(QStringLiteral("Liste.Kz1"));
    // Ligatures, superscripts, arrows, direction marks, letters with accents
    // that Mac OS Roman lacks: each has its equivalent.
    EXPECT_TRUE(enregistrer(S(u"\u2068Marie\u2069 --> pr\u00e9nom\nXIX\u1d49 --> si\u00e8cle\n"
                              u"\ufb01n --> bout \u2192 terme\nDvo\u0159\u00e1k --> compositeur"),
                            1));
    EXPECT_TRUE(questions().isEmpty()) << questions().join(QLatin1Char('|')).toStdString();
}
