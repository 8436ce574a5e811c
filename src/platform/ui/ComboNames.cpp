// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ComboNames.h"

#include <QComboBox>
#include <QLabel>

namespace tovel {

void nameComboBox(QComboBox* box, QLabel* label, const QString& description) {
    label->setBuddy(box);
    nameComboBox(box, label->text(), description);
}

void nameComboBox(QComboBox* box, const QString& caption, const QString& description) {
    QString name = caption;
    // "&&" is a shown ampersand, a lone "&" the mark.
    name.replace(QLatin1String("&&"), QChar(0x1)).remove('&').replace(QChar(0x1), '&');
    name = name.trimmed();
    if (name.endsWith(':')) name.chop(1);
    box->setAccessibleName(name.trimmed());
    box->setAccessibleDescription(description);
}

}  // namespace tovel
