// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "records/Casing.h"

using namespace tovel;

namespace {

TEST(Casing, RecognisesWellFormedUtf8Only) {
    struct Case {
        std::string text;
        bool valid;
    };
    const Case cases[] = {
        {"", true},
        {"Smith", true},
        {"M\xC3\xBCller", true},     // ü
        {"\xF0\x9F\x98\x80", true},  // a four-byte character
        {"\xF4\x8F\xBF\xBF", true},  // U+10FFFF
        {"M\xFCller", false},        // Windows-1252 ü
        {"\xC3", false},             // cut short
        {"\xE2\x82", false},
        {"\xC0\x80", false},          // overlong NUL
        {"\xE0\x80\xAF", false},      // overlong "/"
        {"\xED\xA0\x80", false},      // a surrogate
        {"\xF4\x90\x80\x80", false},  // above U+10FFFF
        {"\x80", false},              // a lone continuation byte
        {"\xC3\xA9\xC3", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isValidUtf8(c.text), c.valid) << c.text;
}

TEST(Casing, UsesTheOneToOneMappings) {
    struct Case {
        std::string lower, upper;
    };
    // Pairs that go both ways.
    const Case pairs[] = {
        {"smith", "SMITH"},
        {"m\xC3\xBCller", "M\xC3\x9CLLER"},                        // ü Ü
        {"\xC3\xA9mile", "\xC3\x89MILE"},                          // é É
        {"\xC3\xB8rsted", "\xC3\x98RSTED"},                        // ø Ø
        {"\xC5\x82ukasz", "\xC5\x81UKASZ"},                        // ł Ł
        {"\xCE\xB1\xCE\xB2\xCE\xB3", "\xCE\x91\xCE\x92\xCE\x93"},  // αβγ ΑΒΓ
        {"\xD0\xBF\xD0\xB5\xD1\x82", "\xD0\x9F\xD0\x95\xD0\xA2"},  // пет ПЕТ
        {"\xF0\x90\x90\xA8", "\xF0\x90\x90\x80"},                  // Deseret, four bytes each
        {"123 -/.", "123 -/."},
    };
    for (const Case& c : pairs) {
        EXPECT_EQ(upperCase(c.lower), c.upper) << c.lower;
        EXPECT_EQ(lowerCase(c.upper), c.lower) << c.upper;
    }
    // Letters whose other case is several letters, or that have none, stay.
    EXPECT_EQ(upperCase("stra\xC3\x9F"
                        "e"),
              "STRA\xC3\x9F"
              "E");                                        // ß
    EXPECT_EQ(upperCase("\xEF\xAC\x81"), "\xEF\xAC\x81");  // the fi ligature
    EXPECT_EQ(lowerCase("\xE2\x82\xAC"), "\xE2\x82\xAC");  // €
    // Final sigma raises to the same capital as the medial one.
    EXPECT_EQ(upperCase("\xCF\x82"), "\xCE\xA3");
    // A byte text changes its ASCII letters only.
    EXPECT_EQ(upperCase("m\xFCller \xE9"), "M\xFCLLER \xE9");
    EXPECT_EQ(lowerCase("M\xDCLLER \xC9"), "m\xDCller \xC9");
    // The mode can be imposed, as for the pieces of a text judged as a whole.
    EXPECT_EQ(upperCase("\xC3\xA9", CharMode::Bytes), "\xC3\xA9");
}

TEST(Casing, StepsByWholeCharacters) {
    EXPECT_EQ(firstChar("\xC3\x89mile"), "\xC3\x89");
    EXPECT_EQ(firstChar("\xC9mile"), "\xC9");
    EXPECT_EQ(firstChar(""), "");
    EXPECT_EQ(firstChar("E\xCC\x81mile"), "E");  // a combining accent is a character of its own
    EXPECT_EQ(withoutFirstAndLast("/M\xC3\xBCller/"), "M\xC3\xBCller");
    EXPECT_EQ(withoutFirstAndLast("\xC3\x89t\xC3\xA9"), "t");
    EXPECT_EQ(withoutFirstAndLast("\xC3\x89\xC3\xA9"), "");
    EXPECT_EQ(withoutFirstAndLast("\xC3\x89"), "");  // one character, two bytes
    EXPECT_EQ(withoutFirstAndLast("\xC9t\xE9"), "t");
    EXPECT_EQ(withoutFirstAndLast("\xC3\x89", CharMode::Bytes), "");
    EXPECT_EQ(withoutFirstAndLast("/"), "");
    EXPECT_EQ(withoutFirstAndLast(""), "");
    EXPECT_EQ(charCount("M\xC3\xBCller", CharMode::Utf8), 6u);
    EXPECT_EQ(charCount("M\xC3\xBCller", CharMode::Bytes), 7u);
}

TEST(Casing, ComparesIgnoringCase) {
    EXPECT_EQ(compareIgnoreCase("smith", "SMITH"), 0);
    EXPECT_LT(compareIgnoreCase("Adams", "baker"), 0);
    EXPECT_GT(compareIgnoreCase("baker", "ADAMS"), 0);
    EXPECT_TRUE(equalsIgnoreCase("M\xC3\xBCller", "M\xC3\x9CLLER"));
    EXPECT_TRUE(equalsIgnoreCase("\xCF\x83\xCF\x82", "\xCE\xA3\xCE\xA3"));  // σς and ΣΣ
    EXPECT_TRUE(equalsIgnoreCase("\xE2\x84\xAA", "k"));                     // Kelvin sign
    EXPECT_FALSE(equalsIgnoreCase("M\xFCller", "M\xDCller"));               // bytes: ASCII only
    // With one side not UTF-8, both are compared as bytes.
    EXPECT_FALSE(equalsIgnoreCase("\xC3\xA9\xFF", "\xC3\x89\xFF"));
    EXPECT_TRUE(equalsIgnoreCase("ab\xFF", "AB\xFF"));
}

TEST(Casing, FindsIgnoringCaseAtOffsetsOfTheTextAsGiven) {
    auto find = [](std::string_view t, std::string_view w, size_t from = 0) { return findIgnoreCase(t, w, from); };
    EXPECT_EQ(find("John SMITH", "smith"), 5u);
    EXPECT_EQ(find("John SMITH", "jones"), std::string_view::npos);
    EXPECT_EQ(find("aXa", "A", 1), 2u);
    EXPECT_EQ(find("abc", "", 1), 1u);
    EXPECT_EQ(find("abc", "c", 9), std::string_view::npos);
    // The Kelvin sign folds to one ASCII letter, yet offsets stay those of the text.
    EXPECT_EQ(find("\xE2\x84\xAA"
                   "elvin M\xC3\x9CLLER",
                   "m\xC3\xBCller"),
              9u);
    EXPECT_EQ(find("\xE2\x84\xAA"
                   "elvin",
                   "KELVIN"),
              0u);
    // A start inside a character moves on to the next one.
    EXPECT_EQ(find("\xC3\xA9\xC3\xA9", "\xC3\x89", 1), 2u);
    EXPECT_EQ(find("M\xFC"
                   "LLER",
                   "m\xFCller"),
              0u);
    EXPECT_EQ(find("M\xDC"
                   "LLER",
                   "m\xFCller"),
              std::string_view::npos);
    EXPECT_EQ(find("ab", "abc"), std::string_view::npos);
}

TEST(Casing, LegacyCodePagesCaseWithinThemselves) {
    EXPECT_EQ(charModeOf("M\xFCller", "ANSI"), CharMode::Windows1252);
    EXPECT_EQ(charModeOf("M\xFCller", "NONSENSE"), CharMode::Windows1252);
    EXPECT_EQ(charModeOf("M\x81ller", "IBMPC"), CharMode::Ibm437);
    EXPECT_EQ(charModeOf("M\xE8uller", "ANSEL"), CharMode::Ansel);
    EXPECT_EQ(charModeOf("M\xC3\xBCller", "ANSEL"), CharMode::Utf8);
    struct Case {
        CharMode mode;
        std::string lower, upper;
    };
    // Pairs that go both ways.
    const Case pairs[] = {
        {CharMode::Windows1252, "m\xFCller \xE9\xE0\xFE \x9A\x9C\x9E\xFF", "M\xDCLLER \xC9\xC0\xDE \x8A\x8C\x8E\x9F"},
        {CharMode::Ibm437, "m\x81ller \x82\x84\x86\x87\x91\x94\xA4 \xE5\xED",
         "M\x9ALLER \x90\x8E\x8F\x80\x92\x99\xA5 \xE4\xE8"},
        {CharMode::Ansel, "m\xE8uller \xB1\xB2\xB3\xB4\xB5\xB6\xBC\xBD", "M\xE8ULLER \xA1\xA2\xA3\xA4\xA5\xA6\xAC\xAD"},
    };
    for (const Case& c : pairs) {
        EXPECT_EQ(upperCase(c.lower, c.mode), c.upper) << c.lower;
        EXPECT_EQ(lowerCase(c.upper, c.mode), c.lower) << c.upper;
    }
    // Letters whose other case is not in the code page, and signs, stay.
    EXPECT_EQ(upperCase("\xDF\xB5\xF7\xD7\xAA", CharMode::Windows1252), "\xDF\xB5\xF7\xD7\xAA");
    EXPECT_EQ(upperCase("\x83\x85\xA0\xE1\xE6\xE0", CharMode::Ibm437), "\x83\x85\xA0\xE1\xE6\xE0");
    EXPECT_EQ(lowerCase("\xE2\xE9\xEA", CharMode::Ibm437), "\xE2\xE9\xEA");
    EXPECT_EQ(lowerCase("\xE2\xE8\xA7\xC3", CharMode::Ansel), "\xE2\xE8\xA7\xC3");
    EXPECT_TRUE(equalsIgnoreCase(foldCase("M\xDCLLER", CharMode::Windows1252), "m\xFCller"));

    // An ANSEL character is its diacritics and the letter after them.
    EXPECT_EQ(firstChar("\xE2\xE8"
                        "Emile",
                        CharMode::Ansel),
              "\xE2\xE8"
              "E");
    EXPECT_EQ(firstChar("\xE2", CharMode::Ansel), "\xE2");
    EXPECT_EQ(charCount("\xE2"
                        "E\xE8\xE2u\xE2",
                        CharMode::Ansel),
              3u);
    EXPECT_EQ(withoutFirstAndLast("/M\xE8uller/", CharMode::Ansel), "M\xE8uller");
    EXPECT_EQ(withoutFirstAndLast("/Ren\xE2"
                                  "e",
                                  CharMode::Ansel),
              "Ren");
    EXPECT_EQ(withoutFirstAndLast("\xE2"
                                  "E\xE2"
                                  "e",
                                  CharMode::Ansel),
              "");
}

TEST(Casing, ComparesTextsAsTheyAreShown) {
    const std::string e = "\xC3\xA9", E = "\xC3\x89";  // é and É as typed
    struct Case {
        std::string text;
        const char* characterSet;
    };
    // Jos\u00e9 in each encoding: every form is found by a typed é.
    const Case joses[] = {
        {"Jos\xC3\xA9", "ANSEL"},
        {"Jos\xE2"
         "e",
         "ANSEL"},
        {"Jos\xE9", "ANSI"},
        {"Jos\xE9", ""},
        {"Jos\x82", "IBMPC"},
    };
    for (const Case& c : joses) {
        EXPECT_TRUE(containsText(c.text, e, c.characterSet, true)) << c.text;
        EXPECT_TRUE(containsText(c.text, "JOS" + E, c.characterSet, true)) << c.text;
        EXPECT_TRUE(containsText(c.text, "Jos" + e, c.characterSet, false)) << c.text;
        EXPECT_FALSE(containsText(c.text, E, c.characterSet, false)) << c.text;
        EXPECT_TRUE(containsText(c.text, "", c.characterSet, false));
        EXPECT_EQ(compareIgnoreCase(c.text, "JOS" + E, c.characterSet), 0) << c.text;
    }
    // A typed word in the file's own code page is decoded the same way.
    EXPECT_TRUE(
        containsText("Jos\xE2"
                     "e",
                     "\xE2"
                     "E",
                     "ANSEL", true));
    EXPECT_FALSE(containsText("Jose", e, "ANSEL", true));
    EXPECT_EQ(comparisonForm("M\xE8ULLER", "ANSEL", true), "m\xC3\xBCller");
    EXPECT_EQ(comparisonForm("M\xE8ULLER", "ANSEL", false), "M\xC3\x9CLLER");
    EXPECT_LT(compareIgnoreCase("\xC9mile", "\xE9MILY", "ANSI"), 0);
}

}  // namespace
