// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/TextDecoding.h"

#include <gtest/gtest.h>

#include <string>

#include "records/Casing.h"

using namespace tovel;

namespace {

struct DisplayCase {
    std::string bytes;
    const char* characterSet;
    std::string shown;  // UTF-8
};

const DisplayCase kDisplayCases[] = {
    // Valid UTF-8 stays whatever the header says.
    {"M\xC3\xBCller", "ANSEL", "M\xC3\xBCller"},
    {"M\xC3\xBCller", "IBMPC", "M\xC3\xBCller"},
    {"Smith", "", "Smith"},
    {"", "ANSEL", ""},
    // ANSEL: the diacritic comes first and joins its letter as one character.
    {"M\xE8uller", "ANSEL", "M\xC3\xBCller"},
    {"\xE2"
     "Emile \xE2"
     "e \xE1"
     "a \xE3o \xE4n \xF0"
     "c \xE9s \xEA"
     "a \xE8y",
     "ANSEL", "\xC3\x89mile \xC3\xA9 \xC3\xA0 \xC3\xB4 \xC3\xB1 \xC3\xA7 \xC5\xA1 \xC3\xA5 \xC3\xBF"},
    {"\xF1"
     "a \xE7z \xEEo \xE6g \xE5"
     "A \xF2"
     "d",
     "ANSEL", "\xC4\x85 \xC5\xBC \xC5\x91 \xC4\x9F \xC4\x80 \xE1\xB8\x8D"},
    // Two diacritics on one letter: in either order, by their combining classes.
    {"\xE8\xE2u", "ANSEL", "\xC7\x98"},  // ǘ
    {"\xF2\xE3"
     "a",
     "ANSEL", "\xE1\xBA\xAD"},  // ậ, dot below then circumflex
    {"\xE3\xF2"
     "a",
     "ANSEL", "\xE1\xBA\xAD"},
    {"\xE2\xE8u", "ANSEL", "\xC3\xBA\xCC\x88"},  // ú then a separate diaeresis
    {"\xE3\xE4"
     "e",
     "ANSEL", "\xE1\xBB\x85"},  // ễ
    // No precomposed form: letter, then the combining mark.
    {"\xE6m", "ANSEL", "m\xCC\x86"},
    {"\xEB"
     "t\xEC"
     "s",
     "ANSEL", "t\xEF\xB8\xA0s\xEF\xB8\xA1"},  // ligature halves
    // Letters and signs of their own, and one with a diacritic.
    {"\xA1\xA2\xA3\xA4\xA5\xA6 \xB1\xB2\xB3\xB4\xB5\xB6", "ANSEL",
     "\xC5\x81\xC3\x98\xC4\x90\xC3\x9E\xC3\x86\xC5\x92 \xC5\x82\xC3\xB8\xC4\x91\xC3\xBE\xC3\xA6\xC5\x93"},
    {"\xE2\xA2", "ANSEL", "\xC7\xBE"},  // Ǿ
    {"\xC3 \xB9 \xC0 \xCF \xC7 \xC8 \xAC\xAD", "ANSEL",
     "\xC2\xA9 \xC2\xA3 \xC2\xB0 \xC3\x9F \xC3\x9F \xE2\x82\xAC \xC6\xA0\xC6\xAF"},
    // Undefined bytes, and diacritics with no letter after them.
    {"a\x80"
     "b\xD5"
     "c\xFF",
     "ANSEL",
     "a\xEF\xBF\xBD"
     "b\xEF\xBF\xBD"
     "c\xEF\xBF\xBD"},
    {"ab\xE2", "ANSEL", "ab\xCC\x81"},
    {"a\xE2\r\nb", "ANSEL", "a\xCC\x81\r\nb"},
    {"\xE2 x", "ANSEL", " \xCC\x81x"},
    // The names of the character set, in any case and with blanks around.
    {"M\xE8uller", "ansel", "M\xC3\xBCller"},
    {"M\xE8uller", " ANSEL ", "M\xC3\xBCller"},
    // Windows-1252 by its names, and for any name that is not known.
    {"M\xFCller \x80 \x8A\x9E \x93x\x94 \x9F\xFF", "ANSI",
     "M\xC3\xBCller \xE2\x82\xAC \xC5\xA0\xC5\xBE \xE2\x80\x9Cx\xE2\x80\x9D \xC5\xB8\xC3\xBF"},
    {"M\xFCller", "WINDOWS-1252", "M\xC3\xBCller"},
    {"M\xFCller", "CP1252", "M\xC3\xBCller"},
    {"M\xFCller", "IBM WINDOWS", "M\xC3\xBCller"},
    {"M\xFCller", "UTF-8", "M\xC3\xBCller"},
    {"M\xFCller", "", "M\xC3\xBCller"},
    {"\x81\x8D\x8F\x90\x9D", "ANSI", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
    {"\xA0\xE9\xD7", "ANSI", "\xC2\xA0\xC3\xA9\xC3\x97"},
    // Code page 437.
    {"M\x81ller \x82 \x9A \x8E\x99 \xA4\xA5 \xE1 \x9B\x9C", "IBMPC",
     "M\xC3\xBCller \xC3\xA9 \xC3\x9C \xC3\x84\xC3\x96 \xC3\xB1\xC3\x91 \xC3\x9F \xC2\xA2\xC2\xA3"},
    {"\xB3\xC4\xDB \xE4\xE5 \xFF", "IBM-PC", "\xE2\x94\x82\xE2\x94\x80\xE2\x96\x88 \xCE\xA3\xCF\x83 \xC2\xA0"},
};

TEST(TextDecoding, DisplayCases) {
    for (const DisplayCase& c : kDisplayCases) {
        const std::string shown = displayUtf8(c.bytes, c.characterSet);
        EXPECT_EQ(shown, c.shown) << c.bytes << " in " << c.characterSet;
        EXPECT_TRUE(isValidUtf8(shown)) << c.bytes;
    }
}

TEST(TextDecoding, EveryByteOfEveryCodePageGivesValidUtf8) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    for (CodePage page : {CodePage::Windows1252, CodePage::Ansel, CodePage::Ibm437}) {
        const std::string shown = decodeCodePage(all, page);
        EXPECT_TRUE(isValidUtf8(shown));
        // The ASCII half is itself.
        EXPECT_EQ(shown.substr(0, 128), all.substr(0, 128));
    }
    // A text that happens to be valid UTF-8 can still be read in a code page.
    EXPECT_EQ(decodeCodePage("\xC3\xA9", CodePage::Windows1252), "\xC3\x83\xC2\xA9");
}

}  // namespace

// Every other character set a program writes goes through iconv; ours stay
// as they were.
TEST(TextDecoding, CharacterSetsThroughIconv) {
    struct Case {
        const char* characterSet;
        std::string bytes, utf8;
        bool known;
    };
    const Case cases[] = {
        {"MACINTOSH", "M\x9Fller", "M\xC3\xBCller", true},
        {" macintosh ", "Zo\x8E", "Zo\xC3\xA9", true},
        {"WINDOWS-1250", "\xA3ucja", "\xC5\x81ucja", true},
        {"CP1250", "Dvo\xF8\xE1k", "Dvo\xC5\x99\xC3\xA1k", true},
        {"ISO-8859-2", "\xA3", "\xC5\x81", true},
        {"ISO8859-2", "\xA3", "\xC5\x81", true},
        {"KOI8-R", "\xF0", "\xD0\x9F", true},
        {"CP850", "\x9B", "\xC3\xB8", true},
        // Ours, as before: ANSI is Windows-1252, CP437 is IBMPC.
        {"ANSI", "\x80", "\xE2\x82\xAC", true},
        {"IBM WINDOWS", "\x80", "\xE2\x82\xAC", true},
        {"CP437", "\x9B", "\xC2\xA2", true},
        {"", "\xE9", "\xC3\xA9", true},
        // A byte the set leaves undefined, and a character cut off at the end.
        {"CP1250",
         "a\x81"
         "b",
         "a\xEF\xBF\xBD"
         "b",
         true},
        {"SHIFT_JIS", "a\x82", "a\xEF\xBF\xBD", true},
        // A UCS-4 value past U+10FFFF, which iconv writes in a form UTF-8 no
        // longer has: one replacement character for it.
        {"UCS-4", std::string("\0\0\0A+AGE\xFF", 9), "A\xEF\xBF\xBD\xEF\xBF\xBD", true},
        {"MYSTERY-42", "Zo\xE9", "Zo\xC3\xA9", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(displayUtf8(c.bytes, c.characterSet), c.utf8) << c.characterSet;
        EXPECT_EQ(isKnownCharacterSet(c.characterSet), c.known) << c.characterSet;
    }
}
