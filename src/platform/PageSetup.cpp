/*
 * Turns a page setup into one line of text and back. Writing puts the layout and the printer into
 * key=value fields after a version mark. Reading takes the fields in whatever order they come,
 * checks them into local variables, builds a trial layout and assigns the members only at the end,
 * so a refusal at an earlier step changes nothing.
 */
#include "platform/PageSetup.h"
#include <QStringList>

// Settings string: "quelvine-page/1;size=<PageSizeId or WxH>;orientation=P|L;
// margins=l,t,r,b;printer=<name>" with lengths in points.
QString PageSetup::toSettingsString() const
{
    QPageSize size = layout.pageSize();
    // The sheet's size before turning: landscape A4 is written 595x842 with orientation=L.
    QSizeF pt = size.size(QPageSize::Point);
    QMarginsF m = layout.margins(QPageLayout::Point);
    QString printer = printerName;
    // A semicolon in the name would end the field early when read back. An equals sign can stay,
    // since reading splits at the first one.
    printer.replace(QLatin1Char(';'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // The printer is filled in last, so that a %1 in its name is not taken for a placeholder.
    return QStringLiteral("quelvine-page/1;size=%1x%2;orientation=%3;margins=%4,%5,%6,%7;printer=%8")
        .arg(pt.width()).arg(pt.height())
        .arg(layout.orientation() == QPageLayout::Landscape ? QStringLiteral("L") : QStringLiteral("P"))
        .arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom())
        .arg(printer);
}

bool PageSetup::fromSettingsString(const QString& settings)
{
    const QStringList parts = settings.trimmed().split(QLatin1Char(';'));
    if (parts.isEmpty() || parts.first() != QLatin1String("quelvine-page/1"))
        return false;
    QSizeF size;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins;
    QString printer;
    bool haveSize = false, haveMargins = false;
    // Unknown keys are skipped and a repeated key keeps its last value, but a part without an
    // equals sign refuses the string, even the empty part after a trailing semicolon.
    for (const QString& p : parts.mid(1)) {
        int eq = p.indexOf(QLatin1Char('='));
        if (eq < 0)
            return false;
        const QString key = p.left(eq);
        const QString value = p.mid(eq + 1);
        if (key == QLatin1String("size")) {
            const QStringList wh = value.split(QLatin1Char('x'));
            bool ok1 = false, ok2 = false;
            if (wh.size() != 2)
                return false;
            double w = wh[0].toDouble(&ok1), h = wh[1].toDouble(&ok2);
            if (!ok1 || !ok2 || w < 72 || h < 72 || w > 14400 || h > 14400)
                return false;
            size = QSizeF(w, h);
            haveSize = true;
        } else if (key == QLatin1String("orientation")) {
            orientation = value == QLatin1String("L") ? QPageLayout::Landscape : QPageLayout::Portrait;
        } else if (key == QLatin1String("margins")) {
            const QStringList v = value.split(QLatin1Char(','));
            if (v.size() != 4)
                return false;
            double m[4];
            for (int i = 0; i < 4; ++i) {
                bool ok = false;
                m[i] = v[i].toDouble(&ok);
                if (!ok || m[i] < 0 || m[i] > 1440)
                    return false;
            }
            margins = QMarginsF(m[0], m[1], m[2], m[3]);
            haveMargins = true;
        } else if (key == QLatin1String("printer")) {
            printer = value;
        }
    }
    if (!haveSize || !haveMargins)
        return false;
    QPageLayout candidate(QPageSize(size, QPageSize::Point), orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    candidate.setMinimumMargins(QMarginsF(0, 0, 0, 0));
    if (!candidate.setMargins(margins))
        return false;
    // Margins can each fit and still leave no room together: 300 left and 300 right on a width of
    // 595 give -5. One inch must remain each way.
    QRectF paint = candidate.paintRect(QPageLayout::Point);
    if (paint.width() < 72 || paint.height() < 72)
        return false;
    layout = candidate;
    printerName = printer;
    return true;
}
