#include "platform/ui/AnchoredLayout.h"
#include <QEvent>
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

bool AnchoredLayout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent_ && event->type() == QEvent::Resize)
        relayout();
    return QObject::eventFilter(watched, event);
}
