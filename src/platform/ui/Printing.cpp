#include "platform/ui/Printing.h"
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPointer>
#include <QPrinter>
#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include "platform/ecriture/LiensFichier.h"
#include "platform/ui/Dialogs.h"

namespace Printing {
namespace {
QString& pdfPath()
{
    static QString p;
    return p;
}
QPageRanges& plage()
{
    static QPageRanges p;
    return p;
}
std::function<QString()>& fichierPropose()
{
    static std::function<QString()> f;
    return f;
}

// The file that the printer dialog's field names: Qt takes a relative name
// from the home folder.
QString cheminDuChamp(const QString& texte)
{
    if (texte.isEmpty() || !QDir::isRelativePath(texte))
        return texte;
    return QDir::homePath() + QLatin1Char('/') + texte;
}

// The name numbered `n`, before its extension: "Grille.pdf" gives
// "Grille (2).pdf".
QString nomNumerote(const QString& nom, int n)
{
    const qsizetype point = nom.lastIndexOf(QLatin1Char('.'));
    const QString base = point > 0 ? nom.left(point) : nom;
    const QString extension = point > 0 ? nom.mid(point) : QString();
    return base + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')') + extension;
}

// Whether nothing at all has the name (not even a link).
bool libre(const QString& chemin)
{
    struct stat etat {};
    return ::lstat(QFile::encodeName(chemin).constData(), &etat) != 0 && errno == ENOENT;
}

// How far the numbered names go.
constexpr int kNumerosAuPlus = 99;

} // namespace

QString fichierImpressionLibre(const QString& propose)
{
    if (propose.isEmpty() || platform::verifierCible(propose).ok())
        return propose;
    const QFileInfo info(propose);
    if (info.fileName().isEmpty())
        return QString();
    const QDir dossier = info.absoluteDir();
    for (int n = 2; n <= kNumerosAuPlus; ++n) {
        const QString autre = dossier.filePath(nomNumerote(info.fileName(), n));
        if (libre(autre) && platform::verifierCible(autre).ok())
            return autre;
    }
    return QString();
}

QString refusFichierImpression(const QString& texte)
{
    const QString chemin = cheminDuChamp(texte);
    if (chemin.isEmpty())
        return QStringLiteral("Aucun nom de fichier n'est donné pour l'impression : choisissez-en un.");
    const platform::ResultatEcritureFichier r = platform::verifierCible(chemin);
    QString cause = r.cause;
    // A file there that may not be written is refused by the writer too,
    // with the same cause (locked by its owner, another user's, on a
    // read-only disk, in a folder made read-only); Qt's own check, passed
    // over, said so before the pages were made.
    if (r.ok()) {
        const QByteArray fichier = QFile::encodeName(chemin);
        if (::access(fichier.constData(), W_OK) == 0 || errno == ENOENT)
            return QString();
        const int code = errno;
        struct stat etat {};
        if (::stat(fichier.constData(), &etat) != 0)
            return QString();
        // The folder of the file itself, where a link of hers leads.
        const QString vrai = QFileInfo(chemin).canonicalFilePath();
        const QByteArray dossier = QFile::encodeName(QFileInfo(vrai.isEmpty() ? chemin : vrai).absolutePath());
        const int dfd = ::open(dossier.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        cause = platform::fichierNonModifiable(code, etat, dfd, dossier).cause;
        if (dfd >= 0)
            ::close(dfd);
    }
    const QString nom = QFileInfo(chemin).fileName();
    return QStringLiteral("Le fichier « %1 » ne peut pas être écrit : %2. Choisissez un autre nom de fichier.")
        .arg(nom.isEmpty() ? QDir::toNativeSeparators(chemin) : nom, cause);
}

void setFichierPropose(std::function<QString()> proposer) { fichierPropose() = std::move(proposer); }
void setPdfOutput(const QString& path) { pdfPath() = path; }
QString pdfOutput() { return pdfPath(); }
void setPageRange(const QPageRanges& pages) { plage() = pages; }
QPageRanges pageRange() { return plage(); }

bool pageSetupDialog(PageSetup& setup, QWidget* parent)
{
    if (!pdfPath().isEmpty())
        return true;
    QPrinter printer(QPrinter::HighResolution);
    if (!setup.printerName.isEmpty())
        printer.setPrinterName(setup.printerName);
    printer.setPageLayout(setup.layout);
    // Over the window that asks: a dialog without a parent may open behind it.
    QPageSetupDialog dialog(&printer, parent ? parent : QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Format d'impression"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    setup.layout = printer.pageLayout();
    setup.printerName = printer.printerName();
    return true;
}
} // namespace Printing

// The surface that the drawing routines print through: it counts the sheets
// as they start and passes the drawing of the chosen ones to the printer's
// surface; the drawing of the others goes nowhere, and the printer starts a
// new sheet only between two chosen ones.
class FeuillesChoisies : public Graphics {
public:
    FeuillesChoisies(PainterGraphics* cible, QPrinter* printer, QPageRanges choisies, int largeur, int hauteur)
        : cible_(cible), printer_(printer), choisies_(std::move(choisies)), largeur_(largeur), hauteur_(hauteur)
    {
        commencer();
    }
    int width() const override { return largeur_; }
    int height() const override { return hauteur_; }
    void drawLine(double x1, double y1, double x2, double y2) override
    {
        if (PainterGraphics* g = surface())
            g->drawLine(x1, y1, x2, y2);
    }
    void drawRect(double x, double y, double w, double h) override
    {
        if (PainterGraphics* g = surface())
            g->drawRect(x, y, w, h);
    }
    void fillRect(double x, double y, double w, double h) override
    {
        if (PainterGraphics* g = surface())
            g->fillRect(x, y, w, h);
    }
    void drawOval(double x, double y, double w, double h) override
    {
        if (PainterGraphics* g = surface())
            g->drawOval(x, y, w, h);
    }
    void fillOval(double x, double y, double w, double h) override
    {
        if (PainterGraphics* g = surface())
            g->fillOval(x, y, w, h);
    }
    void fillPolygon(const QPolygonF& points) override
    {
        if (PainterGraphics* g = surface())
            g->fillPolygon(points);
    }
    void drawPicture(const QImage& picture, double x, double y, double w, double h, double sx, double sy, double sw,
                     double sh) override
    {
        if (PainterGraphics* g = surface())
            g->drawPicture(picture, x, y, w, h, sx, sy, sw, sh);
    }
    void drawTextLine(const QString& text, double x, double y) override
    {
        if (PainterGraphics* g = surface())
            g->drawTextLine(text, x, y);
    }
    void nextPage() override
    {
        ++page_;
        commencer();
    }
    // How many sheets were printed.
    int imprimees() const { return imprimees_; }
    // How many sheets the drawing took, printed or not.
    int dessinees() const { return page_; }
    const QPageRanges& choisies() const { return choisies_; }

private:
    bool choisie(int page) const { return cible_ && (choisies_.isEmpty() || choisies_.contains(page)); }
    // The sheet `page_` starts: the printer's first sheet is open already.
    void commencer()
    {
        if (!choisie(page_))
            return;
        if (imprimees_ > 0)
            printer_->newPage();
        ++imprimees_;
    }
    // The printer's surface, with the drawing state of this one, when the
    // sheet is printed; nullptr when its drawing goes nowhere.
    PainterGraphics* surface()
    {
        if (!choisie(page_))
            return nullptr;
        cible_->setForeColor(foreColor());
        cible_->setTextFont(textFont());
        cible_->setTextSize(textSize());
        cible_->setBold(bold());
        cible_->setItalic(italic());
        cible_->setUnderline(underline());
        cible_->setPenWidth(penWidth());
        return cible_;
    }

    PainterGraphics* cible_;
    QPrinter* printer_;
    QPageRanges choisies_;
    int largeur_;
    int hauteur_;
    int page_ = 1;
    int imprimees_ = 0;
};

namespace {

// Qt's printer dialog (6.4, QUnixPrintWidget's checkFields) checks the file
// name when « Imprimer » is pressed by opening the file to append: it makes
// the file where nothing was and removes it after, following any link (a
// dangling link gets an empty file made where it points, and is removed
// itself, not its target), and a FIFO under the name stops the program in
// that opening until someone reads it. The program judges the name instead,
// without opening anything: it says why the file cannot be written (the
// dialog stays open), or asks before a file already there is replaced; then
// Qt's checks run with the name field disabled, which makes them pass the
// name over (the others still run). The file is written only by the
// program's writer, once the pages are made. Where the dialog is not made
// as in Qt 6.4 (no such field, button box or check), it stays as Qt made it.
void jugerLeNomAvantQt(QPrintDialog& dialog)
{
    auto* champ = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    auto* boutons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    if (!champ || !boutons || dialog.metaObject()->indexOfSlot("_q_checkFields()") < 0)
        return;
    if (!QObject::disconnect(boutons, SIGNAL(accepted()), &dialog, SLOT(_q_checkFields())))
        return;
    QPointer<QLineEdit> garde(champ);
    QObject::connect(boutons, &QDialogButtonBox::accepted, &dialog, [&dialog, garde] {
        // The field is enabled while printing to a file is chosen.
        const bool fichier = garde && garde->isEnabled();
        if (fichier) {
            if (const QString refus = Printing::refusFichierImpression(garde->text()); !refus.isEmpty()) {
                Dialogs::avertissement(refus, &dialog);
                return;
            }
            const QFileInfo info(Printing::cheminDuChamp(garde->text()));
            if (info.exists() &&
                Dialogs::question(QStringLiteral("Le fichier « %1 » existe déjà. Voulez-vous le remplacer ?")
                                      .arg(info.fileName()),
                                  {QStringLiteral("Oui"), QStringLiteral("Non")}, &dialog) != 0)
                return;
            garde->setEnabled(false);
        }
        QMetaObject::invokeMethod(&dialog, "_q_checkFields", Qt::DirectConnection);
        if (fichier && garde)
            garde->setEnabled(true);
    });
}

// The key under which the CUPS print dialog keeps the options it sends to
// the print server (Qt's private QCUPSSupport).
constexpr QPrintEngine::PrintEnginePropertyKey kOptionsCups = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// The pages the printer dialog chose; empty for every page. A range typed in
// the dialog's "Pages" field for a real printer also goes to the print
// server, which then picks the pages itself among all of them.
QPageRanges pagesChoisies(QPrinter& printer)
{
    if (printer.printRange() != QPrinter::PageRange)
        return {};
    if (printer.outputFormat() == QPrinter::NativeFormat && printer.printEngine() &&
        printer.printEngine()->property(kOptionsCups).toStringList().contains(QStringLiteral("page-ranges")))
        return {};
    return printer.pageRanges();
}

// Whether the file in memory holds a whole PDF: it ends with the offset of
// its cross-reference table, and that table is there. A write that failed
// on the way leaves the end missing or the offset pointing elsewhere.
bool pdfComplet(const QByteArray& pdf)
{
    const QByteArray fin = pdf.right(64);
    const qsizetype marque = fin.lastIndexOf("startxref");
    if (marque < 0 || !fin.trimmed().endsWith("%%EOF"))
        return false;
    const QByteArray nombre = fin.mid(marque + 9).replace("%%EOF", "").trimmed();
    bool ok = false;
    const qlonglong position = nombre.toLongLong(&ok);
    return ok && position > 0 && position < pdf.size() && pdf.mid(position, 4) == "xref";
}

} // namespace

PrintJob::~PrintJob() { finish(); }

bool PrintJob::plageSansPage() const
{
    return feuilles_ && graphics_ && !feuilles_->choisies().isEmpty() && feuilles_->imprimees() == 0;
}

QPageRanges PrintJob::plageChoisie() const { return feuilles_ ? feuilles_->choisies() : QPageRanges(); }

int PrintJob::pagesDessinees() const { return feuilles_ ? feuilles_->dessinees() : 0; }

Graphics& PrintJob::graphics() { return *feuilles_; }

std::unique_ptr<PrintJob> PrintJob::begin(const PageSetup& setup, QWidget* parent, const QString& documentName)
{
    std::unique_ptr<PrintJob> job(new PrintJob());
    job->printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrinter& printer = *job->printer_;
    const QString pdf = Printing::pdfOutput();
    if (!pdf.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    } else if (!setup.printerName.isEmpty()) {
        printer.setPrinterName(setup.printerName);
    }
    printer.setPageLayout(setup.layout);
    if (!documentName.isEmpty())
        printer.setDocName(documentName);
    if (pdf.isEmpty()) {
        QPrintDialog dialog(&printer, parent ? parent : QApplication::activeWindow());
        dialog.setWindowTitle(QStringLiteral("Imprimer"));
        // A range of pages is printed as chosen; there is no selection and
        // no current page to print.
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        // Printing to a file proposes the program's file in place of Qt's
        // (the home folder, or the folder the program was started from),
        // or a free name beside it where the writer would refuse that one.
        if (auto* champ = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) {
            QString propose = Printing::fichierPropose() ? Printing::fichierPropose()() : QString();
            if (propose.isEmpty())
                propose = Printing::cheminDuChamp(champ->text());
            if (!QFileInfo(propose).fileName().isEmpty()) {
                const QString libre = Printing::fichierImpressionLibre(propose);
                champ->setText(libre.isEmpty() ? propose : libre);
            }
        }
        jugerLeNomAvantQt(dialog);
        if (dialog.exec() != QDialog::Accepted)
            return nullptr;
    } else if (!Printing::pageRange().isEmpty()) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setPageRanges(Printing::pageRange());
    }

    // Printing to a file: the pages are made in a file in memory, and written
    // over the chosen file only once they are all there.
    platform::ignorerSignalTailleFichier();
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        job->fichier_ = printer.outputFileName();
        job->memoire_ = ::memfd_create("quelvine-impression", MFD_CLOEXEC);
        if (job->memoire_ < 0)
            job->erreur_ = errno;
        else
            printer.setOutputFileName(QStringLiteral("/proc/self/fd/%1").arg(job->memoire_));
    }

    const QRectF paint = printer.pageLayout().paintRect(QPageLayout::Point);
    const int largeur = static_cast<int>(paint.width());
    const int hauteur = static_cast<int>(paint.height());
    if (job->erreur_ == 0) {
        job->painter_ = std::make_unique<QPainter>();
        if (!job->painter_->begin(&printer)) {
            job->painter_.reset();
            if (job->fichier_.isEmpty())
                return nullptr;
            job->erreur_ = EIO;
        }
    }
    if (job->painter_) {
        // 72 units per inch, origin at the top-left corner of the printable area.
        const double scale = printer.resolution() / 72.0;
        job->painter_->scale(scale, scale);
        job->painter_->setRenderHint(QPainter::Antialiasing);
        job->painter_->setRenderHint(QPainter::TextAntialiasing);
        job->graphics_ = std::make_unique<PainterGraphics>(job->painter_.get(), largeur, hauteur);
    }
    // Without a painter (the file in memory could not be made) the drawing
    // goes nowhere and finish() reports why.
    job->feuilles_ = std::make_unique<FeuillesChoisies>(job->graphics_.get(), job->printer_.get(),
                                                        pagesChoisies(printer), largeur, hauteur);
    return job;
}

platform::ResultatEcritureFichier PrintJob::finish()
{
    if (finished_)
        return resultat_;
    finished_ = true;
    if (painter_ && painter_->isActive()) {
        // Nothing chosen was printed (a range past the last page): no blank
        // sheet comes out of the printer, and no file is written.
        if (feuilles_->imprimees() == 0 && fichier_.isEmpty())
            printer_->abort();
        painter_->end();
    }
    if (!fichier_.isEmpty())
        resultat_ = ecrireFichier();
    if (memoire_ >= 0) {
        ::close(memoire_);
        memoire_ = -1;
    }
    return resultat_;
}

platform::ResultatEcritureFichier PrintJob::ecrireFichier()
{
    platform::ResultatEcritureFichier r;
    auto echec = [&r](int code) {
        r.echec = platform::EchecEcriture::Systeme;
        r.codeErreur = code;
        r.cause = platform::causeEnFrancais(code);
        return r;
    };
    if (erreur_ != 0)
        return echec(erreur_);
    if (feuilles_->imprimees() == 0)
        return r;
    // The whole file in memory.
    struct stat etat {};
    if (::fstat(memoire_, &etat) != 0)
        return echec(errno);
    QByteArray pdf(static_cast<qsizetype>(etat.st_size), Qt::Uninitialized);
    qsizetype lu = 0;
    while (lu < pdf.size()) {
        const ssize_t n = ::pread(memoire_, pdf.data() + lu, static_cast<size_t>(pdf.size() - lu), lu);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return echec(n < 0 ? errno : EIO);
        lu += n;
    }
    if (!pdfComplet(pdf)) {
        // A write of the pages failed on the way (a file-size limit, memory
        // short): one more byte at the end gets the system's reason.
        const ssize_t essai = ::pwrite(memoire_, "\n", 1, etat.st_size);
        return echec(essai < 0 ? errno : EIO);
    }
    platform::ResultatEcritureFichier ecrit = platform::ecrireFichierAtomique(fichier_, pdf);
    // Every page reached the file of the folder that the write walked to,
    // even where that folder was moved away from the path afterwards: the
    // PDF is written.
    if (ecrit.contenuEcrit)
        return {};
    return ecrit;
}
