// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ComboNames.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>

namespace tovel {

namespace {

// Qt's own combo box interface answers its current item for the name on
// Linux, whatever the box's accessible name. This one answers the name the
// box was given, the current item as its value, and keeps what a screen
// reader reaches through the box: the dropped list as its child, opening it.
class NamedComboAccessible : public QAccessibleWidget {
public:
    explicit NamedComboAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return box()->accessibleName();
        if (t == QAccessible::Value) return box()->currentText();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == box()->view() ? 0 : -1;
    }
    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction())
            box()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* namedComboFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QComboBox") || !object || !object->property(kNamedComboProperty).toBool())
        return nullptr;
    return new NamedComboAccessible(static_cast<QComboBox*>(object));
}

}  // namespace

void nameComboBox(QComboBox* box, QLabel* label, const QString& description) {
    label->setBuddy(box);
    nameComboBox(box, label->text(), description);
}

void nameComboBox(QComboBox* box, const QString& caption, const QString& description) {
    static const bool installed = [] {
        QAccessible::installFactory(namedComboFactory);
        return true;
    }();
    (void)installed;
    // Marked first: the name's change below already asks for the interface.
    // One Qt made before (an item added, a tooltip set) is dropped, so that
    // the next question makes this one.
    box->setProperty(kNamedComboProperty, true);
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(box);
        made && !dynamic_cast<NamedComboAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    QString name = caption;
    // "&&" is a shown ampersand, a lone "&" the mark.
    name.replace(QLatin1String("&&"), QChar(0x1)).remove('&').replace(QChar(0x1), '&');
    name = name.trimmed();
    if (name.endsWith(':')) name.chop(1);
    box->setAccessibleName(name.trimmed());
    box->setAccessibleDescription(description);
}

}  // namespace tovel
