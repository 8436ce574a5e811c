// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "records/TextDecoding.h"

namespace tovel {

// The one casing helper. A text that is valid UTF-8 is taken character by
// character, a character being one code point (one whole UTF-8 sequence), and
// is cased by Unicode's simple one-to-one mappings; a letter whose case form is
// several letters (such as the sharp s) stays as it is. Any other text is taken
// byte by byte: in the code page of the file's character set when that is
// known, where a letter changes case when its other case is in the same code
// page, and otherwise only ASCII letters change case. ASCII texts behave the
// same every way.

// How a text is stepped through. Decide it once for a whole text and pass it
// on to its pieces, so that a name is not cased one way in its given names and
// another way in its surname. Bytes knows no code page and cases ASCII only.
// In Ansel a character is its diacritics together with the letter after them.
// Named is a one-byte character set read through iconv (ISO-8859-2, CP1250,
// MACINTOSH...), cased by the tables of the set that charModeOf last gave
// the mode for on this thread.
enum class CharMode { Utf8, Bytes, Windows1252, Ibm437, Ansel, Named };
CharMode charModeOf(std::string_view text);
// The mode of a text of a file whose header names characterSet: Utf8 when the
// text is valid UTF-8, otherwise its code page (see codePageOf).
CharMode charModeOf(std::string_view text, std::string_view characterSet);

std::string upperCase(std::string_view text, CharMode mode);
std::string lowerCase(std::string_view text, CharMode mode);
inline std::string upperCase(std::string_view text) { return upperCase(text, charModeOf(text)); }
inline std::string lowerCase(std::string_view text) { return lowerCase(text, charModeOf(text)); }

// Number of bytes of the character that starts at byte offset at (0 at or past
// the end). In Utf8 mode the offset must start a sequence.
size_t charLength(std::string_view text, size_t at, CharMode mode);
size_t charCount(std::string_view text, CharMode mode);

// The first character, or the empty text.
std::string_view firstChar(std::string_view text, CharMode mode);
inline std::string_view firstChar(std::string_view text) { return firstChar(text, charModeOf(text)); }

// Everything after the first character.
std::string_view afterFirstChar(std::string_view text, CharMode mode);

// The text without its first and its last character; empty when it has fewer
// than two characters.
std::string_view withoutFirstAndLast(std::string_view text, CharMode mode);
inline std::string_view withoutFirstAndLast(std::string_view text) {
    return withoutFirstAndLast(text, charModeOf(text));
}

// Case folding for comparisons that ignore case: every character is lowered
// after being raised, so that forms with one capital but several small letters
// (final and medial sigma, the long s, the Kelvin sign) meet. Two texts are
// compared as UTF-8 only when both are valid UTF-8, otherwise both byte-wise.
std::string foldCase(std::string_view text, CharMode mode);
inline std::string foldCase(std::string_view text) { return foldCase(text, charModeOf(text)); }

// Negative, 0 or positive as a comes before, equals or follows b once both are
// folded; folded texts are ordered by code point (byte order of UTF-8).
int compareIgnoreCase(std::string_view a, std::string_view b);
inline bool equalsIgnoreCase(std::string_view a, std::string_view b) { return compareIgnoreCase(a, b) == 0; }

// Byte offset in text of the first place at or after byte offset from where
// word occurs ignoring case, or std::string_view::npos. An empty word is found
// at from. Offsets are those of the text as given, not of its folded form.
size_t findIgnoreCase(std::string_view text, std::string_view word, size_t from = 0);

// Comparing texts of the file as the user sees them. Each text is decoded for
// display first (valid UTF-8 as it is, otherwise in the code page of the
// file's character set), so that an accented letter is the same character
// whatever the file's encoding: ANSEL e with its acute, Windows-1252 E9 and
// UTF-8 C3 A9 all compare as the é a user types (a typed word is UTF-8 and
// stays as it is). Case is then ignored as foldCase does.

// The form such comparisons work on: the display text, folded when case is
// ignored. A caller that tests many words against one text makes it once.
std::string comparisonForm(std::string_view text, std::string_view characterSet, bool ignoreCase);

// Whether word occurs in text (an empty word occurs in every text).
bool containsText(std::string_view text, std::string_view word, std::string_view characterSet, bool ignoreCase);

// compareIgnoreCase over the display texts.
int compareIgnoreCase(std::string_view a, std::string_view b, std::string_view characterSet);

}  // namespace tovel
