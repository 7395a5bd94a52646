#include "auxiliary/ui/Canevas.h"
#include <QPainter>

Canevas::Canevas(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Canevas::setBackdrop(const QImage& image)
{
    backdrop_ = image;
    update();
}

void Canevas::paintEvent(QPaintEvent*)
{
    if (backdrop_.isNull())
        return;
    QPainter p(this);
    p.drawImage(QPoint(0, 0), backdrop_);
}
