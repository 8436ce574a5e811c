// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include <QString>

namespace tovel {

// Record texts are stored bytes. Every window shows them by one rule, the
// core's displayUtf8: as UTF-8 when they are valid UTF-8, otherwise in the code
// page that the file's character set (the store's CharacterSet) names.
QString storedText(std::string_view bytes, std::string_view characterSet);
// A text that does not come from the file (a path, a number): the same rule
// with no character set, so Windows-1252 when it is not UTF-8.
QString storedText(std::string_view bytes);

// The same for a text shown over several lines: its CR LF line ends (and any
// lone CR) become this platform's LF.
QString storedLines(std::string_view bytes, std::string_view characterSet);
QString storedLines(std::string_view bytes);

}  // namespace tovel
