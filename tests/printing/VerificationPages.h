#pragma once
// Checks of printed pages drawn on the recording surface: no two texts
// overlap on a page, and everything lies inside the printable area (the
// surface). A text's box comes from the metrics of the font it was drawn in:
// across, from the first to the last visible character (their advances);
// up and down, the ink of those characters as the font draws them (their
// tight bounding box), so
// that the two small numbers the crossword puts diagonally in one cell count
// as apart, as they look, while lines closer than their letters are high, or
// two numbers that run into each other, count as overlapping.
#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>
#include "platform/Graphics.h"

namespace verifpages {

struct Boite {
    QRectF rect;
    QString texte;
    int page = 1;
    double taille = 0;
};

inline QString decrire(const Boite& b)
{
    return QStringLiteral("« %1 » (%2 pt, %3 ; %4 à %5 ; %6)")
        .arg(b.texte)
        .arg(b.taille)
        .arg(b.rect.left(), 0, 'f', 1)
        .arg(b.rect.top(), 0, 'f', 1)
        .arg(b.rect.right(), 0, 'f', 1)
        .arg(b.rect.bottom(), 0, 'f', 1);
}

inline QFont policeDe(const RecordingGraphics::Op& op)
{
    QFont f(op.font);
    f.setPixelSize(std::max(1, qRound(op.size)));
    f.setBold(op.bold);
    f.setItalic(op.italic);
    return f;
}

// The box of a drawn text; empty when it draws nothing visible.
inline QRectF boiteTexte(const RecordingGraphics::Op& op)
{
    const QString& t = op.text;
    int debut = 0, fin = static_cast<int>(t.size());
    while (debut < fin && t[debut].isSpace())
        ++debut;
    while (fin > debut && t[fin - 1].isSpace())
        --fin;
    if (debut == fin)
        return {};
    // Measured as the surfaces measure and draw it, at its exact size (a
    // grid letter's size lies between whole pixels).
    RecordingGraphics mesure;
    mesure.setTextFont(op.font);
    mesure.setTextSize(op.size);
    mesure.setBold(op.bold);
    mesure.setItalic(op.italic);
    const double gauche = op.x + mesure.stringWidth(t.left(debut));
    const double droite = op.x + mesure.stringWidth(t.left(fin));
    // The ink measured sixteen times larger and scaled back: the outlines as
    // designed, without the rounding of small sizes to whole pixels.
    const QRectF encre = mesure.inkBounds(t.mid(debut, fin - debut));
    return QRectF(QPointF(gauche, op.y + encre.top()), QPointF(droite, op.y + encre.bottom()));
}

// Every text box, page by page (pages counted from 1).
inline std::vector<Boite> boites(const RecordingGraphics& g)
{
    std::vector<Boite> out;
    int page = 1;
    for (const auto& op : g.ops()) {
        if (op.kind == RecordingGraphics::Kind::PageBreak) {
            ++page;
        } else if (op.kind == RecordingGraphics::Kind::Text) {
            const QRectF r = boiteTexte(op);
            if (!r.isEmpty())
                out.push_back({r, op.text, page, op.size});
        }
    }
    return out;
}

inline int nombrePages(const RecordingGraphics& g)
{
    return 1 + static_cast<int>(g.opsOf(RecordingGraphics::Kind::PageBreak).size());
}

// The texts of each page, in drawing order.
inline std::vector<QStringList> textesParPage(const RecordingGraphics& g)
{
    std::vector<QStringList> pages(1);
    for (const auto& op : g.ops()) {
        if (op.kind == RecordingGraphics::Kind::PageBreak)
            pages.emplace_back();
        else if (op.kind == RecordingGraphics::Kind::Text)
            pages.back() << op.text;
    }
    return pages;
}

// Every fault of the pages, one line each (at most `plafond` of them): two
// texts of a page whose boxes overlap by more than the tolerance, and any
// drawing that leaves the surface.
inline QStringList defauts(const RecordingGraphics& g, double tolerance = 0.01, int plafond = 20)
{
    QStringList d;
    auto noter = [&](const QString& s) {
        if (d.size() < plafond)
            d << s;
    };
    const double W = g.width(), H = g.height();
    auto dedans = [&](double x, double y, double marge) {
        return x >= -marge && y >= -marge && x <= W + marge && y <= H + marge;
    };
    int page = 1;
    for (const auto& op : g.ops()) {
        using K = RecordingGraphics::Kind;
        const double marge = tolerance + op.penWidth / 2;
        bool horsPage = false;
        switch (op.kind) {
        case K::PageBreak:
            ++page;
            continue;
        case K::Line:
            horsPage = !dedans(op.x, op.y, marge) || !dedans(op.w, op.h, marge);
            break;
        case K::Rect:
        case K::FillRect:
        case K::Oval:
        case K::FillOval:
        case K::Picture:
            horsPage = op.w > 0 && op.h > 0 && (!dedans(op.x, op.y, marge) || !dedans(op.x + op.w, op.y + op.h, marge));
            break;
        case K::Polygon:
            for (const QPointF& p : op.polygon)
                horsPage = horsPage || !dedans(p.x(), p.y(), marge);
            break;
        case K::Text: {
            const QRectF r = boiteTexte(op);
            horsPage = !r.isEmpty() && (!dedans(r.left(), r.top(), tolerance) || !dedans(r.right(), r.bottom(), tolerance));
            break;
        }
        }
        if (horsPage)
            noter(QStringLiteral("page %1 : hors de la zone imprimable : %2 (%3, %4, %5, %6)")
                      .arg(page)
                      .arg(op.kind == K::Text ? op.text : QStringLiteral("dessin %1").arg(static_cast<int>(op.kind)))
                      .arg(op.x)
                      .arg(op.y)
                      .arg(op.w)
                      .arg(op.h));
    }

    // Overlaps, page by page: sorted by top edge, each box against those that
    // start above its bottom.
    std::vector<Boite> b = boites(g);
    std::sort(b.begin(), b.end(), [](const Boite& a, const Boite& c) {
        return a.page != c.page ? a.page < c.page : a.rect.top() < c.rect.top();
    });
    for (size_t i = 0; i < b.size(); ++i)
        for (size_t j = i + 1; j < b.size() && b[j].page == b[i].page && b[j].rect.top() < b[i].rect.bottom(); ++j) {
            const QRectF r = b[i].rect.intersected(b[j].rect);
            if (r.width() > tolerance && r.height() > tolerance)
                noter(QStringLiteral("page %1 : %2 chevauche %3").arg(b[i].page).arg(decrire(b[i]), decrire(b[j])));
        }
    return d;
}

}
