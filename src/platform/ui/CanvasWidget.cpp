// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/CanvasWidget.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "platform/KeyEvents.h"
#include "session/KeyCodes.h"

namespace tovel {

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent) {
    setObjectName("Picture");
    setFocusPolicy(Qt::StrongFocus);
    // Everything is painted from the tables; nothing of the widget's own shows.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CanvasWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (paintPicture) paintPicture(p);
}

void CanvasWidget::mousePressEvent(QMouseEvent* e) {
    int button = 0;
    if (e->button() == Qt::LeftButton) button = kLeftButton;
    if (e->button() == Qt::RightButton) button = kRightButton;
    if (button && mouseDown) mouseDown(button, vbShift(e->modifiers()), e->position(), e->globalPosition().toPoint());
    e->accept();
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* e) {
    if (mouseMoved) mouseMoved(e->globalPosition().toPoint());
    e->accept();
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (mouseUp) mouseUp();
    e->accept();
}

void CanvasWidget::wheelEvent(QWheelEvent* e) {
    if (wheel && wheel(*e))
        e->accept();
    else
        e->ignore();
}

bool CanvasWidget::focusNextPrevChild(bool next) {
    // Also asked for the toolbar's buttons, which lie on the picture.
    if (hasFocus() && stepFocus && stepFocus(next)) return true;
    return QWidget::focusNextPrevChild(next);
}

void CanvasWidget::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    if (focusEntered) focusEntered(e->reason());
    update();
}

void CanvasWidget::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    update();
}

}  // namespace tovel
