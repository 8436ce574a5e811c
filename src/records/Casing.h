#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tovel {

// The one casing helper. A text that is valid UTF-8 is taken character by
// character, a character being one code point (one whole UTF-8 sequence), and
// is cased by Unicode's simple one-to-one mappings; a letter whose case form is
// several letters (such as the sharp s) stays as it is. Any other text is taken
// byte by byte and only ASCII letters change case. ASCII texts behave the same
// either way.

// True when the text is well-formed UTF-8: shortest forms only, no surrogates,
// nothing above U+10FFFF.
bool isValidUtf8(std::string_view text);

// How a text is stepped through. Decide it once for a whole text and pass it
// on to its pieces, so that a name is not cased one way in its given names and
// another way in its surname.
enum class CharMode { Utf8, Bytes };
CharMode charModeOf(std::string_view text);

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

}  // namespace tovel
