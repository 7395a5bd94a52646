#include "platform/ui/Printing.h"
#include <QApplication>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace Printing {
namespace {
QString& pdfPath()
{
    static QString p;
    return p;
}
} // namespace
void setPdfOutput(const QString& path) { pdfPath() = path; }
QString pdfOutput() { return pdfPath(); }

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

PrintJob::~PrintJob() { finish(); }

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
        if (dialog.exec() != QDialog::Accepted)
            return nullptr;
    }
    job->painter_ = std::make_unique<QPainter>();
    if (!job->painter_->begin(&printer))
        return nullptr;
    // 72 units per inch, origin at the top-left corner of the printable area.
    const QRectF paint = printer.pageLayout().paintRect(QPageLayout::Point);
    const double scale = printer.resolution() / 72.0;
    job->painter_->scale(scale, scale);
    job->painter_->setRenderHint(QPainter::Antialiasing);
    job->painter_->setRenderHint(QPainter::TextAntialiasing);
    QPrinter* p = job->printer_.get();
    job->graphics_ = std::make_unique<PainterGraphics>(job->painter_.get(), static_cast<int>(paint.width()),
                                                       static_cast<int>(paint.height()), [p] { p->newPage(); });
    return job;
}

void PrintJob::finish()
{
    if (finished_)
        return;
    finished_ = true;
    if (painter_ && painter_->isActive())
        painter_->end();
}
