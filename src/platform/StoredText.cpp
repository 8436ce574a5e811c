// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/StoredText.h"

#include <string>

#include "records/TextDecoding.h"

namespace tovel {

// Turns stored bytes into a QString by way of displayUtf8; the one-argument forms pass an empty
// character set.
QString storedText(std::string_view bytes, std::string_view characterSet) {
    const std::string shown = displayUtf8(bytes, characterSet);
    return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
}

QString storedText(std::string_view bytes) { return storedText(bytes, {}); }

QString storedLines(std::string_view bytes, std::string_view characterSet) {
    QString s = storedText(bytes, characterSet);
    // Pairs go first: were single CRs replaced before them, "a\r\nb" would end up with two line
    // ends instead of one.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

QString storedLines(std::string_view bytes) { return storedLines(bytes, {}); }

}  // namespace tovel
