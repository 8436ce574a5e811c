#include "platform/ui/MessageBoxSink.h"

#include <QMessageBox>

#include "platform/BusyPointer.h"
#include "platform/StoredText.h"

namespace tovel {

namespace {

constexpr const char* kTitle = "Tovel";

}  // namespace

void MessageBoxSink::message(const std::string& text) { titledMessage(kTitle, text); }

void MessageBoxSink::titledMessage(const std::string& title, const std::string& text) {
    ArrowPointer arrow;
    QMessageBox box(QMessageBox::NoIcon, storedText(title), storedLines(text), QMessageBox::Ok, parent_);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool MessageBoxSink::question(const std::string& text) {
    ArrowPointer arrow;
    QMessageBox box(QMessageBox::NoIcon, kTitle, storedLines(text), QMessageBox::Yes | QMessageBox::No, parent_);
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace tovel
