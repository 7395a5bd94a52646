#pragma once
// The update check without its network and dialogs: the server setting, the
// addresses of the version file and of the download page, the reading of the
// version file ("number/displayed version") and the verdict.
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <cstdint>
#include <optional>

namespace MiseAJour {

// The three messages of the check (fixed French texts).
QString messageSiteInaccessible();               // "Impossible d'accéder au site!"
QString messageAJour();                          // "Cette version est à jour."
QString messageDisponible(const QString& version); // "La version " + version + " est disponible."
QString boutonAllerSurLeSite();                  // "Aller sur le site"
QString boutonPlusTard();                        // "Plus tard"

// The update server: an address such as "https://maj.example.org" or
// "maj.example.org" (plain HTTP when no scheme is given). Empty: no server is
// configured, and the check reports that the site cannot be reached. Unless a
// value has been set with setAdresseServeur, it is read from the key
// "Serveur" of the section "[MiseAJour]" of the user's settings file
// "quelvine.ini", in the folder "quelvine" of the user's configuration folder
// (~/.config/quelvine/quelvine.ini, or under $XDG_CONFIG_HOME).
QString adresseServeur();
void setAdresseServeur(const QString& adresse);
// Back to the value of the user's configuration.
void oublierAdresseServeur();

// The addresses under the server's folder "/quelvine/". An empty, malformed
// or non-HTTP(S) server address gives an invalid (empty) QUrl.
QUrl adresseFichierVersion(const QString& serveur);       // .../quelvine/NumVers.txt
QUrl adressePageTelechargement(const QString& serveur);   // .../quelvine/Telecharger.html

// The version file: a number on the scale of the application's version number
// (major x 100 + minor x 10 + patch), a "/" and the version as displayed.
struct FichierVersion {
    std::int64_t numero = 0;
    QString version;   // everything after the first "/", line end included
};

// Reads the version file. The number is the text before the first "/",
// blanks around it allowed, a decimal number whose fraction is dropped
// (331.9 counts as 331). No "/", an empty or non-numeric number, or a number
// outside the 64-bit range: not a version file.
std::optional<FichierVersion> lireFichierVersion(const QString& texte);

// The largest reply read as a version file; a longer one is not one.
inline constexpr qint64 kTailleMaxReponse = 64 * 1024;

// What the server answered, as the network layer saw it.
struct ReponseServeur {
    bool recue = false;      // a complete HTTP reply arrived in time
    int statut = 0;          // its HTTP status
    QByteArray corps;        // its body
};

enum class Verdict {
    SiteInaccessible,   // no reply, not HTTP 200, or not a version file
    AJour,              // the server's number is not greater than ours
    NouvelleVersion,    // a newer version exists
};

struct Resultat {
    Verdict verdict = Verdict::SiteInaccessible;
    QString version;    // the displayed version when a newer one exists
};

// The verdict on a reply against the application's version number. Only an
// HTTP 200 reply whose body (UTF-8) is a version file is an answer; anything
// else is reported as unreachable, never as up to date.
Resultat juger(const ReponseServeur& reponse, std::int64_t numeroApplication);

} // namespace MiseAJour
