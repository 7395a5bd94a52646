#include "documents/LectureDocument.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include "app/Services.h"
#include "documents/CodecDocument.h"
#include "documents/EmpreinteFichier.h"
#include "entry/LigneMots.h"
#include "platform/ecriture/Descripteur.h"
#include "platform/ecriture/EmplacementFichier.h"
#include "platform/ecriture/LiensFichier.h"
#include "quelvine/FenetreReserve.h"

namespace Documents {
namespace {
QString nomAffiche(const QString& chemin) { return QFileInfo(chemin).fileName(); }

const QString kSeparateur = QString::fromUtf16(Services::kSeparateurDefinition);

Fenetre fenetreDuGenre(Genre g)
{
    switch (g) {
    case Genre::Entree: return Fenetre::Entree;
    case Genre::Quelvine: return Services::Jouer ? Fenetre::Jeu : Fenetre::Quelvine;
    case Genre::MotCroise: return Fenetre::MotCroise;
    case Genre::MotMystere: return Fenetre::MotMystere;
    default: return Fenetre::Aucune;
    }
}

// The picture file under the very bytes a document stored for its path,
// when those bytes are not the system's encoding of the path as shown (a
// name that Windows or an earlier Mac wrote in 8-bit bytes): read through a
// descriptor of the file opened by those bytes, with the limits of the
// "Image" button. Illisible when no such file exists.
FenetreReserve::ImageLue lireImageSousOctets(const QByteArray& octets, const QString& chemin)
{
    FenetreReserve::ImageLue lue;
    if (octets.isEmpty() || octets.contains('\0') || QFile::encodeName(chemin) == octets)
        return lue;
    const int fd = ::open(octets.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return lue;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        lue = FenetreReserve::LireImage(QStringLiteral("/proc/self/fd/%1").arg(fd));
    ::close(fd);
    return lue;
}

// The picture of a Quelvine grid: opened again from the bytes its document
// stored, then from its path as shown.
void chargerImageQuelvine(ResultatLecture& res, const QByteArray& octetsChemin)
{
    using namespace Services;
    // A picture of an earlier grid never stays in the reserve of this one.
    ImageQuVi = QImage();
    if (CheminFichierImage.isEmpty()) {
        ImageAvecFichier = false;
        return;
    }
    // Enabled even when the picture is missing, so that the user can locate it.
    ImageAvecFichier = true;
    // The rule of the "Image" button: what it took opens again here.
    FenetreReserve::ImageLue lue = lireImageSousOctets(octetsChemin, CheminFichierImage);
    if (lue.statut == FenetreReserve::LectureImage::Illisible)
        lue = FenetreReserve::LireImage(CheminFichierImage);
    if (lue.statut == FenetreReserve::LectureImage::Lue) {
        ImageQuVi = lue.image;
        return;
    }
    res.imageIntrouvable = true;
    if (lue.statut == FenetreReserve::LectureImage::TropGrande) {
        res.message = FenetreReserve::MessageImageTropGrande(NomImage, lue.taille);
        res.explication = QStringLiteral("Sélectionnez-en une plus petite avec le bouton « Image ».");
        return;
    }
    const bool existe = QFileInfo::exists(CheminFichierImage);
    res.message = existe ? FenetreReserve::MessageImageIllisible(NomImage)
                         : QStringLiteral("L'image %1 est introuvable.").arg(NomImage);
    res.explication = QStringLiteral("Localisez-la ou sélectionnez-en une nouvelle.");
}
} // namespace

QString MessagePasUnDocument(const QString& chemin)
{
    return QStringLiteral("Le fichier « %1 » n'est pas un document Quelvine.").arg(nomAffiche(chemin));
}

QString MessageEndommage(const QString& chemin)
{
    return QStringLiteral("Le document « %1 » est endommagé et ne peut pas être ouvert.").arg(nomAffiche(chemin));
}

ContenuFichier LireFichier(const QString& chemin, qint64 tailleMax)
{
    ContenuFichier c = LireOctetsFichier(chemin, tailleMax);
    NoterContenu(chemin, c);
    return c;
}

void NoterContenu(const QString& chemin, const ContenuFichier& contenu)
{
    // These bytes, not the file as it may be a moment later, are what the
    // open document will be compared with before a save writes over it.
    if (contenu.statut == Statut::Charge)
        noterLecture(chemin, contenu.octets, contenu.emplacement);
}

ContenuFichier LireOctetsFichier(const QString& chemin, qint64 tailleMax)
{
    ContenuFichier c;
    const QFileInfo info(chemin);
    const QString nom = nomAffiche(chemin);
    if (!info.exists()) {
        c.statut = Statut::Introuvable;
        c.message = QStringLiteral("Le fichier « %1 » est introuvable.").arg(nom);
        return c;
    }
    if (!info.isFile()) {
        c.statut = Statut::Illisible;
        c.message = QStringLiteral("« %1 » n'est pas un fichier ordinaire et ne peut pas être ouvert.").arg(nom);
        return c;
    }
    if (info.size() > tailleMax) {
        c.statut = Statut::TropVolumineux;
        c.message = QStringLiteral("Le fichier « %1 » est trop volumineux pour être ouvert (%2 Mo au plus).")
                        .arg(nom)
                        .arg(tailleMax / (1024 * 1024));
        return c;
    }
    // Read through the folder that a save of the path reaches, so that the
    // folder and the file are known by what they are (the document's next
    // plain save goes back only there); by its path where that walk refuses
    // (a link that the save would not follow: reading it harms nothing, the
    // save says why it cannot write there).
    QFile f;
    platform::Descripteur lu;
    platform::EmplacementFichier emplacement;
    bool ouvert = false;
    if (platform::ouvrirFichierPourLire(chemin, lu, &emplacement).ok()) {
        ouvert = f.open(lu.fd(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
        if (ouvert)
            lu.lacher();
    }
    if (!ouvert) {
        emplacement = platform::EmplacementFichier();
        f.setFileName(chemin);
        ouvert = f.open(QIODevice::ReadOnly);
    }
    if (!ouvert) {
        c.statut = Statut::Illisible;
        c.message = QStringLiteral("Le fichier « %1 » ne peut pas être lu.").arg(nom);
        return c;
    }
    // The file may have grown since its size was taken.
    c.octets = f.read(tailleMax + 1);
    if (c.octets.size() > tailleMax) {
        c.octets.clear();
        c.statut = Statut::TropVolumineux;
        c.message = QStringLiteral("Le fichier « %1 » est trop volumineux pour être ouvert (%2 Mo au plus).")
                        .arg(nom)
                        .arg(tailleMax / (1024 * 1024));
        return c;
    }
    c.statut = Statut::Charge;
    c.emplacement = emplacement;
    return c;
}

void EnregistrerCheminOuvert(const QString& chemin)
{
    const QFileInfo info(chemin);
    Services::CheminFichierOuvert = QDir::toNativeSeparators(info.absoluteFilePath());
    Services::DossierFichierOuvert = QDir::toNativeSeparators(info.absolutePath());
    Services::NomFichierOuvert = NomDocumentDuFichier(chemin);
    retenirLecture(chemin);
}

ResultatLecture ChargerDocument(const Document& d, const QString& chemin, const OptionsLecture& options)
{
    ResultatLecture res;
    EnregistrerCheminOuvert(chemin);
    AppliquerDocument(d);
    if (d.genre == Genre::Quelvine && options.chargerImage)
        chargerImageQuelvine(res, d.corps.CheminImageLu.octets);

    res.statut = Statut::Charge;
    res.genre = d.genre;
    res.fenetre = fenetreDuGenre(d.genre);
    // The swap buttons open when the first " --> " has three characters at
    // least before it; an empty text leaves them as they are.
    if (!d.page.texte.isEmpty())
        res.activerEchanges = d.page.texte.indexOf(kSeparateur) >= 3;
    res.texteChamp = d.page.texte;
    res.texteChamp.replace(QLatin1Char('\t'), kSeparateur);
    res.tri = TriDesBooleens(d.page.tris);
    const int lignes = static_cast<int>(d.page.lignes.size());
    res.libelleNbMots = QString::number(lignes) + QStringLiteral(" mots");
    res.activerGrilles = true;
    res.activerTri = lignes > 3;
    res.dirty = d.colonnesCalculees;
    Services::Dirty = res.dirty;
    return res;
}

ResultatLecture ChargerAnalyse(const ResultatAnalyse& a, const QString& chemin, const OptionsLecture& options)
{
    ResultatLecture res;
    switch (a.etat) {
    case ResultatAnalyse::Etat::PasUnDocument:
        res.statut = Statut::PasUnDocument;
        res.message = MessagePasUnDocument(chemin);
        return res;
    case ResultatAnalyse::Etat::Endommage:
        res.statut = Statut::Endommage;
        res.message = MessageEndommage(chemin);
        res.explication = QStringLiteral("Détail : %1.").arg(a.detail);
        return res;
    case ResultatAnalyse::Etat::Ok:
        break;
    }
    return ChargerDocument(a.document, chemin, options);
}

ResultatLecture LireDocumentDepuisOctets(const QByteArray& octets, const QString& chemin,
                                         const OptionsLecture& options)
{
    return ChargerAnalyse(AnalyserDocument(octets), chemin, options);
}

} // namespace Documents

namespace Services {
Documents::ResultatLecture OuvrirFichierQuVi(const QString& chemin)
{
    const Documents::ContenuFichier f = Documents::LireFichier(chemin);
    if (f.statut != Documents::Statut::Charge) {
        Documents::ResultatLecture res;
        res.statut = f.statut;
        res.message = f.message;
        return res;
    }
    return Documents::LireDocumentDepuisOctets(f.octets, chemin);
}
}
