// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <functional>
#include <optional>

class QEvent;
class QPainter;
class QScrollArea;
class QWheelEvent;
class QWidget;

namespace tovel {

class CanvasWidget;

// A picture in a scroll area that zooms (Ctrl+wheel, Ctrl++ and Ctrl+-,
// Ctrl+0 to fit) and moves with a drag on its background: the view of the
// tree and of the chart window. The picture is a scene, a rectangle of the canvas's
// pixels; the widget shows it zoomed, in its middle when smaller than the
// view.
class ZoomingView : public QObject {
public:
    explicit ZoomingView(QWidget* parent);

    QScrollArea* view() const { return view_; }
    CanvasWidget* picture() const { return picture_; }

    // The scene in the canvas's pixels; the view keeps what it shows, also
    // when the scene grows to the left or upwards.
    void setScene(QRectF scene);
    QRectF scene() const { return scene_; }
    QPointF toWidget(QPointF scenePixels) const { return (scenePixels - scene_.topLeft()) * zoom_ + offset_; }
    QPointF toScene(QPointF widgetPixels) const { return (widgetPixels - offset_) / zoom_ + scene_.topLeft(); }

    double zoom() const { return zoom_; }
    // Keeps the point under `anchor` (a point of the viewport) where it is.
    void setZoom(double zoom, QPointF anchor);
    void zoomIn();
    void zoomOut();
    void fitToWindow();
    static constexpr double kMinZoom = 0.1;
    static constexpr double kMaxZoom = 4.0;
    static constexpr double kZoomStep = 1.25;

    // The window's keys and wheel, true when taken.
    bool zoomKeys(QEvent* e);
    bool wheel(const QWheelEvent& e);
    // A drag of the background: its start, each move, its end.
    void startPan(QPoint global);
    void pan(QPoint global);
    void endPan();
    // Scrolls so that the scene point can be seen.
    void ensureVisible(QPointF scenePixels);
    void ensureVisible(QPointF scenePixels, int xMargin, int yMargin);
    // Scrolls the scene point as near the middle of the view as it goes.
    void centreOn(QPointF scenePixels);
    // Paints the background, then the scene through `draw` with the
    // painter mapping scene pixels onto the widget.
    void paint(QPainter& p, const QColor& background, const std::function<void(QPainter&)>& draw) const;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void place();

    QScrollArea* view_ = nullptr;
    CanvasWidget* picture_ = nullptr;
    QRectF scene_;
    QPointF offset_;
    double zoom_ = 1;
    std::optional<QPoint> panFrom_;
};

}  // namespace tovel
