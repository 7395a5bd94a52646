#pragma once
#include <QObject>
#include <QRect>
#include <QSize>
#include <QVector>
#include <initializer_list>

class QLabel;
class QWidget;

// Absolute placement of controls, each locked to some of its parent's edges:
// when the parent is resized, a control locked left and right stretches, one
// locked right only moves, and so on. Controls are placed once at their
// design geometry, relative to the design size of the parent.
class AnchoredLayout : public QObject {
    Q_OBJECT
public:
    enum Lock { Left = 1, Top = 2, Right = 4, Bottom = 8 };
    AnchoredLayout(QWidget* parent, QSize designSize);
    // Places the control at (x, y, w, h) of the design size with the given locks.
    void place(QWidget* control, int x, int y, int w, int h, int locks = Left | Top);
    void relayout();
    // Keyboard order: Tab goes from each control to the next one of the list,
    // whatever the order in which they were created.
    static void setTabChain(std::initializer_list<QWidget*> controls);
    // The rectangle in which a label shows text on one line (or on the lines
    // it breaks into) in the label's font: r itself when the text fits it,
    // else r widened to the right, its right edge at most at x = maxRight,
    // then to the left, its left edge at least at x = minLeft (a right-aligned
    // label grows to the left first).
    static QRect widenedToFit(const QLabel* label, const QString& text, QRect r, int minLeft, int maxRight);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Item {
        QWidget* control;
        QRect design;
        int locks;
    };
    QWidget* parent_;
    QSize design_;
    QVector<Item> items_;
};
