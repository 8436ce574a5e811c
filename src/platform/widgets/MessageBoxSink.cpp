#include "platform/widgets/MessageBoxSink.h"

#include <QMessageBox>

#include "platform/BusyPointer.h"

namespace tovel {

namespace {

constexpr const char* kTitle = "Tovel";

// Texts join their lines with CR LF; a label wants LF alone.
QString boxText(const std::string& text) {
    QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

}  // namespace

void MessageBoxSink::message(const std::string& text) {
    ArrowPointer arrow;
    QMessageBox box(QMessageBox::NoIcon, kTitle, boxText(text), QMessageBox::Ok, parent_);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool MessageBoxSink::question(const std::string& text) {
    ArrowPointer arrow;
    QMessageBox box(QMessageBox::NoIcon, kTitle, boxText(text), QMessageBox::Yes | QMessageBox::No, parent_);
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace tovel
