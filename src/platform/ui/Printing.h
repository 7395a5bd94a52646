#pragma once
#include <QString>
#include <memory>
#include "platform/Graphics.h"
#include "platform/PageSetup.h"

class QWidget;
class QPrinter;
class QPainter;

// Printing on the saved page setup. A print job opens the printer dialog and,
// when confirmed, gives a drawing surface in points (72 units per inch) whose
// origin is the top-left corner of the printable area; nextPage() starts a new
// sheet. In tests (or whenever a PDF path is set) no dialog is shown and the
// pages go to that PDF file.
class PrintJob {
public:
    ~PrintJob();
    // Returns nullptr when the user cancels the printer dialog or the printer
    // cannot be opened.
    static std::unique_ptr<PrintJob> begin(const PageSetup& setup, QWidget* parent = nullptr,
                                           const QString& documentName = QString());
    Graphics& graphics() { return *graphics_; }
    void finish();

private:
    PrintJob() = default;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<PainterGraphics> graphics_;
    bool finished_ = false;
};

namespace Printing {
// When not empty, print jobs write to this PDF file without any dialog.
void setPdfOutput(const QString& path);
QString pdfOutput();
// Runs the page-setup dialog on the setup; returns true when confirmed.
// With a PDF output set (tests), confirms without showing anything.
bool pageSetupDialog(PageSetup& setup, QWidget* parent = nullptr);
}
