// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>

class QPainter;
class QWheelEvent;

namespace tovel {

// A window's drawing area (the tree's, a chart's): it paints through the
// window's canvas and hands mouse presses on, in its own pixels, with the
// classic button number and Shift/Ctrl/Alt bits. Its object name is
// "Picture", the name the windows' tests find it by.
class CanvasWidget : public QWidget {
    Q_OBJECT
public:
    explicit CanvasWidget(QWidget* parent = nullptr);

    std::function<void(QPainter&)> paintPicture;
    std::function<void(int button, int shift, QPointF pixels, QPoint global)> mouseDown;
    // The rest of a drag, and the wheel (true when taken: the wheel
    // otherwise scrolls the view round the picture).
    std::function<void(QPoint global)> mouseMoved;
    std::function<void()> mouseUp;
    std::function<bool(const QWheelEvent& e)> wheel;
    // The keyboard's way through the people of the picture: Tab and
    // Shift+Tab step (true while the step stays in the picture, false to
    // leave it for the next control); the focus comes in with its reason.
    std::function<bool(bool next)> stepFocus;
    std::function<void(Qt::FocusReason reason)> focusEntered;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

}  // namespace tovel
