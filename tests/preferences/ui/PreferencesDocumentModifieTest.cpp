// « Appliquer » and « Enregistrer » of the preferences make the staged fonts
// and colours live; the open puzzle's document stores some of them. When one
// it stores changes, the document has unsaved changes, whichever window
// opened the dialog: « Enregistrer » is enabled, Nouveau asks « Enregistrer
// les modifications ? », and « Enregistrer » writes the new value. A value the
// document does not store, the same value applied again, and « Annuler » mark
// nothing.
// (A colour applied to an open crossword left « Enregistrer » greyed: closing
// the window asked nothing and the colour was lost, or a later save wrote a
// colour the user had never been told was unsaved.)
#include <gtest/gtest.h>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include "app/Services.h"
#include "app/Textes.h"
#include "app/ui/FenetrePrincipale.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "documents/CodecDocument.h"
#include "entry/ui/FntrEntreeMots.h"
#include "mystery/ui/FntrMotMystere.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "platform/Random.h"
#include "preferences/FichierPreferences.h"
#include "preferences/ui/AppliquerPreferences.h"
#include "preferences/ui/FntrPreferences.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/FixtureFenetres.h"
#include "support/ListeTapee.h"
#include "support/SeanceFenetres.h"

using namespace Services;
using Documents::Document;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

enum class Genre { Quelvine, MotCroise, MotMystere };
// How the visit of the dialog ends.
enum class Fin { Appliquer, Enregistrer, Annuler };

const QColor kAutreCouleur(12, 130, 77);

// The colour the dialog's picker gives: another one, or the one it is shown.
bool gMemeCouleur = false;

FntrPreferences* prefs() { return FntrPreferences::instance(); }

// Another font than the one the pop-up shows.
void autrePolice(QComboBox* menu) { menu->setCurrentIndex(menu->currentIndex() == 0 ? menu->count() - 1 : 0); }

struct Cas {
    const char* nom;
    Genre genre;
    QString (*cle)(const QString&);                   // the window the dialog is opened from
    std::function<void(FntrPreferences*)> changer;    // the controls, used as a user uses them
    Fin fin;
    bool marque;                                      // the document then has unsaved changes
    std::function<bool(const Document&)> enregistre;  // the saved file holds the new value
};

std::ostream& operator<<(std::ostream& os, const Cas& c) { return os << c.nom; }

void couleurCases(FntrPreferences* d) { d->PrefCouleurCases_MouseUp(1, 1); }

bool policeTexte(const Document& d) { return d.corps.PoliceTexte == PoliceTexte && d.corps.PoliceTexte == PoliceTextePrefs; }
bool policeGrille(const Document& d) { return d.corps.PoliceGrille == PoliceGrillePrefs; }

const std::vector<Cas>& lesCas()
{
    static const std::vector<Cas> cas = {
        // Values the crossword stores.
        {"MotCroise_CouleurCases", Genre::MotCroise, NomFenetre2, couleurCases, Fin::Appliquer, true,
         [](const Document& d) { return d.corps.CouleurCases == kAutreCouleur; }},
        {"MotCroise_CouleurCasesParEnregistrer", Genre::MotCroise, NomFenetre2, couleurCases, Fin::Enregistrer, true,
         [](const Document& d) { return d.corps.CouleurCases == kAutreCouleur; }},
        {"MotCroise_CouleurNumHoriz", Genre::MotCroise, NomFenetre2,
         [](FntrPreferences* d) { d->PrefCouleurNumHoriz_MouseUp(1, 1); }, Fin::Appliquer, true,
         [](const Document& d) { return d.corps.CouleurNumHoriz == kAutreCouleur; }},
        {"MotCroise_CouleurNumVert", Genre::MotCroise, NomFenetre2,
         [](FntrPreferences* d) { d->PrefCouleurNumVert_MouseUp(1, 1); }, Fin::Appliquer, true,
         [](const Document& d) { return d.corps.CouleurNumVert == kAutreCouleur; }},
        {"MotCroise_PoliceDesListes", Genre::MotCroise, NomFenetre2,
         [](FntrPreferences* d) { autrePolice(d->MenuPoliceListes); }, Fin::Appliquer, true, policeTexte},
        {"MotCroise_CouleurCasesDepuisLEntree", Genre::MotCroise, NomFenetre0, couleurCases, Fin::Appliquer, true,
         [](const Document& d) { return d.corps.CouleurCases == kAutreCouleur; }},
        {"MotCroise_CouleurNumVertDepuisLesListes", Genre::MotCroise, NomFenetre11,
         [](FntrPreferences* d) { d->PrefCouleurNumVert_MouseUp(1, 1); }, Fin::Appliquer, true,
         [](const Document& d) { return d.corps.CouleurNumVert == kAutreCouleur; }},
        {"MotCroise_PoliceDeGrilleDepuisLEntree", Genre::MotCroise, NomFenetre0,
         [](FntrPreferences* d) { autrePolice(d->MenuPolicesGrilles); }, Fin::Appliquer, true, policeGrille},

        // Values the mystery word stores.
        {"MotMystere_CouleurCases", Genre::MotMystere, NomFenetre3, couleurCases, Fin::Appliquer, true,
         [](const Document& d) { return d.corps.CouleurCases == kAutreCouleur; }},
        {"MotMystere_CouleurMotMystere", Genre::MotMystere, NomFenetre3,
         [](FntrPreferences* d) { d->PrefCouleurMotMyst_MouseUp(1, 1); }, Fin::Appliquer, true,
         [](const Document& d) { return d.corps.CouleurMotMyst == kAutreCouleur; }},
        {"MotMystere_PoliceDesListes", Genre::MotMystere, NomFenetre3,
         [](FntrPreferences* d) { autrePolice(d->MenuPoliceListes); }, Fin::Appliquer, true, policeTexte},

        // Values the Quelvine grid stores.
        {"Quelvine_PoliceDesListes", Genre::Quelvine, NomFenetre1,
         [](FntrPreferences* d) { autrePolice(d->MenuPoliceListes); }, Fin::Appliquer, true, policeTexte},
        {"Quelvine_PoliceDeGrilleDepuisLEntree", Genre::Quelvine, NomFenetre0,
         [](FntrPreferences* d) { autrePolice(d->MenuPolicesGrilles); }, Fin::Appliquer, true, policeGrille},

        // Values the document does not store.
        {"Quelvine_CouleurCases", Genre::Quelvine, NomFenetre1, couleurCases, Fin::Appliquer, false, {}},
        {"MotCroise_CouleurMotMystere", Genre::MotCroise, NomFenetre2,
         [](FntrPreferences* d) { d->PrefCouleurMotMyst_MouseUp(1, 1); }, Fin::Appliquer, false, {}},
        {"MotMystere_CouleurNumVert", Genre::MotMystere, NomFenetre3,
         [](FntrPreferences* d) { d->PrefCouleurNumVert_MouseUp(1, 1); }, Fin::Appliquer, false, {}},
        {"MotCroise_NumerotationEtDefinitions", Genre::MotCroise, NomFenetre2,
         [](FntrPreferences* d) {
             (d->BtnNumContinu->isChecked() ? d->BtnNumLettres : d->BtnNumContinu)->click();
             d->BtnTronquerLignes->click();
             d->BtnVoir10Etapes->click();
         },
         Fin::Appliquer, false, {}},

        // The same values applied again.
        {"MotCroise_RienDeChange", Genre::MotCroise, NomFenetre2, [](FntrPreferences*) {}, Fin::Appliquer, false, {}},
        {"MotCroise_MemeCouleur", Genre::MotCroise, NomFenetre2,
         [](FntrPreferences* d) {
             gMemeCouleur = true;
             couleurCases(d);
             d->PrefCouleurNumHoriz_MouseUp(1, 1);
         },
         Fin::Enregistrer, false, {}},
        {"MotMystere_MemePolice", Genre::MotMystere, NomFenetre3,
         [](FntrPreferences* d) {
             const int ligne = d->MenuPoliceListes->currentIndex();
             autrePolice(d->MenuPoliceListes);
             d->MenuPoliceListes->setCurrentIndex(ligne);
         },
         Fin::Appliquer, false, {}},

        // « Annuler » gives the changes up.
        {"MotCroise_Annuler", Genre::MotCroise, NomFenetre2,
         [](FntrPreferences* d) {
             couleurCases(d);
             autrePolice(d->MenuPoliceListes);
         },
         Fin::Annuler, false, {}},
    };
    return cas;
}

class PreferencesDocumentModifie : public testsupport::FixtureFenetres, public ::testing::WithParamInterface<Cas> {
protected:
    PreferencesDocumentModifie() : FixtureFenetres(2, true) {}
    void SetUp() override
    {
        FixtureFenetres::SetUp();
        // « Enregistrer » writes the preference files into the test's folder.
        Preferences::setDossierUtilisateur(dossier.path());
        PrefsFolder = dossier.path();
        gMemeCouleur = false;
        FntrPreferences::definirChoixCouleur([](const QColor& initiale, const QString&, QWidget*) {
            return std::optional<QColor>(gMemeCouleur ? initiale : kAutreCouleur);
        });
    }
    void TearDown() override
    {
        FntrPreferences::definirChoixCouleur({});
        gMemeCouleur = false;
        FixtureFenetres::TearDown();
        Preferences::setDossierUtilisateur(QString());
    }

    // The puzzle composed in its window from a typed list, the preferences
    // in force being the live fonts and colours, as after a start-up.
    FenetrePrincipale* composer(Genre g)
    {
        FntrEntreeMots* e = testsupport::listeTapee();
        NombreAuHasard.seed(1234);
        platform::plainRandom().seed(1234);
        FenetrePrincipale* w = nullptr;
        if (g == Genre::Quelvine) {
            e->BtnQuelvine->click();
            testsupport::placerGrille(FntrPlacementQuelvine::instance());
            w = FntrPlacementQuelvine::instance();
        } else if (g == Genre::MotCroise) {
            e->BtnMotCroise->click();
            FntrPlacementMotCroise::instance()->BtnPlacerMCr->click();
            w = FntrPlacementMotCroise::instance();
        } else {
            e->BtnMotMystere->click();
            FntrPlacementMotMystere* m = FntrPlacementMotMystere::instance();
            m->BtnDefMotMystere->click();
            FntrMotMystere::instance()->ChampMotMystere->setText(S("AUTOMNE"));
            FntrMotMystere::instance()->BtnValiderMotMystere->click();
            m->BtnPlacerMoMy->click();
            w = m;
        }
        CoulCasesPrefs = CouleurCases;
        CoulMoMyPrefs = CouleurMotMyst;
        CoulNumHPrefs = CouleurNumHoriz;
        CoulNumVPrefs = CouleurNumVert;
        PoliceGrillePrefs = PoliceGrille;
        PoliceTextePrefs = PoliceTexte;
        return w;
    }

    static bool enregistrerActif(FenetrePrincipale* w)
    {
        w->updateMenus();
        return w->menuItem(S("FichierEnregistrer"))->isEnabled();
    }

    // One visit of the dialog, opened from the window of `cle`.
    static void visiter(QString (*cle)(const QString&), const std::function<void(FntrPreferences*)>& changer, Fin fin)
    {
        afficherPreferences(cle(QString()));
        FntrPreferences* d = prefs();
        ASSERT_TRUE(d->isVisible());
        changer(d);
        QPushButton* bouton = fin == Fin::Appliquer     ? d->BtnAppliquerprefs
                              : fin == Fin::Enregistrer ? d->BtnEnregistrerPrefs
                                                        : d->BtnAnnulerPrefs;
        bouton->click();
        ASSERT_FALSE(d->isVisible());
    }
};

TEST_P(PreferencesDocumentModifie, AValueTheOpenDocumentStoresMarksItModifiedAndIsSaved)
{
    const Cas& k = GetParam();
    FenetrePrincipale* w = composer(k.genre);
    ASSERT_TRUE(w && w->isVisible());
    const char* ext = k.genre == Genre::Quelvine ? ".Kz2" : k.genre == Genre::MotCroise ? ".Kz3" : ".Kz4";
    const QString fichier = chemin(S("Puzzle") + QString::fromLatin1(ext));
    cheminSauver = fichier;
    ASSERT_TRUE(seance::choisir(w, S("FichierEnregistrersous")));
    ASSERT_TRUE(QFile::exists(fichier));
    ASSERT_FALSE(Dirty);

    visiter(k.cle, k.changer, k.fin);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(Dirty, k.marque);
    EXPECT_EQ(enregistrerActif(w), k.marque);

    if (!k.marque) {
        // The document left as saved still learns of a value it stores: the
        // list font, which every puzzle stores, applied from the same window.
        gMemeCouleur = false;
        visiter(k.cle, [](FntrPreferences* d) { autrePolice(d->MenuPoliceListes); }, Fin::Appliquer);
        ASSERT_FALSE(HasFailure());
        EXPECT_TRUE(Dirty);
        EXPECT_TRUE(enregistrerActif(w));
        return;
    }

    // Nouveau asks; "Annuler" keeps the puzzle and its change.
    demandes.clear();
    bouton = 2;
    seance::choisir(w, S("FichierNouveau"));
    EXPECT_EQ(questions(), QStringList{MsgEnregistrer()});
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(Dirty);

    // « Enregistrer » writes the change into the puzzle's file.
    demandes.clear();
    ASSERT_TRUE(seance::choisir(w, S("FichierEnregistrer")));
    EXPECT_FALSE(Dirty);
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const Documents::ResultatAnalyse a = Documents::AnalyserDocument(f.readAll());
    ASSERT_TRUE(a.ok());
    EXPECT_TRUE(k.enregistre(a.document));
}

// A colour applied to the crossword's window draws its grid again in the new
// colour, as it will be saved and printed. (Only the swatches changed: the
// grid kept its old numbers' colour until something else redrew it.)
class PeinturesComptees : public QObject {
public:
    int n = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        n += e->type() == QEvent::Paint;
        return false;
    }
};

TEST_F(PreferencesDocumentModifie, AColourAppliedToTheCrosswordDrawsItsGridAgain)
{
    FenetrePrincipale* w = composer(Genre::MotCroise);
    ASSERT_TRUE(w && w->isVisible());
    afficherPreferences(NomFenetre2());
    QCoreApplication::processEvents();
    PeinturesComptees grille;
    FntrPlacementMotCroise::instance()->Canvas1->installEventFilter(&grille);
    prefs()->PrefCouleurNumHoriz_MouseUp(1, 1);
    prefs()->BtnAppliquerprefs->click();
    QCoreApplication::processEvents();
    FntrPlacementMotCroise::instance()->Canvas1->removeEventFilter(&grille);
    EXPECT_EQ(CouleurNumHoriz, kAutreCouleur);
    EXPECT_GE(grille.n, 1);
}

INSTANTIATE_TEST_SUITE_P(Preferences, PreferencesDocumentModifie, ::testing::ValuesIn(lesCas()),
                         [](const ::testing::TestParamInfo<Cas>& i) { return std::string(i.param.nom); });

} // namespace
