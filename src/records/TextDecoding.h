// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tovel {

// Stored texts are the file's bytes. Whatever shows them as characters (the
// windows, tovel-cli --utf8, comparisons that see accented letters) decodes
// them by one rule: a text that is valid UTF-8 is UTF-8; any other text is read
// in the code page that the header's character set names.

// The code pages a text that is not UTF-8 is read in.
enum class CodePage { Windows1252, Ansel, Ibm437 };

// The code page a CHAR value names: ANSEL; ANSI, WINDOWS-1252, CP1252 or
// IBM WINDOWS; IBMPC, IBM-PC or CP437 (code page 437); Windows-1252 for every
// other value, the empty one included. Blanks around the value and the case
// of its letters do not count. Other character sets (ISO-8859-2, CP1250,
// MACINTOSH, KOI8-R, CP850 and the rest) are read through glibc's iconv: see
// decodeCharacterSet.
CodePage codePageOf(std::string_view characterSet);

// Whether the CHAR value names a character set that is read as itself: one
// of the code pages above, the Unicode ones, or one iconv knows. The empty
// value counts as known.
bool isKnownCharacterSet(std::string_view characterSet);

// Whether texts of that character set are read through iconv.
bool decodesThroughIconv(std::string_view characterSet);

// The bytes read in the character set the CHAR value names, as UTF-8: the
// code pages above by decodeCodePage, any other set iconv knows through
// iconv (a byte that is no character of it gives U+FFFD), an unknown one as
// Windows-1252.
std::string decodeCharacterSet(std::string_view bytes, std::string_view characterSet);

// The character of one byte in the code page. An ANSEL diacritic gives its
// combining character; a byte that the code page leaves undefined gives
// U+FFFD.
char32_t byteCharacter(unsigned char byte, CodePage page);

// ANSEL writes its diacritics before the letter they belong to.
inline bool isAnselDiacritic(unsigned char byte) { return byte >= 0xE0 && byte <= 0xFE; }

// The bytes read in the code page, as UTF-8. ANSEL diacritics are moved after
// their letter, and a letter with its diacritics becomes one precomposed
// character wherever Unicode has one.
std::string decodeCodePage(std::string_view bytes, CodePage page);

// The display rule: the text itself when it is valid UTF-8, otherwise the text
// read in characterSet (decodeCharacterSet). The result is always valid UTF-8.
std::string displayUtf8(std::string_view bytes, std::string_view characterSet);

// Appends the UTF-8 form of one code point (U+FFFD for a surrogate or a value
// beyond U+10FFFF).
void appendUtf8(char32_t c, std::string& out);

// True when the text is well-formed UTF-8: shortest forms only, no surrogates,
// nothing above U+10FFFF.
bool isValidUtf8(std::string_view text);

// The length of the well-formed UTF-8 sequence at byte offset at, or 0 when
// none starts there.
size_t utf8SequenceLength(std::string_view text, size_t at);

}  // namespace tovel
