/*
 * Measures, wraps and draws text and simple shapes on a surface whose font, colour and pen are set
 * beforehand. Line widths, wrapping and drawing all take their font and scale from drawingFont, so
 * the widths that choose the line breaks agree with what the painter lays down. drawString splits
 * the text with wrapLines, or cuts it to one line, and hands each line to the virtual
 * drawTextLine. One surface turns the calls into QPainter operations; the other stores them with a
 * copy of the current state.
 */
#include "platform/Graphics.h"
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

bool Graphics::fractionalSize() const
{
    // The test above 0 also keeps a zero size out of the divisions by textSize_ in drawingFont and
    // inkBounds.
    return textSize_ > 0 && std::abs(textSize_ - std::round(textSize_)) > 1e-6;
}

QFont Graphics::currentFont() const
{
    QFont f(family_);
    f.setPixelSize(qMax(1, qRound(textSize_)));
    f.setBold(bold_);
    f.setItalic(italic_);
    f.setUnderline(underline_);
    return f;
}

QFont Graphics::drawingFont(double* scale) const
{
    QFont f = currentFont();
    *scale = 1;
    if (fractionalSize()) {
        // A size between whole pixels: the font set kFractionalFactor times
        // larger and its measures (and drawing) scaled back.
        // Never beyond a few thousand pixels, where a large letter needs no
        // finer steps.
        const double facteur = std::clamp(4096 / textSize_, 1.0, static_cast<double>(kFractionalFactor));
        // The scale is taken from the rounded px, so the rounding does not change the final size:
        // 10.5 gives 672 pixels and a scale of 1/64, while 100.5 is held to 4096 pixels by the
        // clamp.
        const int px = std::max(1, qRound(textSize_ * facteur));
        f.setPixelSize(px);
        *scale = textSize_ / px;
    }
    return f;
}

double Graphics::stringWidth(const QString& text) const
{
    double k;
    const QFont f = drawingFont(&k);
    return QFontMetricsF(f).horizontalAdvance(text) * k;
}
double Graphics::textHeight() const
{
    double k;
    const QFont f = drawingFont(&k);
    return QFontMetricsF(f).height() * k;
}
double Graphics::textAscent() const
{
    double k;
    const QFont f = drawingFont(&k);
    return QFontMetricsF(f).ascent() * k;
}
double Graphics::textDescent() const
{
    double k;
    const QFont f = drawingFont(&k);
    return QFontMetricsF(f).descent() * k;
}

QRectF Graphics::inkBounds(const QString& text) const
{
    QFont grande = currentFont();
    double k;
    if (fractionalSize()) {
        // At about 1,600 pixels, as the grid letters are sized.
        const int px = std::max(1, qRound(textSize_ * std::max(16.0, 1600 / textSize_)));
        grande.setPixelSize(px);
        k = textSize_ / px;
    } else {
        // A size of 12 is measured at 192 pixels and divided by 16.
        grande.setPixelSize(16 * std::max(1, qRound(textSize_)));
        k = 1.0 / 16;
    }
    const QRectF r = QFontMetricsF(grande).tightBoundingRect(text);
    return QRectF(r.left() * k, r.top() * k, r.width() * k, r.height() * k);
}

QStringList Graphics::wrapLines(const QString& text, double wrapWidth) const
{
    QStringList out;
    // CR LF is replaced before the lone CR, or each pair would give an extra empty line. Empty
    // text still gives one empty line.
    const QStringList paragraphs = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n"))
                                       .replace(QLatin1Char('\r'), QLatin1Char('\n'))
                                       .split(QLatin1Char('\n'));
    if (wrapWidth <= 0)
        return paragraphs;
    double k;
    const QFont f = drawingFont(&k);
    QFontMetricsF fm(f);
    // The width is converted once to the units of the enlarged font, so the measures below need no
    // scaling: 100 at size 10.5 becomes 6400.
    wrapWidth /= k;
    for (const QString& para : paragraphs) {
        QString line;
        const QStringList words = para.split(QLatin1Char(' '));
        for (int i = 0; i < words.size(); ++i) {
            QString word = words[i];
            // An empty line takes the next word without a space, so spaces at the start of a
            // paragraph are dropped; repeated spaces further on come back as empty words and are
            // kept.
            QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (fm.horizontalAdvance(candidate) <= wrapWidth || (line.isEmpty() && word.isEmpty())) {
                line = candidate;
                continue;
            }
            if (!line.isEmpty()) {
                out << line;
                line.clear();
            }
            // A word wider than the line is broken character by character.
            while (fm.horizontalAdvance(word) > wrapWidth && word.size() > 1) {
                // Each piece takes at least one character, so the loop ends even when a single
                // character is wider than the line.
                int n = 1;
                while (n < word.size() && fm.horizontalAdvance(word.left(n + 1)) <= wrapWidth)
                    ++n;
                out << word.left(n);
                word = word.mid(n);
            }
            // What is left of a broken word opens the next line, and the following words may still
            // join it.
            line = word;
        }
        out << line;
    }
    return out;
}

int Graphics::drawString(const QString& text, double x, double y, double wrapWidth, bool condense)
{
    // Without a positive wrap width, condense has no effect and the text is split at its line ends
    // only.
    if (condense && wrapWidth > 0) {
        double k;
        const QFont f = drawingFont(&k);
        QFontMetricsF fm(f);
        drawTextLine(fm.elidedText(text, Qt::ElideRight, wrapWidth / k), x, y);
        return 1;
    }
    const QStringList lines = wrapLines(text, wrapWidth);
    double h = textHeight();
    for (int i = 0; i < lines.size(); ++i)
        drawTextLine(lines[i], x, y + i * h);
    return static_cast<int>(lines.size());
}

PainterGraphics::PainterGraphics(QPainter* painter, int width, int height, std::function<void()> newPage)
    : painter_(painter), width_(width), height_(height), newPage_(std::move(newPage))
{
}

void PainterGraphics::applyPen()
{
    // The flat cap ends a line exactly at its end points. The brush is cleared because fillOval
    // and fillPolygon leave theirs on the painter, which would fill the next outline.
    QPen pen(foreColor());
    pen.setWidthF(penWidth());
    pen.setCapStyle(Qt::FlatCap);
    painter_->setPen(pen);
    painter_->setBrush(Qt::NoBrush);
}

void PainterGraphics::drawLine(double x1, double y1, double x2, double y2)
{
    applyPen();
    painter_->drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterGraphics::drawRect(double x, double y, double w, double h)
{
    applyPen();
    // The outline lies inside the rectangle, so a framed cell keeps its size.
    double p = penWidth();
    // The pen straddles the path, hence the inset of half its width: with a pen of 2, a width of
    // 100 is drawn as 98 starting at x + 1.
    painter_->drawRect(QRectF(x + p / 2, y + p / 2, w - p, h - p));
}

void PainterGraphics::fillRect(double x, double y, double w, double h)
{
    painter_->fillRect(QRectF(x, y, w, h), foreColor());
}

void PainterGraphics::drawOval(double x, double y, double w, double h)
{
    applyPen();
    painter_->drawEllipse(QRectF(x, y, w, h));
}

void PainterGraphics::fillOval(double x, double y, double w, double h)
{
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(foreColor());
    painter_->drawEllipse(QRectF(x, y, w, h));
}

void PainterGraphics::fillPolygon(const QPolygonF& points)
{
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(foreColor());
    painter_->drawPolygon(points);
}

void PainterGraphics::drawPicture(const QImage& picture, double x, double y, double w, double h,
                                  double sx, double sy, double sw, double sh)
{
    if (picture.isNull())
        return;
    // When either size is negative, sx and sy are ignored too.
    QRectF source = (sw < 0 || sh < 0) ? QRectF(picture.rect()) : QRectF(sx, sy, sw, sh);
    painter_->drawImage(QRectF(x, y, w, h), picture, source);
}

void PainterGraphics::drawTextLine(const QString& text, double x, double y)
{
    painter_->setPen(foreColor());
    double k;
    const QFont f = drawingFont(&k);
    painter_->setFont(f);
    // The exact comparison holds because drawingFont assigns 1 itself for whole sizes.
    if (k == 1) {
        painter_->drawText(QPointF(x, y), text);
        return;
    }
    painter_->save();
    // Moving before scaling keeps x and y in surface units; only the glyphs shrink, around the
    // start of the baseline.
    painter_->translate(x, y);
    painter_->scale(k, k);
    painter_->drawText(QPointF(0, 0), text);
    painter_->restore();
}

void PainterGraphics::nextPage()
{
    // Calling an empty std::function would throw.
    if (newPage_)
        newPage_();
}

RecordingGraphics::Op& RecordingGraphics::add(Kind k, double x, double y, double w, double h)
{
    Op op;
    op.kind = k;
    op.x = x;
    op.y = y;
    op.w = w;
    op.h = h;
    op.color = foreColor();
    op.font = textFont();
    op.size = textSize();
    op.bold = bold();
    op.italic = italic();
    op.penWidth = penWidth();
    ops_.push_back(op);
    // The reference lets the caller fill in the text or polygon, but must be used before the next
    // add, which may move the vector's elements.
    return ops_.back();
}

void RecordingGraphics::fillPolygon(const QPolygonF& points)
{
    add(Kind::Polygon, 0, 0, 0, 0).polygon = points;
}

void RecordingGraphics::drawTextLine(const QString& text, double x, double y)
{
    add(Kind::Text, x, y, 0, 0).text = text;
}

std::vector<RecordingGraphics::Op> RecordingGraphics::opsOf(Kind k) const
{
    std::vector<Op> out;
    for (const auto& op : ops_)
        if (op.kind == k)
            out.push_back(op);
    return out;
}

QStringList RecordingGraphics::texts() const
{
    // Wrapped text appears as one entry for each drawn line, in drawing order.
    QStringList out;
    for (const auto& op : ops_)
        if (op.kind == Kind::Text)
            out << op.text;
    return out;
}
