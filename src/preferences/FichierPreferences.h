#pragma once
// The two preference files in the user's preferences folder: "Prefs QuVi3.Kz0",
// a binary record (big-endian 16-bit integers, one-byte Booleans, strings with
// a one-byte length prefix) of the staged fonts and colours, the main-window
// rectangle and four options; and "Prefs QuViImpr3.Kz0", the settings string of
// the shared page setup as text. Read once at start-up, written whole (and
// atomically) at shut-down, when the preferences are saved and after a
// confirmed page-setup dialog.
#include <QByteArray>
#include <QColor>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>
#include "platform/PageSetup.h"

namespace Preferences {

inline const QString kNomFichierPrefs = QStringLiteral("Prefs QuVi3.Kz0");
inline const QString kNomFichierImpression = QStringLiteral("Prefs QuViImpr3.Kz0");

// Longest preference file: 42 bytes plus two names of at most 255 bytes.
inline constexpr int kTailleMaxPrefs = 42 + 255 + 255;
// Longest page-setup file read; a longer one is taken as damaged.
inline constexpr int kTailleMaxImpression = 64 * 1024;

// Value of the first field, which readers skip.
inline constexpr int kEnTete = 0;

// What the preference file holds, in file order.
struct Contenu {
    QString policeGrille;
    QString policeTexte;
    QColor couleurCases{255, 236, 141};
    QColor couleurMotMyst{166, 238, 164};
    QColor couleurNumHoriz{255, 0, 0};
    QColor couleurNumVert{0, 0, 255};
    // The main-window rectangle: the client area's size and position.
    int largeurFenetre = 1000;
    int hauteurFenetre = 750;
    int gaucheFenetre = 0;
    int sommetFenetre = 0;
    bool voir10Etapes = true;
    int numerationMCr = 1;
    bool tronquerLigne = true;
    int fntrDemarrage = 0;

    bool operator==(const Contenu&) const = default;
};

// The file's bytes. A font name longer than 255 bytes is cut at a character
// boundary; colours are written as their 8-bit components.
QByteArray encoder(const Contenu& contenu);
// Parses the bytes. Nothing (std::nullopt) when they are shorter than their
// fields or a font name is not valid UTF-8 text; bytes after the last field
// are ignored. Values out of their range are brought back into it: colour
// components to 0..255, the crossword numbering to 1..3, a start-up choice
// other than 0, 1, 2 and 12 to 0.
std::optional<Contenu> decoder(const QByteArray& octets);

// The values of the shared state that the file stores.
Contenu depuisServices();
// Puts the stored values into the shared state: the staged fonts and colours,
// the main-window rectangle as the user left it, wherever it lies (each
// window brings itself wholly onto a monitor when it opens, and never stores
// the corner it takes for that; a rectangle with no size is not taken) and
// the options, then the staged fonts and colours into the live ones.
void versServices(const Contenu& contenu);

// The user's preferences folder (QStandardPaths' application configuration
// folder), or the folder set for tests.
QString dossierUtilisateur();
void setDossierUtilisateur(const QString& dossier);  // empty: the real one

// The page-setup dialog that start-up shows when the preference file exists
// but the page-setup file does not; returns true when the user confirms it.
// Without one installed the dialog counts as cancelled.
using DialogueMiseEnPage = std::function<bool(PageSetup& setup)>;
void setDialogueMiseEnPage(DialogueMiseEnPage dialogue);

// Writes both files from the shared state into Services::PrefsFolder, the
// preference file first; each is written whole or not at all. Returns an
// empty text when both are written, else the French message that names the
// cause ("Les préférences n'ont pas pu être enregistrées : le disque est
// plein."). Reports nothing itself.
QString ecrireFichiers();

// Where Services::EcrirePrefs sends the message of a failed write (the
// program shows it in a message box). Without one nothing is shown.
using SignalementEchec = std::function<void(const QString& message)>;
void setSignalementEchec(SignalementEchec signalement);

} // namespace Preferences

namespace Services {
// Reads the two preference files at start-up (see Preferences above): sets
// PrefsFolder; a missing preference file sets PremierDemarrage and keeps every
// default; a damaged one keeps every default and start-up goes on.
void LirePrefs();
// Writes both files again from the shared state (Preferences::ecrireFichiers).
// Returns false when a file could not be written, after passing the French
// message to the installed reporter (Preferences::setSignalementEchec).
bool EcrirePrefs();
}
