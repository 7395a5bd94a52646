/*
 * Forwards the crossword window's requests to the other windows, the dialogs and the document
 * routines, in thin functions that decide little themselves. Many write an entry in journal()
 * before forwarding, so a test can check which requests were made and in what order. Calls also
 * travel the other way: enregistrerAupresDesListes() gives the list and preference code callbacks
 * that reach the window's controls, and preparerListes() renews that registration before it
 * validates the words. The only state kept here is the journal and the replacement answer for the
 * colour picker.
 */
#include "crossword/ui/NavigationMCr.h"
#include "printing/ui/ImpressionRappels.h"
#include "play/ui/FntrJeuQuelvine.h"
#include "entry/ui/FntrEntreeMots.h"
#include <QColorDialog>
#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include "app/Services.h"
#include "app/Textes.h"
#include "app/ui/Images.h"
#include "auxiliary/ui/FntrAPropos.h"
#include "auxiliary/ui/FntrAccueil_old.h"
#include "auxiliary/ui/VerificationMiseAJour.h"
#include "crossword/GrilleMCr.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "documents/Routage.h"
#include "documents/TypesFichiers.h"
#include "documents/ui/DialoguesFichiers.h"
#include "documents/ui/EnregistrementDocument.h"
#include "lists/Listes.h"
#include "lists/ui/FntrListes.h"
#include "platform/ui/Dialogs.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "preferences/FichierPreferences.h"
#include "preferences/ui/AppliquerPreferences.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"

namespace NavigationMCr {

namespace {
// Callers note first and act afterwards, so an entry records that a call was requested, not that
// it succeeded.
void noter(const QString& appel) { journal() << appel; }

// A function-local static is built on first use, so it is ready whatever the start-up order of the
// program. It starts empty, which leaves the real colour picker in use.
ReponseCouleur& reponseCouleur()
{
    static ReponseCouleur r;
    return r;
}
} // namespace

// Returned by reference, so a test can clear it between steps; nothing here ever shortens it.
QStringList& journal()
{
    static QStringList j;
    return j;
}

void montrerEntreeMots()
{
    noter(QStringLiteral("montrerEntreeMots"));
    FntrEntreeMots::montrer();
}
void nouveauFichierEntree()
{
    noter(QStringLiteral("nouveauFichierEntree"));
    FntrEntreeMots::ouvrirNouvelleListe();
}
void montrerQuelvine()
{
    noter(QStringLiteral("montrerQuelvine"));
    FntrPlacementQuelvine::instance()->show();
}
void montrerMotMystere()
{
    noter(QStringLiteral("montrerMotMystere"));
    FntrPlacementMotMystere::instance()->show();
}
void montrerAccueil()
{
    noter(QStringLiteral("montrerAccueil"));
    FntrAccueil_old::instance()->show();
}
void montrerAPropos()
{
    noter(QStringLiteral("montrerAPropos"));
    FntrAPropos::instance()->Show();
}
void montrerPreferences()
{
    noter(QStringLiteral("montrerPreferences"));
    afficherPreferences();
}
void montrerJeu()
{
    noter(QStringLiteral("montrerJeu"));
    FntrJeuQuelvine::reprendre();
}
void verifierMiseAJour()
{
    noter(QStringLiteral("verifierMiseAJour"));
    Services::VerifierMiseAJour();
}

void definirFenetreParent(const QString& mode) { Services::FenetreParent = mode; }
QString fenetreParent() { return Services::FenetreParent; }

// Can run repeatedly, since preparerListes() calls it each time. The callbacks capture nothing and
// look the window up when they are called, so none of them holds a pointer to a window that has
// since been closed.
void enregistrerAupresDesListes()
{
    Listes::FenetrePuzzle f;
    f.rendreImprimable = [] {
        auto* w = FntrPlacementMotCroise::instance();
        w->BtnImprimer->setEnabled(true);
        w->BtnImprimer->setDefault(true);
    };
    f.appliquerPoliceListe = [](int numIndexPolice) {
        FntrPlacementMotCroise::instance()->appliquerPoliceListe(numIndexPolice);
    };
    // Answers null while there is no window instead of calling instance(), so merely asking for
    // the window does not depend on one being there.
    f.fenetre = []() -> FenetrePrincipale* {
        return FntrPlacementMotCroise::exists() ? FntrPlacementMotCroise::instance() : nullptr;
    };
    Listes::definirFenetrePuzzle(Listes::Mode::MotsCroises, f);

    // The preferences select the fonts through the window's own pop-ups and
    // repaint the grid and the three swatches.
    AppliquerPreferences::Fenetre p;
    // A row at or past the end of the pop-up is ignored: with 10 fonts, row 9 is selected and row
    // 10 changes nothing. Qt signals a change only when the index differs from the current one.
    p.choisirPoliceGrille = [](int ligne) {
        if (FntrPlacementMotCroise::exists() && ligne < FntrPlacementMotCroise::instance()->MenuPolices->count())
            FntrPlacementMotCroise::instance()->MenuPolices->setCurrentIndex(ligne);
    };
    p.choisirPoliceListe = [](int ligne) {
        if (FntrPlacementMotCroise::exists() && ligne < FntrPlacementMotCroise::instance()->MenuPoliceListes2->count())
            FntrPlacementMotCroise::instance()->MenuPoliceListes2->setCurrentIndex(ligne);
    };
    p.rafraichir = [] {
        if (!FntrPlacementMotCroise::exists())
            return;
        auto* w = FntrPlacementMotCroise::instance();
        w->repaint();
        // The grid too: the window's own repaint leaves its opaque canvas as
        // it was drawn, in the colours before the application.
        w->Canvas1->repaint();
        w->ChampCouleurCases->repaint();
        w->ChampCouleurNumHoriz->repaint();
        w->ChampCouleurNumVert->repaint();
    };
    AppliquerPreferences::definirFenetre(Services::NomFenetre2(), p);
}

void preparerListes()
{
    noter(QStringLiteral("preparerListes"));
    // Must come before the validation, which enables the print button through the rendreImprimable
    // callback registered here.
    enregistrerAupresDesListes();
    Services::PreparerListeRejetes();
    Services::PreparerListeRetenus();
    Services::ValiderListeMots();
}

void montrerListes()
{
    noter(QStringLiteral("montrerListes"));
    FntrListes::afficher();
}

void fermerListes()
{
    noter(QStringLiteral("fermerListes"));
    FntrListes::fermerListes();
}

bool demanderDefinitions() { return FntrListes::demanderDefinitions(); }
bool definitionsTapees() { return FntrListes::definitionsTapees(Listes::Mode::MotsCroises); }

void fermerListesDuPuzzle() { FntrListes::fermerAvecPuzzle(Listes::Mode::MotsCroises); }

// In crossword mode the Retenus side holds the across words and the Rejetes side the down words.
// Numbers start at 1: in a list of 12, number 1 reads index 0 and number 12 index 11, while 0 and
// 13 both give -1, as does any number when the list is empty.
int ligneTableMot(bool horizontal, int numero)
{
    const QVector<Listes::LigneListe> lignes =
        Listes::lignesEnOrdre(horizontal ? Listes::Cote::Retenus : Listes::Cote::Rejetes, Listes::Mode::MotsCroises);
    if (numero < 1 || numero > lignes.size())
        return -1;
    return lignes[numero - 1].ligneTable;
}

void montrerOptionsImpression()
{
    noter(QStringLiteral("montrerOptionsImpression"));
    ImpressionRappels::afficherImpressionMotsCroises();
}

bool sauverAvantChangement(QWidget* fenetre, const QString& typeDocument)
{
    // A "Oui" whose save does not happen counts as "Annuler": nothing is lost.
    return Documents::sauverAvantChangement(fenetre, typeDocument);
}

bool enregistrerDocument(const QString& typeDocument, bool avecDialogue)
{
    noter(QStringLiteral("enregistrerDocument:%1:%2").arg(typeDocument).arg(avecDialogue ? 1 : 0));
    // The window serves only as parent for the dialogs; without one the save goes ahead with a
    // null parent.
    QWidget* parent = FntrPlacementMotCroise::exists() ? FntrPlacementMotCroise::instance() : nullptr;
    return Documents::enregistrerDocument(typeDocument, avecDialogue, parent);
}

QString choisirFichierAOuvrir(QWidget* parent)
{
    return Documents::demanderFichierAOuvrir(Dialogs::titreOuvrir(), FileTypes::kFiltreGrilles, parent);
}

void ouvrirFichier(const QString& chemin)
{
    noter(QStringLiteral("ouvrirFichier:") + chemin);
    // The destination is chosen from the bare file name, so folder names have no influence on it,
    // but the full path is what gets passed on.
    Documents::transmettre(Documents::destinationOuverture(QFileInfo(chemin).fileName()), chemin);
}

void ecrirePreferences()
{
    noter(QStringLiteral("ecrirePreferences"));
    Services::EcrirePrefs();
}

QImage image(const QString& nom) { return Images::charger(nom); }

std::optional<QColor> choisirCouleur(const QColor& couleur, const QString& invite, QWidget* parent)
{
    // An answer set by a test is returned as it stands, and no dialog opens.
    if (reponseCouleur())
        return reponseCouleur()(couleur, invite);
    // Qt returns an invalid colour when the dialog is cancelled; it becomes an empty optional, so
    // the caller can tell a cancel from a chosen black.
    const QColor c = QColorDialog::getColor(couleur, parent, invite);
    if (!c.isValid())
        return std::nullopt;
    // Rebuilt from its red, green and blue parts alone, so the result is a plain opaque RGB colour
    // whatever form the dialog returned.
    return QColor(c.red(), c.green(), c.blue());
}

void setReponseCouleur(ReponseCouleur r) { reponseCouleur() = std::move(r); }

} // namespace NavigationMCr
