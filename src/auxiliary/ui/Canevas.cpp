/*
 * Draws one stored picture from the widget's top left corner, at its own size or scaled down to
 * fit; setting a picture schedules the repaint.
 */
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
    const QSize taille = backdrop_.size();
    if (taille.width() <= width() && taille.height() <= height()) {
        p.drawImage(QPoint(0, 0), backdrop_);
        return;
    }
    // A 280 x 98 picture on a 140 x 49 canvas is drawn at 140 x 49.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(QPoint(0, 0), taille.scaled(size(), Qt::KeepAspectRatio)), backdrop_);
}
