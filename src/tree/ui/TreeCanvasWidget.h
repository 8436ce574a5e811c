#pragma once

#include <QWidget>
#include <functional>

class QPainter;

namespace tovel {

// The tree window's drawing area: it paints through the window's canvas and
// hands mouse presses on, in its own pixels, with the classic button number
// and Shift/Ctrl/Alt bits.
class TreeCanvasWidget : public QWidget {
    Q_OBJECT
public:
    explicit TreeCanvasWidget(QWidget* parent = nullptr);

    std::function<void(QPainter&)> paintPicture;
    std::function<void(int button, int shift, QPointF pixels, QPoint global)> mouseDown;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
};

}  // namespace tovel
