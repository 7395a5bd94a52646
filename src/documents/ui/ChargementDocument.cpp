#include "documents/ui/ChargementDocument.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include "app/Services.h"
#include "app/Textes.h"
#include "app/ui/Fenetres.h"
#include "auxiliary/ui/FntrAccueil_old.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "crossword/ui/NavigationMCr.h"
#include "documents/CodecDocument.h"
#include "documents/EmpreinteFichier.h"
#include "documents/ImportAncien.h"
#include "documents/ImportTexte.h"
#include "documents/Routage.h"
#include "documents/ui/DialoguesFichiers.h"
#include "entry/ui/FntrEntreeMots.h"
#include "entry/ui/Navigation.h"
#include "entry/ui/TravailLong.h"
#include "lists/Listes.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "platform/Random.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListBox.h"
#include "play/ui/FntrJeuQuelvine.h"
#include "quelvine/FenetreReserve.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "quelvine/ui/MoteurFenetre.h"
#include "quelvine/ui/NavigationQuelvine.h"

namespace Documents {

namespace {

// The reader's message: the caution icon, its explanation under it and the
// one button "D'accord".
Dialogs::Message messageLecture(const ResultatLecture& r)
{
    return Dialogs::Message{r.message, r.explication, Dialogs::Icone::Attention, Services::TxtDaccord()};
}

// Some window (main window or dialog) is on the screen.
bool fenetreVisible()
{
    const QWidgetList fenetres = QApplication::topLevelWidgets();
    for (QWidget* w : fenetres) {
        const Qt::WindowType genre = w->windowType();
        if ((genre == Qt::Window || genre == Qt::Dialog) && w->isVisible())
            return true;
    }
    return false;
}

// After a refused file the user is never left without a window: a document
// from the desktop may have closed the start window before it was read.
void garantirUneFenetre()
{
    if (fenetreVisible())
        return;
    montrerFenetre<FntrAccueil_old>();
}

// Closes a puzzle window so that the puzzle about to be loaded gets a window
// built on it (its opening keeps the loaded grid while the loading flag is
// set); the start window does not come back, and no earlier "Annuler" stops
// the close.
template <class T>
void fermerFenetre()
{
    if (!T::exists())
        return;
    const bool bouton = Services::BoutonFermeturePresse;
    Services::BoutonFermeturePresse = false;
    Services::NePasQuitter = false;
    T::instance()->close();
    Services::BoutonFermeturePresse = bouton;
}

// The three puzzle windows draw the one shared grid: none of them may keep
// showing it once another puzzle is loaded into it.
void fermerFenetresPuzzle()
{
    fermerFenetre<FntrPlacementQuelvine>();
    fermerFenetre<FntrPlacementMotCroise>();
    fermerFenetre<FntrPlacementMotMystere>();
}

// Selects the stored sort button without running its action: the rows are
// already in the document's order. With none stored, none stays selected.
void restaurerTri(FntrEntreeMots* e, TriMots tri)
{
    const std::array<bool, 5> b = BooleensDuTri(tri);
    if (tri != TriMots::Aucun) {
        e->restaurerBoutonsTri(b[0], b[1], b[2], b[3], b[4]);
        return;
    }
    for (BoutonRadio* r : {e->BtnAlpha, e->BtnAlphaInv, e->BtnHasard, e->BtnLong, e->BtnLongInv}) {
        const QSignalBlocker bloque(r);
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
}

// The word-entry window as the document (or the plain text) has it.
FntrEntreeMots* remplirEntree(const ResultatLecture& r)
{
    FntrEntreeMots* e = FntrEntreeMots::instance();
    e->setWindowTitle(Services::NomFichierOuvert);
    e->setTexte(r.texteChamp);
    if (r.activerEchanges) {
        e->BtnBrasser->setEnabled(*r.activerEchanges);
        e->BtnInverser->setEnabled(*r.activerEchanges);
    }
    if (r.activerConstruction) {
        e->BtnRecopier->setEnabled(*r.activerConstruction);
        e->BtnExtraire->setEnabled(*r.activerConstruction);
    }
    e->ChampNbMots->setText(r.libelleNbMots);
    for (QWidget* w : std::initializer_list<QWidget*>{e->BtnQuelvine, e->BtnMotCroise, e->BtnMotMystere,
                                                     e->BtnAnagrammes})
        w->setEnabled(r.activerGrilles);
    for (QWidget* w : std::initializer_list<QWidget*>{e->GroupBox1, e->BtnAlpha, e->BtnAlphaInv, e->BtnEgal,
                                                     e->BtnHasard, e->BtnLong, e->BtnLongInv})
        w->setEnabled(r.activerTri);
    if (r.tri)
        restaurerTri(e, *r.tri);
    // The text is the opened document's: the history of the text it
    // replaced, another document's or a field left empty, is gone with it.
    e->oublierAnnulations();
    e->ListeMots->scrollToTop();
    return e;
}

void preparerListes(const QString& mode)
{
    Services::FenetreParent = mode;
    Services::PreparerListeRejetes();
    Services::PreparerListeRetenus();
    Services::ValiderListeMots();
}

int ligneForme() { return std::clamp(Services::TypeAccents, 0, 2); }

QWidget* chargerQuelvine(bool jeu)
{
    using namespace Services;
    OuvertureFichierQuVi = true;
    FntrPlacementQuelvine* q = FntrPlacementQuelvine::instance();
    // A window that was already there did not run its opening.
    q->ReservesDefendues() = true;
    q->BtnLignes->setEnabled(true);
    q->BtnEffacerReserves->setEnabled(true);
    // "Image" fills the reserve: it is offered only when the grid has one. A
    // picture that a grid without a reserve names (saved so by an earlier
    // version) has no place in it and is dropped: the grid is shown and
    // printed whole, and saved again without it.
    const bool reserve = FenetreReserve::ReserveDefinie();
    q->BtnImage->setEnabled(reserve);
    if (!reserve) {
        ImageQuVi = QImage();
        CheminFichierImage.clear();
        ImageAvecFichier = false;
    }
    q->BtnPlacerQV->setEnabled(true);
    q->BtnMontrerQV->setEnabled(true);
    if (!Quelvine.isEmpty())
        q->BtnMontrerQV->setChecked(true);
    q->BtnAccentsQuVi->setCurrentIndex(ligneForme());
    // The size pop-ups show the loaded size without starting a new grid.
    OuvertureFichierQuVi = true;
    q->MenuCasesHoriz->setCurrentIndex(std::clamp(NbCasesHoriz - 6, 0, 24));
    q->MenuCasesVert->setCurrentIndex(std::clamp(NbCasesVert - 6, 0, 24));
    q->ActiverMenusDimension(true);

    NavigationQuelvine::enregistrerAupresDesListes();
    preparerListes(NomFenetre1());
    // The verification of a later fill needs the layers of the placed words.
    MoteurFenetre::composeur().ReconstruireCouches();
    q->AfficherStatistiques();
    q->EtatPlacement = 2;
    if (jeu) {
        // Play mode: the grid becomes a new game of the play window.
        q->hide();
        FntrJeuQuelvine::jouerDocument();
        return FntrJeuQuelvine::instance();
    }
    montrerFenetre<FntrPlacementQuelvine>();
    q->Canvas1->update();
    return q;
}

QWidget* chargerMotCroise()
{
    using namespace Services;
    OuvertureFichierMoCr = true;
    FntrPlacementMotCroise* c = montrerFenetre<FntrPlacementMotCroise>();
    NavigationMCr::enregistrerAupresDesListes();
    preparerListes(NomFenetre2());
    c->AfficherStatistiques();
    c->BtnAccentsMoCr->setCurrentIndex(ligneForme());
    if (!QuelvineMoCr.isEmpty())
        c->BtnQuViCr->setChecked(true);
    c->update();
    return c;
}

QWidget* chargerMotMystere()
{
    using namespace Services;
    OuvertureFichierMoMy = true;
    FntrPlacementMotMystere* m = montrerFenetre<FntrPlacementMotMystere>();
    FntrPlacementMotMystere::inscrireAupresDesListes();
    preparerListes(NomFenetre3());
    m->BtnPlacerMoMy->setEnabled(true);
    m->BtnAccentsMoMy->setCurrentIndex(ligneForme());
    m->AfficherInfos();
    m->update();
    return m;
}

} // namespace

// The open command in progress (FermetureAuChargement): the window that asked
// is closed once the file proves sound, and a refusal is noted.
struct SuiviOuverture {
    static FermetureAuChargement*& courante()
    {
        static FermetureAuChargement* c = nullptr;
        return c;
    }
    static void fermerDemandeur()
    {
        FermetureAuChargement* f = courante();
        if (!f || !f->fermer_)
            return;
        const std::function<void()> fermer = std::exchange(f->fermer_, {});
        fermer();
    }
    static void noterRefus()
    {
        if (FermetureAuChargement* f = courante())
            f->refuse_ = true;
    }
};

FermetureAuChargement::FermetureAuChargement(std::function<void()> fermer)
    : fermer_(std::move(fermer)), precedente_(SuiviOuverture::courante())
{
    SuiviOuverture::courante() = this;
}

FermetureAuChargement::~FermetureAuChargement() { SuiviOuverture::courante() = precedente_; }

bool appliquerLecture(const ResultatLecture& r, QWidget* parent)
{
    using namespace Services;
    if (!r.charge()) {
        // Every refusal says why, a file that is no longer there (moved since
        // the dialog, or a stale path from the desktop) included.
        SuiviOuverture::noterRefus();
        if (!r.message.isEmpty())
            Dialogs::message(messageLecture(r), parent);
        garantirUneFenetre();
        return false;
    }

    const bool puzzle =
        r.fenetre == Fenetre::Quelvine || r.fenetre == Fenetre::Jeu || r.fenetre == Fenetre::MotCroise ||
        r.fenetre == Fenetre::MotMystere;

    // A word list (or a text) replaces the list the puzzles were made from:
    // they are given up with it. A puzzle document closed them already.
    if (!puzzle)
        Navigation::abandonnerPuzzles();
    FntrEntreeMots* e = remplirEntree(r);
    QWidget* fenetreDocument = e;
    switch (r.fenetre) {
    case Fenetre::Quelvine:
    case Fenetre::Jeu:
        fenetreDocument = chargerQuelvine(r.fenetre == Fenetre::Jeu);
        break;
    case Fenetre::MotCroise:
        fenetreDocument = chargerMotCroise();
        break;
    case Fenetre::MotMystere:
        fenetreDocument = chargerMotMystere();
        break;
    case Fenetre::Entree:
    case Fenetre::Aucune:
        // A document of an unknown kind loaded its word-entry page: that
        // window shows it.
        FntrEntreeMots::montrer();
        break;
    }
    if (puzzle)
        e->hide();

    // A picture that a grid without a reserve names was dropped with its
    // path: that it could not be opened is no news for the user.
    const bool imageSansReserve = (r.fenetre == Fenetre::Quelvine || r.fenetre == Fenetre::Jeu) &&
                                  r.imageIntrouvable && !FenetreReserve::ReserveDefinie();
    if (!r.message.isEmpty() && !imageSansReserve)
        Dialogs::message(messageLecture(r), fenetreDocument);

    // A window that existed before the load ran no opening: no flag may stay
    // set behind it (a later size change or "Hasard" must work as usual).
    OuvertureFichier = false;
    OuvertureFichierQuVi = false;
    OuvertureFichierMoCr = false;
    OuvertureFichierMoMy = false;
    // The windows' openings cleared it: the document's own value comes last.
    // Nothing from before the document is left to save.
    Dirty = r.dirty;
    ListeNonEnregistree = false;
    return true;
}

namespace {

ResultatLecture echec(const ContenuFichier& f)
{
    ResultatLecture r;
    r.statut = f.statut;
    r.message = f.message;
    return r;
}

// Before a sound puzzle document changes the shared state, the puzzle windows
// close: each is built again on the loaded puzzle, and none of them goes on
// drawing a grid of another kind (closing the mystery-word window forgets its
// word, so this must come before the load, never after it).
void preparerFenetres(const ResultatAnalyse& a)
{
    if (!a.ok())
        return;
    const Genre g = a.document.genre;
    if (g != Genre::Quelvine && g != Genre::MotCroise && g != Genre::MotMystere)
        return;
    // The document replaces the grid that a held game was played on.
    FntrJeuQuelvine::terminerPartie();
    fermerFenetresPuzzle();
    // The play window draws the shared grid too: it stays only for a
    // Quelvine grid that it is to play.
    if (!(g == Genre::Quelvine && Services::Jouer))
        fermerFenetre<FntrJeuQuelvine>();
}

} // namespace

namespace {

// What an opening reads before anything changes: the file's bytes, their
// decoding as a document and, for a plain text, the text the field is to
// show (its encoding guessed, in composed form).
struct Lecture {
    ContenuFichier fichier;
    ResultatAnalyse analyse;
    bool texte = false;
    ResultatLecture texteLu;
    // The field's document of the text, built on the reading's thread.
    std::unique_ptr<QTextDocument> document;
    // What the file held, for the check before a save writes over it.
    EmpreinteFichier empreinte;
    // A copy of the program's random source, for the columns that an earlier
    // version did not store: taken back only when the reading is kept.
    Random hasard = platform::plainRandom();
};

enum class Format { Courant, Ancien };

// The reading runs on a thread of its own with the window alive (the busy
// cursor at once, past about a second a progress window): « Annuler » there
// leaves the text, the table, the open document and the random draws as they
// were, and the command is given up as a refused file is (without a message).
std::optional<Lecture> lire(const QString& chemin, Format format)
{
    Lecture lu;
    const bool fin = TravailLong::executer(QApplication::activeWindow(), QStringLiteral("Ouverture du fichier…"),
                                           [&lu, &chemin, format](TravailLong::Avancement& avancement) {
        // « Annuler » is heard between the steps, and while the field's
        // document is built (the longest of them on a long text).
        lu.fichier = LireOctetsFichier(chemin);
        if (lu.fichier.statut != Statut::Charge || !avancement.continuer())
            return;
        lu.empreinte = empreinteDesOctets(chemin, lu.fichier.octets, lu.fichier.emplacement);
        if (format == Format::Courant) {
            lu.analyse = AnalyserDocument(lu.fichier.octets, lu.hasard);
            // The open commands send only current document names here; any
            // other file comes from the desktop, which sends everything but
            // earlier documents to the reader: a file that is no document is
            // plain text.
            lu.texte = lu.analyse.etat == ResultatAnalyse::Etat::PasUnDocument &&
                       destinationOuverture(QFileInfo(chemin).fileName()) != Destination::Lecteur;
        } else {
            lu.texte = !CommenceParLaMagie(lu.fichier.octets);
            if (!lu.texte)
                lu.analyse = AnalyserAncienDocument(lu.fichier.octets, lu.hasard);
        }
        if (!avancement.continuer())
            return;
        if (lu.texte)
            lu.texteLu = LireTexteDepuisOctets(lu.fichier.octets);
        if (lu.texteLu.charge() && avancement.continuer())
            lu.document = FntrEntreeMots::documentDuTexte(lu.texteLu.texteChamp,
                                                           [&avancement] { return avancement.continuer(); });
    });
    if (!fin) {
        SuiviOuverture::noterRefus();
        garantirUneFenetre();
        return std::nullopt;
    }
    if (lu.fichier.statut == Statut::Charge)
        noterLecture(lu.empreinte);
    platform::plainRandom() = lu.hasard;
    return lu;
}

// The loads of what was read: a document, an earlier one or a plain text.
// The window that asked closes (and the puzzle windows, for a puzzle) only
// once what was read is known to load.
bool charger(Lecture& lu, const QString& chemin, Format format)
{
    if (lu.fichier.statut != Statut::Charge)
        return appliquerLecture(echec(lu.fichier));
    if (lu.texte) {
        if (!lu.texteLu.charge())
            return appliquerLecture(lu.texteLu);
        SuiviOuverture::fermerDemandeur();
        FntrEntreeMots* e = FntrEntreeMots::instance();
        e->proposerDocument(std::move(lu.document), lu.texteLu.texteChamp);
        const bool charge = appliquerLecture(ImporterTexteLu(lu.texteLu, chemin));
        e->proposerDocument(nullptr, QString());
        return charge;
    }
    if (lu.analyse.ok()) {
        SuiviOuverture::fermerDemandeur();
        preparerFenetres(lu.analyse);
    }
    return appliquerLecture(format == Format::Courant ? ChargerAnalyse(lu.analyse, chemin)
                                                      : ChargerAncienneAnalyse(lu.analyse, chemin));
}

} // namespace

bool ouvrirFichierDocument(const QString& chemin)
{
    std::optional<Lecture> lu = lire(chemin, Format::Courant);
    return lu && charger(*lu, chemin, Format::Courant);
}

bool importerFichierDocument(const QString& chemin)
{
    std::optional<Lecture> lu = lire(chemin, Format::Ancien);
    return lu && charger(*lu, chemin, Format::Ancien);
}

void inscrireChargement()
{
    definirPointsEntree([](const QString& chemin) { ouvrirFichierDocument(chemin); },
                        [](const QString& chemin) { importerFichierDocument(chemin); });
    // Printing to a file proposes the document's folder and name.
    inscrireFichierImpression();
}

} // namespace Documents
