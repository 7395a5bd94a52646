#pragma once
#include <QImage>
#include <QWidget>

// A canvas whose only content is its backdrop picture, drawn from its top left
// corner over whatever lies behind it (the canvas is transparent). It takes no
// keyboard focus and has no handler of its own; a disabled canvas draws its
// picture unchanged. A picture larger than the canvas is drawn smaller, in its
// proportions, so that it is seen whole. Without a picture it stays empty.
class Canevas : public QWidget {
    Q_OBJECT
public:
    explicit Canevas(QWidget* parent = nullptr);
    void setBackdrop(const QImage& image);
    const QImage& backdrop() const { return backdrop_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage backdrop_;
};
