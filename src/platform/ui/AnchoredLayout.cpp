/*
 * Keeps child controls at positions computed from one design-time layout. place() records a
 * control's rectangle and locks, and relayout() recomputes the geometry of the recorded controls;
 * it runs after each place() and, through the event filter, on each resize of the parent. The two
 * static helpers stand apart from that state: one chains tab stops, the other works out a
 * rectangle for a label's text.
 */
#include "platform/ui/AnchoredLayout.h"
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

AnchoredLayout::AnchoredLayout(QWidget* parent, QSize designSize)
    : QObject(parent), parent_(parent), design_(designSize)
{
    parent_->installEventFilter(this);
}

void AnchoredLayout::place(QWidget* control, int x, int y, int w, int h, int locks)
{
    items_.push_back({control, QRect(x, y, w, h), locks});
    relayout();
}

void AnchoredLayout::relayout()
{
    const int dw = parent_->width() - design_.width();
    const int dh = parent_->height() - design_.height();
    for (const Item& it : items_) {
        if (!it.control)
            continue;
        // Start from the design rectangle, not the current geometry, so that repeated resizes do
        // not add up. With a parent 100 wider than designed, a control at x 10, width 200, gets
        // width 300 when locked left and right, or x 110 when locked right only.
        QRect r = it.design;
        const bool l = it.locks & Left, rgt = it.locks & Right, t = it.locks & Top, b = it.locks & Bottom;
        if (l && rgt)
            r.setWidth(qMax(0, r.width() + dw));
        else if (rgt)
            r.moveLeft(r.left() + dw);
        if (t && b)
            r.setHeight(qMax(0, r.height() + dh));
        else if (b)
            r.moveTop(r.top() + dh);
        it.control->setGeometry(r);
    }
}

void AnchoredLayout::setTabChain(std::initializer_list<QWidget*> controls)
{
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous && control)
            QWidget::setTabOrder(previous, control);
        // A null entry is passed over, so its two neighbours are linked to each other.
        if (control)
            previous = control;
    }
}

QRect AnchoredLayout::widenedToFit(const QLabel* label, const QString& text, QRect r, int minLeft, int maxRight)
{
    const QFontMetrics fm(label->font());
    const int margins = label->width() - label->contentsRect().width() + 2 * label->margin();
    const int needed =
        fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, text).width() + margins;
    int missing = needed - r.width();
    if (missing <= 0)
        return r;
    auto growRight = [&] {
        // QRect::right() is left + width - 1, hence the extra 1: with x 10, width 50 and maxRight
        // 100, right() is 59 and at most 40 can be added.
        const int step = qBound(0, missing, maxRight - r.right() - 1);
        r.setRight(r.right() + step);
        missing -= step;
    };
    auto growLeft = [&] {
        const int step = qBound(0, missing, r.left() - minLeft);
        r.setLeft(r.left() - step);
        missing -= step;
    };
    if (label->alignment() & Qt::AlignRight) {
        growLeft();
        growRight();
    } else {
        growRight();
        growLeft();
    }
    return r;
}

bool AnchoredLayout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent_ && event->type() == QEvent::Resize)
        relayout();
    return QObject::eventFilter(watched, event);
}
