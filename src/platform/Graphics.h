#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

// Drawing surface: one interface for the screen canvas, the printer page, the
// clipboard bitmap and, in tests, a recording surface. Units are pixels on
// screen and points (1/72 inch) on paper; font sizes are pixel sizes in those
// units. The current font, colour and pen are state of the surface, as the
// drawing routines expect.
class Graphics {
public:
    virtual ~Graphics() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;

    // State.
    void setForeColor(const QColor& c) { foreColor_ = c; }
    QColor foreColor() const { return foreColor_; }
    void setTextFont(const QString& family) { family_ = family; }
    QString textFont() const { return family_; }
    void setTextSize(double size) { textSize_ = size; }
    double textSize() const { return textSize_; }
    void setBold(bool b) { bold_ = b; }
    bool bold() const { return bold_; }
    void setItalic(bool b) { italic_ = b; }
    bool italic() const { return italic_; }
    void setUnderline(bool b) { underline_ = b; }
    bool underline() const { return underline_; }
    void setPenWidth(double w) { penWidth_ = w; }
    double penWidth() const { return penWidth_; }

    // The font of the current size rounded to whole pixels.
    QFont currentFont() const;
    // The font that text is drawn and measured with, and the scale that
    // brings it back to the current size: a size between whole pixels (a grid
    // letter sized to its cell) is drawn from a font kFractionalFactor times
    // larger, scaled down, so that it keeps its exact size on paper.
    QFont drawingFont(double* scale) const;
    bool fractionalSize() const;
    static constexpr int kFractionalFactor = 64;

    // Text metrics of the current font.
    double stringWidth(const QString& text) const;
    double textHeight() const;   // line spacing
    double textAscent() const;
    double textDescent() const;
    // The ink of the text drawn in the current font with its baseline's start
    // at the origin: the outlines measured at sixteen times the size and
    // scaled back, so that small sizes are not rounded to whole pixels.
    QRectF inkBounds(const QString& text) const;

    // Primitives.
    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void drawRect(double x, double y, double w, double h) = 0;
    virtual void fillRect(double x, double y, double w, double h) = 0;
    virtual void drawOval(double x, double y, double w, double h) = 0;
    virtual void fillOval(double x, double y, double w, double h) = 0;
    virtual void fillPolygon(const QPolygonF& points) = 0;
    // The part (sx, sy, sw, sh) of the picture, scaled into (x, y, w, h);
    // sw or sh below 0 means the whole picture.
    virtual void drawPicture(const QImage& picture, double x, double y, double w, double h,
                             double sx = 0, double sy = 0, double sw = -1, double sh = -1) = 0;
    // One line of text whose baseline starts at (x, y).
    virtual void drawTextLine(const QString& text, double x, double y) = 0;
    // Starts a new page (printer surfaces only; others ignore it).
    virtual void nextPage() {}

    // Text at baseline (x, y). With a wrap width above 0 the text is broken
    // into lines at spaces (and inside words longer than the width), each line
    // one text height below the previous one; with condense the text is kept
    // on one line and cut with an ellipsis to fit the wrap width. Returns the
    // number of lines drawn.
    int drawString(const QString& text, double x, double y, double wrapWidth = 0, bool condense = false);
    // The lines drawString would draw.
    QStringList wrapLines(const QString& text, double wrapWidth) const;

private:
    QColor foreColor_ = Qt::black;
    QString family_;
    double textSize_ = 12;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
    double penWidth_ = 1;
};

class QPainter;

// A surface over a QPainter (screen widget, image, printer, PDF writer).
class PainterGraphics : public Graphics {
public:
    // newPage is called by nextPage(); width and height in surface units.
    PainterGraphics(QPainter* painter, int width, int height, std::function<void()> newPage = {});
    int width() const override { return width_; }
    int height() const override { return height_; }
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawRect(double x, double y, double w, double h) override;
    void fillRect(double x, double y, double w, double h) override;
    void drawOval(double x, double y, double w, double h) override;
    void fillOval(double x, double y, double w, double h) override;
    void fillPolygon(const QPolygonF& points) override;
    void drawPicture(const QImage& picture, double x, double y, double w, double h,
                     double sx, double sy, double sw, double sh) override;
    void drawTextLine(const QString& text, double x, double y) override;
    void nextPage() override;
    QPainter* painter() const { return painter_; }

private:
    void applyPen();
    QPainter* painter_;
    int width_;
    int height_;
    std::function<void()> newPage_;
};

// A surface that records every primitive, for tests.
class RecordingGraphics : public Graphics {
public:
    enum class Kind { Line, Rect, FillRect, Oval, FillOval, Polygon, Picture, Text, PageBreak };
    struct Op {
        Kind kind;
        double x = 0, y = 0, w = 0, h = 0;  // for lines: (x, y) to (w, h)
        QString text;
        QColor color;
        QString font;
        double size = 0;
        bool bold = false;
        bool italic = false;
        double penWidth = 1;
        QPolygonF polygon;
    };
    RecordingGraphics(int width = 1000, int height = 750) : width_(width), height_(height) {}
    int width() const override { return width_; }
    int height() const override { return height_; }
    void drawLine(double x1, double y1, double x2, double y2) override { add(Kind::Line, x1, y1, x2, y2); }
    void drawRect(double x, double y, double w, double h) override { add(Kind::Rect, x, y, w, h); }
    void fillRect(double x, double y, double w, double h) override { add(Kind::FillRect, x, y, w, h); }
    void drawOval(double x, double y, double w, double h) override { add(Kind::Oval, x, y, w, h); }
    void fillOval(double x, double y, double w, double h) override { add(Kind::FillOval, x, y, w, h); }
    void fillPolygon(const QPolygonF& points) override;
    void drawPicture(const QImage&, double x, double y, double w, double h, double, double, double, double) override
    {
        add(Kind::Picture, x, y, w, h);
    }
    void drawTextLine(const QString& text, double x, double y) override;
    void nextPage() override { add(Kind::PageBreak, 0, 0, 0, 0); }

    const std::vector<Op>& ops() const { return ops_; }
    std::vector<Op> opsOf(Kind k) const;
    QStringList texts() const;
    void clear() { ops_.clear(); }

private:
    Op& add(Kind k, double x, double y, double w, double h);
    int width_;
    int height_;
    std::vector<Op> ops_;
};
