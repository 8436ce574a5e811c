#pragma once

#include <string_view>

#include <QString>

namespace tovel {

// Record texts are stored bytes. Every window shows them by one rule: as
// UTF-8 when they are valid UTF-8 (the core's own test), otherwise one
// character a byte.
QString storedText(std::string_view bytes);

// The same for a text shown over several lines: its CR LF line ends (and any
// lone CR) become this platform's LF.
QString storedLines(std::string_view bytes);

}  // namespace tovel
