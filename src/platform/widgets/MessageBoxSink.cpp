#include "platform/widgets/MessageBoxSink.h"

#include <QMessageBox>

#include "platform/BusyPointer.h"
#include "records/Casing.h"

namespace tovel {

namespace {

constexpr const char* kTitle = "Tovel";

// Texts join their lines with CR LF; a label wants LF alone. Stored bytes
// that are not UTF-8 are one character a byte, as the grid and the text
// viewer show them.
QString boxText(const std::string& text) {
    const auto size = static_cast<qsizetype>(text.size());
    QString s = isValidUtf8(text) ? QString::fromUtf8(text.data(), size) : QString::fromLatin1(text.data(), size);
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
