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

// The code page a CHAR value names: ANSEL; ANSI, WINDOWS-1252 or CP1252;
// IBMPC or IBM-PC (code page 437); Windows-1252 for every other value, the
// empty one included. Blanks around the value and the case of its letters do
// not count.
CodePage codePageOf(std::string_view characterSet);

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
// read in the code page of characterSet. The result is always valid UTF-8.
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
