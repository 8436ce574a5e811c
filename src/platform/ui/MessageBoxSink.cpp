// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/MessageBoxSink.h"

#include <QMessageBox>
#include <QPushButton>

#include "platform/BusyPointer.h"
#include "platform/StoredText.h"

namespace tovel {

namespace {

constexpr const char* kTitle = "Tovel";

}  // namespace

QString MessageBoxSink::shown(const std::string& text) const {
    return characterSet_ ? storedLines(text, *characterSet_) : storedLines(text);
}

void MessageBoxSink::message(const std::string& text) { titledMessage(kTitle, text); }

void MessageBoxSink::titledMessage(const std::string& title, const std::string& text) {
    ArrowPointer arrow;
    QMessageBox box(QMessageBox::NoIcon, storedText(title), shown(text), QMessageBox::Ok, parent_);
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
