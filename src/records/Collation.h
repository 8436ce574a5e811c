// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace tovel {

// How names are put in order: by the reader's alphabet (the Unicode collation
// algorithm, ICU's root collation, the same on every machine), or by the
// bytes of their folded forms, as the older versions sorted.
enum class NameOrder { Alphabet, Bytes };

// A key whose byte order (std::string's <) is the alphabet order of the
// texts: Élise beside Eduard, Łaskowa beside Laskowski. A text that is not
// valid UTF-8 is read as Latin-1, one character a byte, so every text has a
// key and equal texts have equal keys. Safe to call from several threads.
std::string collationKey(std::string_view text);

// The key for the order: the collation key, or for Bytes the text itself.
std::string nameOrderKey(std::string_view text, NameOrder order);

// The same key put at the end of out, so that the keys of a whole list can
// share one buffer instead of a string each.
void appendNameOrderKey(std::string_view text, NameOrder order, std::string& out);

}  // namespace tovel
