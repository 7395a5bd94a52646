#pragma once
// Opening a document of the current format (".Kz1" to ".Kz4"). The whole
// file is read and decoded into a Document, checked against the format's
// limits, and only then copied into the shared state. A file that is no
// document, or a damaged one, changes nothing and gives a French message that
// the caller shows (Dialogs::message). Windows are the caller's: the result
// says what the windows must show.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>
#include "documents/DonneesDocument.h"
#include "platform/ecriture/EmplacementFichier.h"

namespace Documents {

struct ResultatAnalyse;

// Largest file that is opened, document or plain text.
inline constexpr qint64 kTailleMaxFichier = 16 * 1024 * 1024;

enum class Statut {
    Charge,          // the shared state holds the file's content
    PasUnDocument,   // no document magic (the current-format reader only): nothing changed
    Endommage,       // a document cut short or holding values outside its limits: nothing changed
    Introuvable,     // no file there: nothing changed
    Illisible,       // not a regular file, or it cannot be read: nothing changed
    TropVolumineux,  // above kTailleMaxFichier: nothing changed
};

// The window that shows what was opened.
enum class Fenetre {
    Aucune,      // a document of an unknown kind: no window is shown or hidden
    Entree,      // the word-entry window (word table, plain text)
    Quelvine,    // FntrPlacementQuelvine
    Jeu,         // FntrJeuQuelvine (a Quelvine grid opened while Services::Jouer)
    MotCroise,   // FntrPlacementMotCroise
    MotMystere,  // FntrPlacementMotMystere
};

// What an opening did, and what the windows must do with it. On any status
// other than Charge only `message` (and `explication`) mean something.
//
// After a load the window side, in this order:
//  - titles the word-entry window Services::NomFichierOuvert;
//  - sets ChampTexte to texteChamp, ChampNbMots to libelleNbMots, enables
//    BtnBrasser/BtnInverser from activerEchanges and BtnRecopier/BtnExtraire
//    from activerConstruction (when set), BtnQuelvine, BtnMotCroise,
//    BtnMotMystere and BtnAnagrammes from activerGrilles, GroupBox1, the five
//    sort buttons and BtnEgal from activerTri;
//  - selects the sort button `tri` (when set) WITHOUT running its action:
//    the rows are already in the document's order (TriMots::Aucun: none);
//  - empties the word-entry window's undo history, whatever the kind of
//    document or file: Annuler never gives back another document's text, nor
//    the field as it was before the opening;
//  - for a puzzle, sets that window's loading flag, reaches the window, sets
//    its letter-form pop-up to Services::TypeAccents (and, for the Quelvine
//    window, its size pop-ups) without starting a new grid, prepares the
//    lists in the puzzle's mode (Services::FenetreParent), shows it and hides
//    the word-entry window; shows the word-entry window for Fenetre::Entree;
//  - shows `message` (with `explication`) when it is not empty: a missing
//    picture after a load, the reason of a failure otherwise;
//  - clears every loading flag (Services::OuvertureFichier, ...QuVi, ...MoCr,
//    ...MoMy) and sets Services::Dirty to `dirty` last, since the windows'
//    open events clear it.
struct ResultatLecture {
    Statut statut = Statut::Illisible;
    QString message;
    QString explication;
    Genre genre = Genre::Aucun;
    Fenetre fenetre = Fenetre::Aucune;
    bool texteBrut = false;                   // the file was loaded as plain text
    QString texteChamp;                       // ChampTexte, each TAB shown as " --> "
    std::optional<bool> activerEchanges;      // BtnBrasser and BtnInverser; unset: unchanged
    std::optional<bool> activerConstruction;  // BtnRecopier and BtnExtraire; unset: unchanged
    std::optional<TriMots> tri;               // unset (plain text): the buttons stay as they are
    QString libelleNbMots;                    // ChampNbMots
    bool activerGrilles = false;              // BtnQuelvine, BtnMotCroise, BtnMotMystere, BtnAnagrammes
    bool activerTri = false;                  // GroupBox1, the sort buttons and BtnEgal
    bool dirty = false;                       // Services::Dirty after the load
    bool imageIntrouvable = false;            // a Quelvine grid's picture could not be opened
    bool charge() const { return statut == Statut::Charge; }
};

struct OptionsLecture {
    // Open the picture that a Quelvine grid document names (tests of the
    // decoding, and fuzzing, turn it off: no file is touched then).
    bool chargerImage = true;
};

// The bytes of a whole file, read only when the path names a regular file of
// at most `tailleMax` bytes. They are noted (noterLecture) as what the file
// held, should they become the open document.
struct ContenuFichier {
    Statut statut = Statut::Illisible;
    QByteArray octets;
    QString message;
    platform::EmplacementFichier emplacement;   // the folder and the file the bytes were read from
};
ContenuFichier LireFichier(const QString& chemin, qint64 tailleMax = kTailleMaxFichier);
// The same reading, which changes nothing (it may run off the main thread);
// NoterContenu then notes a read file's bytes as LireFichier does.
ContenuFichier LireOctetsFichier(const QString& chemin, qint64 tailleMax = kTailleMaxFichier);
void NoterContenu(const QString& chemin, const ContenuFichier& contenu);

// Opens a current-format document from its bytes; `chemin` is the file it
// came from (recorded as the open document's path and name).
ResultatLecture LireDocumentDepuisOctets(const QByteArray& octets, const QString& chemin,
                                         const OptionsLecture& options = {});

// Shared by the reader and the importer of earlier documents: copies a
// checked document into the shared state and fills the result.
ResultatLecture ChargerDocument(const Document& d, const QString& chemin, const OptionsLecture& options);
// What a decoding gives: the document loaded as ChargerDocument does, or,
// for bytes that are no document or a damaged one, the refusal and its
// message, with nothing changed.
ResultatLecture ChargerAnalyse(const ResultatAnalyse& a, const QString& chemin, const OptionsLecture& options = {});
// Records the file as the open document's (path, folder and name, and the
// bytes that LireFichier read of it).
void EnregistrerCheminOuvert(const QString& chemin);
// The message of a file that is not a document / of a damaged document.
QString MessagePasUnDocument(const QString& chemin);
QString MessageEndommage(const QString& chemin);

} // namespace Documents

namespace Services {
// Opens a current-format document (".Kz1" to ".Kz4").
Documents::ResultatLecture OuvrirFichierQuVi(const QString& chemin);
}
