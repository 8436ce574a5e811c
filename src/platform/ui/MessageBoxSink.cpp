// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/MessageBoxSink.h"

#include <QMessageBox>
#include <QPushButton>

#include "platform/BusyPointer.h"
#include "platform/StoredText.h"
#include "platform/Translate.h"

namespace tovel {

namespace {

constexpr const char* kTitle = "Tovel";

}  // namespace

QString MessageBoxSink::shown(const std::string& text) const {
    // A fixed text of the program in the chosen language; one that carries a
    // name or a line of the file has no translation and shows as it is.
    const QString translated = tx(text);
    if (translated != QString::fromUtf8(text)) return translated;
    return characterSet_ ? storedLines(text, *characterSet_) : storedLines(text);
}

void MessageBoxSink::message(const std::string& text) { titledMessage(kTitle, text); }

void MessageBoxSink::titledMessage(const std::string& title, const std::string& text) {
    ArrowPointer arrow;
    const QString translated = tx(title);
    const QString caption = translated != QString::fromUtf8(title) ? translated : storedText(title);
    QMessageBox box(QMessageBox::NoIcon, caption, shown(text), QMessageBox::Ok, parent_);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void MessageBoxSink::detailedMessage(const std::string& text, const std::string& details) {
    ArrowPointer arrow;
    QMessageBox box(QMessageBox::NoIcon, kTitle, shown(text), QMessageBox::Ok, parent_);
    box.setTextFormat(Qt::PlainText);
    box.setDetailedText(shown(details));
    box.exec();
}

bool MessageBoxSink::limitMessage(const std::string& text) {
    ArrowPointer arrow;
    QMessageBox box(QMessageBox::NoIcon, kTitle, shown(text), QMessageBox::Ok, parent_);
    box.setTextFormat(Qt::PlainText);
    QPushButton* whole = box.addButton(kReadWholeFileButton, QMessageBox::AcceptRole);
    whole->setObjectName("ReadWholeFile");
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    return box.clickedButton() == whole;
}

bool MessageBoxSink::question(const std::string& text) {
    ArrowPointer arrow;
    QMessageBox box(QMessageBox::NoIcon, kTitle, shown(text), QMessageBox::Yes | QMessageBox::No, parent_);
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace tovel
