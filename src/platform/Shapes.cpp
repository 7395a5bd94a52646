/*
 * Draws the shape tree through calls on a Graphics surface. The caller's shift is added to a
 * shape's own coordinates, and a group hands the same shift to its children, so coordinates in a
 * tree are not relative to the group. The draw methods leave their colour, pen and font set on the
 * surface; drawOn wraps a draw to put the earlier ones back.
 */
#include "platform/Shapes.h"
#include <cmath>

namespace Shapes {
namespace {
// Replaces the colour's own alpha: 25 gives 0.25, and 150 is held to 1.
QColor withOpacity(QColor c, double percent)
{
    c.setAlphaF(static_cast<float>(qBound(0.0, percent, 100.0) / 100.0));
    return c;
}
bool visible(const Outline& o) { return o.borderWidth > 0 && o.borderOpacity > 0; }
}

void Line::draw(Graphics& g, double dx, double dy) const
{
    if (!visible(outline))
        return;
    g.setForeColor(withOpacity(outline.borderColor, outline.borderOpacity));
    g.setPenWidth(outline.borderWidth);
    g.drawLine(start.x() + dx, start.y() + dy, end.x() + dx, end.y() + dy);
}

void Oval::draw(Graphics& g, double dx, double dy) const
{
    // From centre to top left corner: a centre at 50 and a width of 20 give x = 40.
    double x = centre.x() - width / 2 + dx;
    double y = centre.y() - height / 2 + dy;
    // The fill goes first so that it does not cover the outline.
    if (fillOpacity > 0) {
        g.setForeColor(withOpacity(fillColor, fillOpacity));
        g.fillOval(x, y, width, height);
    }
    if (visible(outline)) {
        g.setForeColor(withOpacity(outline.borderColor, outline.borderOpacity));
        g.setPenWidth(outline.borderWidth);
        g.drawOval(x, y, width, height);
    }
}

void Rectangle::draw(Graphics& g, double dx, double dy) const
{
    double x = centre.x() - width / 2 + dx;
    double y = centre.y() - height / 2 + dy;
    if (fillOpacity > 0) {
        g.setForeColor(withOpacity(fillColor, fillOpacity));
        g.fillRect(x, y, width, height);
    }
    if (visible(outline)) {
        g.setForeColor(withOpacity(outline.borderColor, outline.borderOpacity));
        g.setPenWidth(outline.borderWidth);
        g.drawRect(x, y, width, height);
    }
}

void Text::draw(Graphics& g, double dx, double dy) const
{
    // Font and size are set before the text is measured, as its width depends on them. A width of
    // 30 centred on x = 100 starts at 85.
    g.setTextFont(fontName);
    g.setTextSize(fontSize);
    g.setForeColor(color);
    double w = g.stringWidth(text);
    g.drawTextLine(text, x - w / 2 + dx, baseline + dy);
}

void Picture::draw(Graphics& g, double dx, double dy) const
{
    if (image.isNull() || width <= 0 || height <= 0)
        return;
    g.drawPicture(image, centre.x() - width / 2 + dx, centre.y() - height / 2 + dy, width, height);
}

void Group::draw(Graphics& g, double dx, double dy) const
{
    for (const auto& c : children_)
        c->draw(g, dx, dy);
}

void drawOn(Graphics& g, const Shape& shape, double dx, double dy)
{
    QColor colour = g.foreColor();
    double pen = g.penWidth();
    QString font = g.textFont();
    double size = g.textSize();
    shape.draw(g, dx, dy);
    g.setForeColor(colour);
    g.setPenWidth(pen);
    g.setTextFont(font);
    g.setTextSize(size);
}

QColor fromHsb(double hue, double saturation, double brightness)
{
    // Hues go round the circle instead of being clamped: 1.25 gives 0.25 and -0.25 gives 0.75.
    double h = hue - std::floor(hue);  // 1.0 wraps to 0 (red)
    return QColor::fromHsvF(static_cast<float>(h), static_cast<float>(qBound(0.0, saturation, 1.0)),
                            static_cast<float>(qBound(0.0, brightness, 1.0)));
}
}
