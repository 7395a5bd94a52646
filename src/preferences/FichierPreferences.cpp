#include "preferences/FichierPreferences.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#include "app/Services.h"
#include "platform/BinaryStream.h"
#include "platform/ecriture/FichierAtomique.h"
#include "platform/ecriture/LiensFichier.h"

namespace Preferences {

namespace {

QString& dossierForce()
{
    static QString dossier;
    return dossier;
}

DialogueMiseEnPage& dialogueInstalle()
{
    static DialogueMiseEnPage dialogue;
    return dialogue;
}

SignalementEchec& signalementInstalle()
{
    static SignalementEchec signalement;
    return signalement;
}

// UTF-8 bytes of a name, at most 255, cut between two characters.
QByteArray nomEnOctets(const QString& nom)
{
    QByteArray octets = nom.toUtf8();
    if (octets.size() <= 255)
        return octets;
    QString coupe;
    for (char32_t c : nom.toUcs4()) {
        const QString suivant = coupe + QString::fromUcs4(&c, 1);
        if (suivant.toUtf8().size() > 255)
            break;
        coupe = suivant;
    }
    return coupe.toUtf8();
}

// A name read from the file: strict UTF-8 without control characters.
std::optional<QString> nomDepuisOctets(const QByteArray& octets)
{
    QStringDecoder decodeur(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString nom = decodeur.decode(octets);
    if (decodeur.hasError())
        return std::nullopt;
    for (QChar c : nom) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return std::nullopt;
    }
    return nom;
}

void ecrireCouleur(BinaryWriter& w, const QColor& c)
{
    w.writeInt16(c.red());
    w.writeInt16(c.green());
    w.writeInt16(c.blue());
}

QColor lireCouleur(BinaryReader& r)
{
    const int rouge = std::clamp(r.readInt16(), 0, 255);
    const int vert = std::clamp(r.readInt16(), 0, 255);
    const int bleu = std::clamp(r.readInt16(), 0, 255);
    return QColor(rouge, vert, bleu);
}

// The file's first bytes, never more than a valid file holds: the rest is
// not read. Nothing when the item is not a regular file or cannot be read.
std::optional<QByteArray> lireDebut(const QString& chemin, qint64 maximum)
{
    QFileInfo info(chemin);
    if (!info.isFile())
        return std::nullopt;
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray octets = f.read(maximum);
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    return octets;
}

} // namespace

QByteArray encoder(const Contenu& c)
{
    BinaryWriter w;
    w.writeInt16(kEnTete);
    w.writePString(nomEnOctets(c.policeGrille));
    w.writePString(nomEnOctets(c.policeTexte));
    ecrireCouleur(w, c.couleurCases);
    ecrireCouleur(w, c.couleurMotMyst);
    ecrireCouleur(w, c.couleurNumHoriz);
    ecrireCouleur(w, c.couleurNumVert);
    w.writeInt16(c.largeurFenetre);
    w.writeInt16(c.hauteurFenetre);
    w.writeInt16(c.gaucheFenetre);
    w.writeInt16(c.sommetFenetre);
    w.writeBool(c.voir10Etapes);
    w.writeInt16(c.numerationMCr);
    w.writeBool(c.tronquerLigne);
    w.writeInt16(c.fntrDemarrage);
    return w.data();
}

std::optional<Contenu> decoder(const QByteArray& octets)
{
    BinaryReader r(octets);
    Contenu c;
    r.readInt16();
    const std::optional<QString> grille = nomDepuisOctets(r.readPString());
    const std::optional<QString> texte = nomDepuisOctets(r.readPString());
    c.couleurCases = lireCouleur(r);
    c.couleurMotMyst = lireCouleur(r);
    c.couleurNumHoriz = lireCouleur(r);
    c.couleurNumVert = lireCouleur(r);
    c.largeurFenetre = r.readInt16();
    c.hauteurFenetre = r.readInt16();
    c.gaucheFenetre = r.readInt16();
    c.sommetFenetre = r.readInt16();
    c.voir10Etapes = r.readBool();
    c.numerationMCr = std::clamp(r.readInt16(), 1, 3);
    c.tronquerLigne = r.readBool();
    c.fntrDemarrage = r.readInt16();
    if (!r.ok() || !grille || !texte)
        return std::nullopt;
    c.policeGrille = *grille;
    c.policeTexte = *texte;
    if (c.fntrDemarrage != 0 && c.fntrDemarrage != 1 && c.fntrDemarrage != 2 && c.fntrDemarrage != 12)
        c.fntrDemarrage = 0;
    return c;
}

Contenu depuisServices()
{
    Contenu c;
    c.policeGrille = Services::PoliceGrillePrefs;
    c.policeTexte = Services::PoliceTextePrefs;
    c.couleurCases = Services::CoulCasesPrefs;
    c.couleurMotMyst = Services::CoulMoMyPrefs;
    c.couleurNumHoriz = Services::CoulNumHPrefs;
    c.couleurNumVert = Services::CoulNumVPrefs;
    c.largeurFenetre = Services::LargeurFenetre;
    c.hauteurFenetre = Services::HauteurFenetre;
    c.gaucheFenetre = Services::GaucheFenetre;
    c.sommetFenetre = Services::SommetFenetre;
    c.voir10Etapes = Services::Voir10Etapes;
    c.numerationMCr = Services::NumerationMCr;
    c.tronquerLigne = Services::TronquerLigne;
    c.fntrDemarrage = Services::FntrDemarrage;
    return c;
}

void versServices(const Contenu& c)
{
    Services::PoliceGrillePrefs = c.policeGrille;
    Services::PoliceTextePrefs = c.policeTexte;
    Services::CoulCasesPrefs = c.couleurCases;
    Services::CoulMoMyPrefs = c.couleurMotMyst;
    Services::CoulNumHPrefs = c.couleurNumHoriz;
    Services::CoulNumVPrefs = c.couleurNumVert;
    // The windows open again where the user left them: the stored rectangle
    // (its client area's position and size) is taken back as it is, also on
    // a monitor that is not there today. The windows that take it come
    // wholly onto a monitor that is there, and keep this corner for the day
    // that monitor is back. A rectangle with no size keeps the start-up one.
    if (c.largeurFenetre > 0 && c.hauteurFenetre > 0) {
        Services::LargeurFenetre = c.largeurFenetre;
        Services::HauteurFenetre = c.hauteurFenetre;
        Services::GaucheFenetre = c.gaucheFenetre;
        Services::SommetFenetre = c.sommetFenetre;
    }
    Services::Voir10Etapes = c.voir10Etapes;
    Services::NumerationMCr = c.numerationMCr;
    Services::TronquerLigne = c.tronquerLigne;
    Services::FntrDemarrage = c.fntrDemarrage;

    Services::CouleurCases = Services::CoulCasesPrefs;
    Services::CouleurMotMyst = Services::CoulMoMyPrefs;
    Services::CouleurNumHoriz = Services::CoulNumHPrefs;
    Services::CouleurNumVert = Services::CoulNumVPrefs;
    Services::PoliceGrille = Services::PoliceGrillePrefs;
    Services::PoliceTexte = Services::PoliceTextePrefs;
}

QString dossierUtilisateur()
{
    if (!dossierForce().isEmpty())
        return dossierForce();
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

void setDossierUtilisateur(const QString& dossier)
{
    dossierForce() = dossier;
}

void setDialogueMiseEnPage(DialogueMiseEnPage dialogue)
{
    dialogueInstalle() = std::move(dialogue);
}

namespace {
platform::ResultatEcritureFichier ecrireFichier(const QString& chemin, const QByteArray& octets)
{
    // The folder is made where it is missing as the writer walks a path,
    // never through a link that another user may have planted (made there,
    // it would be made where he chose). A folder that cannot be made is
    // reported by the write, with its cause.
    platform::creerDossier(QFileInfo(chemin).absolutePath());
    platform::ResultatEcritureFichier r = platform::ecrireFichierAtomique(chemin, octets);
    // The whole file reached the folder the write walked to, even where that
    // folder was moved away from the path afterwards: it is written.
    if (r.contenuEcrit)
        return {};
    // The user's own file made read-only is no "lock" to her here: the
    // message names its permission (the writer names the other causes: a
    // file of another user, a folder made read-only).
    if (r.echec == platform::EchecEcriture::Verrouille && r.codeErreur == EACCES)
        r.cause = QStringLiteral("vous n'avez pas la permission de modifier ce fichier");
    return r;
}
} // namespace

QString ecrireFichiers()
{
    const QString& dossier = Services::PrefsFolder;
    if (dossier.isEmpty())
        return QStringLiteral("Les préférences n'ont pas pu être enregistrées : "
                              "le dossier des préférences est introuvable.");
    const QDir d(dossier);
    // Both files are written, each whole or not at all, even when the first fails.
    const platform::ResultatEcritureFichier prefs = ecrireFichier(d.filePath(kNomFichierPrefs), encoder(depuisServices()));
    const platform::ResultatEcritureFichier impression =
        ecrireFichier(d.filePath(kNomFichierImpression), Services::FormatDePage.toSettingsString().toUtf8());
    // A write that the user gave up, while another program held its file,
    // is no failure to tell him about.
    const auto echoue = [](const platform::ResultatEcritureFichier& r) {
        return !r.ok() && r.echec != platform::EchecEcriture::Annule;
    };
    QStringList messages;
    if (echoue(prefs))
        messages << QStringLiteral("Les préférences n'ont pas pu être enregistrées : %1.").arg(prefs.cause);
    // The same cause for both files (a full disk, a missing folder) is said once.
    if (echoue(impression) && (!echoue(prefs) || impression.cause != prefs.cause))
        messages << QStringLiteral("Les réglages d'impression n'ont pas pu être enregistrés : %1.").arg(impression.cause);
    return messages.join(QLatin1Char('\n'));
}

void setSignalementEchec(SignalementEchec signalement)
{
    signalementInstalle() = std::move(signalement);
}

} // namespace Preferences

namespace Services {

void LirePrefs()
{
    using namespace Preferences;
    PrefsFolder = dossierUtilisateur();
    if (PrefsFolder.isEmpty())
        return;
    const QDir dossier(PrefsFolder);
    const QString cheminPrefs = dossier.filePath(kNomFichierPrefs);
    if (!QFileInfo::exists(cheminPrefs)) {
        PremierDemarrage = true;
        return;
    }

    // A damaged file leaves every start-up default in place.
    if (const std::optional<QByteArray> octets = lireDebut(cheminPrefs, kTailleMaxPrefs)) {
        if (const std::optional<Contenu> contenu = decoder(*octets))
            versServices(*contenu);
    }

    const QString cheminImpression = dossier.filePath(kNomFichierImpression);
    if (QFileInfo::exists(cheminImpression)) {
        // One byte more than the largest accepted file tells a longer one.
        const std::optional<QByteArray> octets = lireDebut(cheminImpression, kTailleMaxImpression + 1);
        if (octets && octets->size() <= kTailleMaxImpression)
            FormatDePage.fromSettingsString(QString::fromUtf8(*octets));
        ParametresImprimante = FormatDePage.toSettingsString();
        return;
    }

    const DialogueMiseEnPage& dialogue = dialogueInstalle();
    if (dialogue && dialogue(FormatDePage)) {
        ParametresImprimante = FormatDePage.toSettingsString();
        EcrirePrefs();
    }
}

bool EcrirePrefs()
{
    const QString message = Preferences::ecrireFichiers();
    if (message.isEmpty())
        return true;
    if (const Preferences::SignalementEchec& signaler = Preferences::signalementInstalle(); signaler)
        signaler(message);
    return false;
}

} // namespace Services
