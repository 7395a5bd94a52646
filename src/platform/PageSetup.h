#pragma once
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>

// The page setup of all printing: page size, orientation and margins, and the
// printer it was made for. Its settings string is our own text form, parsed
// defensively (a damaged string gives the default A4 portrait setup).
struct PageSetup {
    QPageLayout layout{QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36), QPageLayout::Point};
    QString printerName;

    // Printable area in points (1/72 inch), as the page routines compute with it.
    double pageWidth() const { return layout.paintRect(QPageLayout::Point).width(); }
    double pageHeight() const { return layout.paintRect(QPageLayout::Point).height(); }

    QString toSettingsString() const;
    // Returns false, leaving the setup unchanged, when the string is not valid.
    bool fromSettingsString(const QString& settings);
};
