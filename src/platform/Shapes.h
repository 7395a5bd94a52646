#pragma once
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QString>
#include <memory>
#include <vector>
#include "platform/Graphics.h"

// A small tree of vector shapes drawn onto a Graphics surface: lines, ovals,
// rectangles, texts and pictures, grouped in order. The same tree draws the
// screen canvas, a printed page and the clipboard picture, and tests inspect
// it shape by shape. Coordinates are those of the surface, in real numbers.
namespace Shapes {

class Shape {
public:
    virtual ~Shape() = default;
    // Draws the shape shifted by (dx, dy).
    virtual void draw(Graphics& g, double dx, double dy) const = 0;
};

// Outline attributes shared by lines, ovals and rectangles. Opacities are
// percentages (100 opaque, 0 invisible).
struct Outline {
    double borderWidth = 1;
    double borderOpacity = 100;
    QColor borderColor = Qt::black;
};

class Line : public Shape {
public:
    Line(QPointF start, QPointF end) : start(start), end(end) {}
    QPointF start;
    QPointF end;
    Outline outline;
    void draw(Graphics& g, double dx, double dy) const override;
};

class Oval : public Shape {
public:
    Oval(QPointF centre, double width, double height) : centre(centre), width(width), height(height) {}
    QPointF centre;
    double width;
    double height;
    Outline outline;
    double fillOpacity = 0;
    QColor fillColor = Qt::black;
    void draw(Graphics& g, double dx, double dy) const override;
};

class Rectangle : public Shape {
public:
    Rectangle(QPointF centre, double width, double height) : centre(centre), width(width), height(height) {}
    QPointF centre;
    double width;
    double height;
    Outline outline;
    double fillOpacity = 0;
    QColor fillColor = Qt::black;
    void draw(Graphics& g, double dx, double dy) const override;
};

// Text centred horizontally on x, its baseline at y.
class Text : public Shape {
public:
    Text(double x, double baseline, const QString& text) : x(x), baseline(baseline), text(text) {}
    double x;
    double baseline;
    QString text;
    QString fontName;
    double fontSize = 12;
    QColor color = Qt::black;
    void draw(Graphics& g, double dx, double dy) const override;
};

// A picture stretched to width x height around its centre (proportions not kept).
class Picture : public Shape {
public:
    Picture(const QImage& image, QPointF centre, double width, double height)
        : image(image), centre(centre), width(width), height(height) {}
    QImage image;
    QPointF centre;
    double width;
    double height;
    void draw(Graphics& g, double dx, double dy) const override;
};

// Children drawn in their order: a later child covers an earlier one.
class Group : public Shape {
public:
    void append(std::shared_ptr<Shape> shape) { children_.push_back(std::move(shape)); }
    template <class T, class... Args>
    T& add(Args&&... args)
    {
        auto s = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *s;
        children_.push_back(std::move(s));
        return ref;
    }
    int count() const { return static_cast<int>(children_.size()); }
    const std::shared_ptr<Shape>& item(int i) const { return children_.at(static_cast<size_t>(i)); }
    template <class T>
    const T* itemAs(int i) const { return dynamic_cast<const T*>(item(i).get()); }
    void clear() { children_.clear(); }
    void draw(Graphics& g, double dx, double dy) const override;

    // Every shape of kind T in the tree, depth first, in drawing order.
    template <class T>
    std::vector<const T*> all() const
    {
        std::vector<const T*> out;
        collect<T>(out);
        return out;
    }

private:
    template <class T>
    void collect(std::vector<const T*>& out) const
    {
        for (const auto& c : children_) {
            if (auto t = dynamic_cast<const T*>(c.get()))
                out.push_back(t);
            if (auto grp = dynamic_cast<const Group*>(c.get()))
                grp->collect<T>(out);
        }
    }
    std::vector<std::shared_ptr<Shape>> children_;
};

// Draws a shape at (dx, dy), leaving the surface's colour, pen and font as
// they were before.
void drawOn(Graphics& g, const Shape& shape, double dx = 0, double dy = 0);

// A colour from hue, saturation and brightness, each from 0 to 1 (a hue of 1
// is the same red as 0).
QColor fromHsb(double hue, double saturation, double brightness);
}
