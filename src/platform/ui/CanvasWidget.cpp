// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/CanvasWidget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPalette>
#include <algorithm>
#include <map>

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "platform/KeyEvents.h"
#include "platform/Translate.h"
#include "session/KeyCodes.h"

namespace tovel {

namespace {

// Lets a window draw and handle input through callbacks, and presents the picture to screen
// readers as a list of items. The Qt event handlers test a callback before calling it, so one that
// is not set is passed over. The accessible classes keep no copy of the picture: they ask the
// widget for the count, the item and the focused index at every question. CanvasAccessible makes a
// child per index on demand, and itemFocusChanged reports a step of the focus by way of that
// child.
class CanvasItemAccessible;

// The picture: its people are children that have no widget of their own.
class CanvasAccessible : public QAccessibleWidget {
public:
    explicit CanvasAccessible(CanvasWidget* w) : QAccessibleWidget(w, QAccessible::List) {}
    // The registry holds the children by id, so they are deleted through it; each points back to
    // this parent and must not outlive it.
    ~CanvasAccessible() override {
        for (const auto& entry : children_) QAccessible::deleteAccessibleInterface(entry.second);
    }
    CanvasWidget* canvas() const { return static_cast<CanvasWidget*>(widget()); }
    int childCount() const override { return canvas()->itemCount ? canvas()->itemCount() : 0; }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    // The index is checked against the count, since the two come from separate callbacks; -1 or an
    // index past the end gives no child.
    QAccessibleInterface* focusChild() const override {
        const int f = canvas()->focusedItem ? canvas()->focusedItem() : -1;
        return f >= 0 && f < childCount() ? child(f) : nullptr;
    }
    // The question comes in global pixels and the boxes are in the widget's own, so the point is
    // mapped first. Where boxes overlap, the lowest index wins.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = canvas()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < childCount(); ++i)
            if (canvas()->item(i).box.contains(at)) return child(i);
        return nullptr;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return tx("Picture");
        return QAccessibleWidget::text(t);
    }

private:
    // Index to registered id, filled by child() and so mutable. Entries stay when the picture
    // shrinks; their children answer as invalid until the count covers them again.
    mutable std::map<int, QAccessible::Id> children_;
};

// Knows its item by index alone, so after a change of the picture the same interface speaks for
// whatever now stands at that place.
class CanvasItemAccessible : public QAccessibleInterface {
public:
    CanvasItemAccessible(CanvasAccessible* parent, int index) : parent_(parent), index_(index) {}
    // Checked anew at each question, as a reader may hold a child after the picture shrank: with 3
    // items left, index 5 is invalid, and text() and rect() answer empty without asking for item
    // 5.
    bool isValid() const override { return parent_->isValid() && index_ < parent_->childCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent_->window(); }
    QAccessibleInterface* parent() const override { return parent_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (!isValid()) return QString();
        const CanvasWidget::Item it = parent_->canvas()->item(index_);
        if (t == QAccessible::Name) return it.name;
        if (t == QAccessible::Description) return it.description;
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return QRect();
        const QRect box = parent_->canvas()->item(index_).box;
        return QRect(parent_->canvas()->mapToGlobal(box.topLeft()), box.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        s.selectable = true;
        const CanvasWidget* c = parent_->canvas();
        // Selected follows the picture's focused item even while the keyboard is elsewhere;
        // focused needs the widget's own focus as well.
        const bool on = c->focusedItem && c->focusedItem() == index_;
        s.focused = on && c->hasFocus();
        s.selected = on;
        if (!isValid()) s.invalid = true;
        return s;
    }
    int index() const { return index_; }

private:
    CanvasAccessible* parent_;
    int index_;
};

// The first request makes and registers the child, later ones look it up by id. An index thus
// keeps one interface, which lets indexOfChild compare pointers.
QAccessibleInterface* CanvasAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    auto it = children_.find(index);
    if (it == children_.end()) {
        auto* item = new CanvasItemAccessible(const_cast<CanvasAccessible*>(this), index);
        it = children_.emplace(index, QAccessible::registerAccessibleInterface(item)).first;
    }
    return QAccessible::accessibleInterface(it->second);
}

int CanvasAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (const auto& [index, id] : children_)
        if (QAccessible::accessibleInterface(id) == child) return index;
    return -1;
}

// Qt passes the meta-object's class name, namespace included, so this literal must follow a
// rename. Null leaves the object to other factories.
QAccessibleInterface* canvasAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("tovel::CanvasWidget") && object && object->isWidgetType())
        return new CanvasAccessible(static_cast<CanvasWidget*>(object));
    return nullptr;
}

}  // namespace

void installCanvasAccessibility() {
    // The static's initialiser runs once, so many widgets still install a single factory.
    static const bool installed = [] {
        QAccessible::installFactory(canvasAccessibleFactory);
        return true;
    }();
    (void)installed;
}

void CanvasWidget::itemFocusChanged() {
    if (!QAccessible::isActive() || !hasFocus() || !focusedItem) return;
    QAccessibleInterface* self = QAccessible::queryAccessibleInterface(this);
    // To be called after the focused index has changed, as it is read here. A negative index
    // reports the picture itself instead of a child.
    const int f = focusedItem();
    QAccessibleInterface* child = self && f >= 0 ? self->child(f) : nullptr;
    QAccessibleEvent event(child ? child : self, QAccessible::Focus);
    if (event.accessibleInterface()) QAccessible::updateAccessibility(&event);
}

QColor CanvasWidget::screenColour(const QColor& drawn, const QPalette& palette, bool whitePaper) {
    const QColor base = palette.color(QPalette::Base);
    if (whitePaper || base.lightness() >= 128) return drawn;
    // These three are matched before the general rule, which would turn black into a grey and
    // leave white paper white.
    if (drawn == QColor(255, 255, 255)) return base;
    if (drawn == QColor(0, 0, 0)) return palette.color(QPalette::Text);
    if (drawn == QColor(192, 192, 192)) return palette.color(QPalette::Window);
    // Dark ink on dark paper: the same hue, light enough to read.
    QColor c = drawn.toHsl();
    // Only the lightness is raised: pure blue, at about 127, goes to 170 and becomes roughly (85,
    // 85, 255). Colours already lighter keep their own value.
    return QColor::fromHsl(c.hslHue(), c.hslSaturation(), std::max(c.lightness(), 170));
}

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent) {
    setObjectName("Picture");
    installCanvasAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    // Everything is painted from the tables; nothing of the widget's own shows.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CanvasWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (paintPicture) paintPicture(p);
}

void CanvasWidget::mousePressEvent(QMouseEvent* e) {
    // Other buttons leave 0 and reach no callback, yet the event is still accepted and does not go
    // on to the parent.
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
    // Reached when the step leaves the picture or began on a child of it; Qt's own tab order then
    // decides.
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
