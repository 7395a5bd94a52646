// The controls of the Quelvine window that empty a finished grid (« Nouvelle »
// and the two size pop-ups), through the real window: a reopened grid
// changed and not saved is asked about first, « Enregistrer les
// modifications ? », as Fichier › Nouveau asks; "Oui" saves it, "Non"
// empties it, "Annuler" (or a "Oui" whose save is cancelled) leaves it as it
// was, the pop-up back on the size in force. Nothing changed since the last
// save: no question.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <functional>
#include "app/Services.h"
#include "app/Textes.h"
#include "documents/Routage.h"
#include "entry/LigneMots.h"
#include "entry/ui/FntrEntreeMots.h"
#include "platform/Random.h"
#include "quelvine/ui/FntrDebug.h"
#include "quelvine/ui/FntrMotACacher.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/FixtureFenetres.h"

using namespace Services;
using Dialogs::Demande;

namespace {

enum class Controle { Nouvelle, Largeur, Hauteur };
enum class Reponse { Oui, OuiAnnule, Non, Annuler, Aucune };

struct CasVider {
    const char* nom;
    Controle controle;
    bool modifiee;    // the reopened grid was changed since its save
    Reponse reponse;  // the answer to the question (Aucune: none is expected)
    bool videe;       // the grid is emptied
};

std::ostream& operator<<(std::ostream& os, const CasVider& k) { return os << k.nom; }

class ViderGrille : public testsupport::FixtureFenetres, public ::testing::WithParamInterface<CasVider> {
protected:
    ViderGrille() : FixtureFenetres(1) {}

    // A finished grid composed in its window with a fixed seed, saved, and
    // opened again from its file as the desktop opens it.
    FntrPlacementQuelvine* grilleRouverte()
    {
        Random rnd(5);
        ListeMots().deleteAllRows();
        for (const char* m : {"chat", "porte", "arbre", "pomme", "lune", "soleil", "route", "nuage"})
            ListeMots().addRow(ConstruireLigneMots(QString::fromUtf8(m), QStringLiteral("déf."), rnd));
        NbMotsEntree = ListeMots().rows();
        MenuQuViH = 10;
        MenuQuViV = 9;
        FntrEntreeMots::instance()->hide();
        FntrPlacementQuelvine* q = FntrPlacementQuelvine::instance();
        q->show();
        NombreAuHasard.seed(1234);
        q->BtnPlacerQV->click();
        if (FntrMotACacher::exists()) {
            FntrMotACacher::instance()->BtnAleatoire->click();
            FntrMotACacher::instance()->BtnValiderMotACacher->click();
        }
        if (FntrDebug::exists())
            FntrDebug::instance()->close();
        EXPECT_TRUE(q->BtnImprimer->isEnabled());

        fichier = chemin(QStringLiteral("Grille.Kz2"));
        cheminSauver = fichier;
        q->chooseMenu(QStringLiteral("FichierEnregistrersous"));
        EXPECT_TRUE(QFileInfo(fichier).isFile());
        EXPECT_FALSE(Dirty);
        Documents::transmettre(Documents::destinationBureau(QFileInfo(fichier).fileName()), fichier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(FntrPlacementQuelvine::exists());
        q = FntrPlacementQuelvine::instance();
        EXPECT_TRUE(q->BtnImprimer->isEnabled());
        EXPECT_FALSE(Dirty);
        cheminSauver.clear();
        demandes.clear();
        return q;
    }

    // The letters of the grid, row by row.
    static QString lettres()
    {
        QString t;
        for (int r = 1; r <= NbCasesVert; ++r) {
            for (int c = 1; c <= NbCasesHoriz; ++c)
                if (ContenuCase(c, r) > 32)
                    t += QChar(ContenuCase(c, r));
            t += QLatin1Char('\n');
        }
        return t;
    }

    QString fichier;
};

TEST_P(ViderGrille, AFinishedGridWithUnsavedChangesIsAskedAboutFirst)
{
    const CasVider& k = GetParam();
    FntrPlacementQuelvine* q = grilleRouverte();
    QString police;
    if (k.modifiee) {
        // Another grid font: a change of the document.
        const int i = q->MenuPoliceGrille->currentIndex() == 0 ? 1 : 0;
        police = q->MenuPoliceGrille->itemText(i);
        q->MenuPoliceGrille->setCurrentIndex(i);
        ASSERT_TRUE(Dirty);
    }
    const QString avant = lettres();
    const int largeur = NbCasesHoriz, hauteur = NbCasesVert;
    ASSERT_FALSE(avant.trimmed().isEmpty());

    const QString copie = chemin(QStringLiteral("Copie.Kz2"));
    switch (k.reponse) {
    case Reponse::Oui: bouton = 0; cheminSauver = copie; break;
    case Reponse::OuiAnnule: bouton = 0; cheminSauver.clear(); break;
    case Reponse::Non: bouton = 1; break;
    case Reponse::Annuler: bouton = 2; break;
    case Reponse::Aucune: bouton = 2; break;  // would keep the grid, were it asked
    }

    QComboBox* menu = nullptr;
    switch (k.controle) {
    case Controle::Nouvelle:
        ASSERT_TRUE(q->BtnEffacerReserves->isEnabled());
        q->BtnEffacerReserves->click();
        break;
    case Controle::Largeur:
    case Controle::Hauteur:
        menu = k.controle == Controle::Largeur ? q->MenuCasesHoriz : q->MenuCasesVert;
        ASSERT_TRUE(menu->isEnabled());
        menu->setCurrentIndex(menu->currentIndex() + 3);
        break;
    }

    const QStringList questions = textes(Demande::Genre::Question);
    if (k.reponse == Reponse::Aucune) {
        EXPECT_TRUE(questions.isEmpty()) << questions.join(QLatin1Char('|')).toStdString();
    } else {
        ASSERT_EQ(questions.size(), 1);
        EXPECT_EQ(questions.first(), MsgEnregistrer());
    }
    // "Oui" goes through the save dialog: the changed grid is in the file.
    EXPECT_EQ(nombre(Demande::Genre::EnregistrerFichier),
              k.reponse == Reponse::Oui || k.reponse == Reponse::OuiAnnule ? 1 : 0);
    if (k.reponse == Reponse::Oui) {
        QFile f(copie);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().contains(police.toLatin1())) << police.toStdString();
    } else {
        EXPECT_FALSE(QFile::exists(copie));
    }

    if (k.videe) {
        EXPECT_TRUE(lettres().trimmed().isEmpty()) << lettres().toStdString();
        EXPECT_FALSE(q->BtnImprimer->isEnabled());
        if (menu == q->MenuCasesHoriz) {
            EXPECT_EQ(NbCasesHoriz, largeur + 3);
        }
        if (menu == q->MenuCasesVert) {
            EXPECT_EQ(NbCasesVert, hauteur + 3);
        }
        // Nothing left unsaved of a grid given up or saved.
        EXPECT_FALSE(Dirty);
    } else {
        EXPECT_EQ(lettres(), avant);
        EXPECT_EQ(NbCasesHoriz, largeur);
        EXPECT_EQ(NbCasesVert, hauteur);
        EXPECT_TRUE(q->BtnImprimer->isEnabled());
        EXPECT_TRUE(Dirty);
        // The pop-ups show the size in force.
        EXPECT_EQ(q->MenuCasesHoriz->currentIndex(), largeur - 6);
        EXPECT_EQ(q->MenuCasesVert->currentIndex(), hauteur - 6);
        // The window still holds its file: a plain Save writes it.
        EXPECT_TRUE(q->windowTitle().contains(QFileInfo(fichier).fileName())) << q->windowTitle().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Controles, ViderGrille,
    ::testing::Values(
        CasVider{"NouvelleOui", Controle::Nouvelle, true, Reponse::Oui, true},
        CasVider{"NouvelleOuiAnnule", Controle::Nouvelle, true, Reponse::OuiAnnule, false},
        CasVider{"NouvelleNon", Controle::Nouvelle, true, Reponse::Non, true},
        CasVider{"NouvelleAnnuler", Controle::Nouvelle, true, Reponse::Annuler, false},
        CasVider{"NouvelleSansModification", Controle::Nouvelle, false, Reponse::Aucune, true},
        CasVider{"LargeurOui", Controle::Largeur, true, Reponse::Oui, true},
        CasVider{"LargeurOuiAnnule", Controle::Largeur, true, Reponse::OuiAnnule, false},
        CasVider{"LargeurNon", Controle::Largeur, true, Reponse::Non, true},
        CasVider{"LargeurAnnuler", Controle::Largeur, true, Reponse::Annuler, false},
        CasVider{"LargeurSansModification", Controle::Largeur, false, Reponse::Aucune, true},
        CasVider{"HauteurOui", Controle::Hauteur, true, Reponse::Oui, true},
        CasVider{"HauteurOuiAnnule", Controle::Hauteur, true, Reponse::OuiAnnule, false},
        CasVider{"HauteurNon", Controle::Hauteur, true, Reponse::Non, true},
        CasVider{"HauteurAnnuler", Controle::Hauteur, true, Reponse::Annuler, false},
        CasVider{"HauteurSansModification", Controle::Hauteur, false, Reponse::Aucune, true}),
    [](const ::testing::TestParamInfo<CasVider>& i) { return std::string(i.param.nom); });

} // namespace
