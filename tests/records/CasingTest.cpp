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
        {"M\xC3\xBCller", true},            // ü
        {"\xF0\x9F\x98\x80", true},         // a four-byte character
        {"\xF4\x8F\xBF\xBF", true},         // U+10FFFF
        {"M\xFCller", false},               // Windows-1252 ü
        {"\xC3", false},                    // cut short
        {"\xE2\x82", false},
        {"\xC0\x80", false},                // overlong NUL
        {"\xE0\x80\xAF", false},            // overlong "/"
        {"\xED\xA0\x80", false},            // a surrogate
        {"\xF4\x90\x80\x80", false},        // above U+10FFFF
        {"\x80", false},                    // a lone continuation byte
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
        {"m\xC3\xBCller", "M\xC3\x9CLLER"},                         // ü Ü
        {"\xC3\xA9mile", "\xC3\x89MILE"},                           // é É
        {"\xC3\xB8rsted", "\xC3\x98RSTED"},                         // ø Ø
        {"\xC5\x82ukasz", "\xC5\x81UKASZ"},                         // ł Ł
        {"\xCE\xB1\xCE\xB2\xCE\xB3", "\xCE\x91\xCE\x92\xCE\x93"},   // αβγ ΑΒΓ
        {"\xD0\xBF\xD0\xB5\xD1\x82", "\xD0\x9F\xD0\x95\xD0\xA2"},   // пет ПЕТ
        {"\xF0\x90\x90\xA8", "\xF0\x90\x90\x80"},                   // Deseret, four bytes each
        {"123 -/.", "123 -/."},
    };
    for (const Case& c : pairs) {
        EXPECT_EQ(upperCase(c.lower), c.upper) << c.lower;
        EXPECT_EQ(lowerCase(c.upper), c.lower) << c.upper;
    }
    // Letters whose other case is several letters, or that have none, stay.
    EXPECT_EQ(upperCase("stra\xC3\x9F" "e"), "STRA\xC3\x9F" "E");   // ß
    EXPECT_EQ(upperCase("\xEF\xAC\x81"), "\xEF\xAC\x81");          // the fi ligature
    EXPECT_EQ(lowerCase("\xE2\x82\xAC"), "\xE2\x82\xAC");          // €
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
    EXPECT_TRUE(equalsIgnoreCase("\xE2\x84\xAA", "k"));                      // Kelvin sign
    EXPECT_FALSE(equalsIgnoreCase("M\xFCller", "M\xDCller"));                // bytes: ASCII only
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
    EXPECT_EQ(find("\xE2\x84\xAA" "elvin M\xC3\x9CLLER", "m\xC3\xBCller"), 9u);
    EXPECT_EQ(find("\xE2\x84\xAA" "elvin", "KELVIN"), 0u);
    // A start inside a character moves on to the next one.
    EXPECT_EQ(find("\xC3\xA9\xC3\xA9", "\xC3\x89", 1), 2u);
    EXPECT_EQ(find("M\xFC" "LLER", "m\xFCller"), 0u);
    EXPECT_EQ(find("M\xDC" "LLER", "m\xFCller"), std::string_view::npos);
    EXPECT_EQ(find("ab", "abc"), std::string_view::npos);
}

}  // namespace
