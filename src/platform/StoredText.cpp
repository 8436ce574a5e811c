#include "platform/StoredText.h"

#include "records/Casing.h"

namespace tovel {

QString storedText(std::string_view bytes) {
    const auto size = static_cast<qsizetype>(bytes.size());
    return isValidUtf8(bytes) ? QString::fromUtf8(bytes.data(), size) : QString::fromLatin1(bytes.data(), size);
}

QString storedLines(std::string_view bytes) {
    QString s = storedText(bytes);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

}  // namespace tovel
