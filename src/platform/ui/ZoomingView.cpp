// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ZoomingView.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtMath>
#include <algorithm>

#include "platform/ui/CanvasWidget.h"

namespace tovel {

// Maps a scene onto a picture widget in a scroll area by three values: the scene's top left
// corner, the zoom and the offset that centres a small picture. A change of scene, zoom or
// viewport size goes through place(), which sizes the widget and works out the offset; scroll bars
// are set after it, as their range depends on that size. Keys and wheel zoom through setZoom(),
// while a drag moves the scroll bars alone.
ZoomingView::ZoomingView(QWidget* parent) : QObject(parent) {
    view_ = new QScrollArea(parent);
    view_->setObjectName("PictureView");
    view_->setFrameShape(QFrame::NoFrame);
    view_->setWidgetResizable(true);
    // The focus belongs to the picture, whose keys are the window's.
    view_->setFocusPolicy(Qt::NoFocus);
    picture_ = new CanvasWidget;
    view_->setWidget(picture_);
    view_->viewport()->installEventFilter(this);
}

void ZoomingView::setScene(QRectF scene) {
    // Where the picture grows to the left or upwards, the view moves with it.
    const QPointF moved = (scene_.isNull() ? scene.topLeft() : scene_.topLeft()) - scene.topLeft();
    scene_ = scene;
    place();
    QScrollBar* h = view_->horizontalScrollBar();
    QScrollBar* v = view_->verticalScrollBar();
    // A left edge that goes from 0 to -50 at zoom 2 adds 100 here, so the same points stay in
    // view. The first scene moves nothing.
    h->setValue(h->value() + qRound(moved.x() * zoom_));
    v->setValue(v->value() + qRound(moved.y() * zoom_));
    picture_->update();
}

void ZoomingView::place() {
    picture_->setMinimumSize(qCeil(scene_.width() * zoom_), qCeil(scene_.height() * zoom_));
    picture_->resize(std::max(picture_->minimumWidth(), view_->viewport()->width()),
                     std::max(picture_->minimumHeight(), view_->viewport()->height()));
    offset_ = QPointF(std::max(0.0, (picture_->width() - scene_.width() * zoom_) / 2),
                      std::max(0.0, (picture_->height() - scene_.height() * zoom_) / 2));
}

void ZoomingView::setZoom(double zoom, QPointF anchor) {
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    if (zoom == zoom_) return;
    QScrollBar* h = view_->horizontalScrollBar();
    QScrollBar* v = view_->verticalScrollBar();
    // This must come before zoom_ and offset_ change. With the scene starting at 0, no offset, the
    // bar at 100 and the anchor at 50, zoom 1 gives point 150; at zoom 2 it lies at 300, so the
    // bar goes to 250.
    const QPointF kept = toScene(anchor + QPointF(h->value(), v->value()));
    zoom_ = zoom;
    place();
    const QPointF at = toWidget(kept) - anchor;
    h->setValue(qRound(at.x()));
    v->setValue(qRound(at.y()));
    picture_->update();
}

void ZoomingView::zoomIn() { setZoom(zoom_ * kZoomStep, QRectF(view_->viewport()->rect()).center()); }

void ZoomingView::zoomOut() { setZoom(zoom_ / kZoomStep, QRectF(view_->viewport()->rect()).center()); }

void ZoomingView::fitToWindow() {
    // The room is measured as if no scroll bars were shown. A scene of 2000 by 500 in 1000 by 800
    // gives 0.5; a smaller scene stays at 1, and an empty one does not divide by zero.
    const QSize room = view_->maximumViewportSize();
    const double fit =
        std::min({1.0, room.width() / std::max(1.0, scene_.width()), room.height() / std::max(1.0, scene_.height())});
    setZoom(fit, QPointF(0, 0));
    view_->horizontalScrollBar()->setValue(0);
    view_->verticalScrollBar()->setValue(0);
}

bool ZoomingView::zoomKeys(QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (!(k->modifiers() & Qt::ControlModifier)) return false;
    switch (k->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal: zoomIn(); return true;
        case Qt::Key_Minus: zoomOut(); return true;
        case Qt::Key_0: fitToWindow(); return true;
        default: return false;
    }
}

bool ZoomingView::wheel(const QWheelEvent& e) {
    if (!(e.modifiers() & Qt::ControlModifier)) return false;
    const int steps = e.angleDelta().y();
    // The event still counts as taken, though nothing zooms. Otherwise only the sign matters: one
    // event, one step.
    if (steps == 0) return true;
    const QPointF anchor = picture_->mapTo(view_->viewport(), e.position());
    setZoom(steps > 0 ? zoom_ * kZoomStep : zoom_ / kZoomStep, anchor);
    return true;
}

void ZoomingView::startPan(QPoint global) {
    panFrom_ = global;
    picture_->setCursor(Qt::ClosedHandCursor);
}

void ZoomingView::pan(QPoint global) {
    if (!panFrom_) return;
    // Global positions, because the picture itself moves under the pointer as it scrolls.
    const QPoint by = global - *panFrom_;
    panFrom_ = global;
    view_->horizontalScrollBar()->setValue(view_->horizontalScrollBar()->value() - by.x());
    view_->verticalScrollBar()->setValue(view_->verticalScrollBar()->value() - by.y());
}

void ZoomingView::endPan() {
    panFrom_.reset();
    picture_->unsetCursor();
}

void ZoomingView::ensureVisible(QPointF scenePixels) { ensureVisible(scenePixels, 100, 50); }

void ZoomingView::ensureVisible(QPointF scenePixels, int xMargin, int yMargin) {
    const QPointF at = toWidget(scenePixels);
    view_->ensureVisible(qRound(at.x()), qRound(at.y()), xMargin, yMargin);
}

void ZoomingView::centreOn(QPointF scenePixels) {
    const QPointF at = toWidget(scenePixels);
    // Margins of half the viewport push the point to the middle, as far as the scroll range
    // allows.
    view_->ensureVisible(qRound(at.x()), qRound(at.y()), view_->viewport()->width() / 2,
                         view_->viewport()->height() / 2);
}

void ZoomingView::paint(QPainter& p, const QColor& background, const std::function<void(QPainter&)>& draw) const {
    p.fillRect(picture_->rect(), background);
    p.save();
    // The painter applies these to a point in reverse order, which gives the same mapping as
    // toWidget().
    p.translate(offset_);
    p.scale(zoom_, zoom_);
    p.translate(-scene_.topLeft());
    draw(p);
    p.restore();
}

bool ZoomingView::eventFilter(QObject* watched, QEvent* e) {
    // The size and the centring offset depend on the viewport; the event itself goes on to its
    // receiver.
    if (watched == view_->viewport() && e->type() == QEvent::Resize) place();
    return QObject::eventFilter(watched, e);
}

}  // namespace tovel
