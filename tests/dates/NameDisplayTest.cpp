// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "dates/NameDisplay.h"

using namespace tovel;

namespace {

// The surname part runs from the first slash, and its last character is taken as the closing mark
// whatever it is: "Jo /ÅsÉ" in style 1 shows "Jo Ås".
struct NameCase {
    std::string name;
    // The flags add up: 1 surname, 2 first name, 4 second name, 8 first initial, 16 second
    // initial, 32 all given names. Styles 1, 3 and 5 write the surname as stored, as stored with
    // slashes, and with only its first letter capital; 2 is all capitals, and 4 and 6 are styles 2
    // and 5 with slashes. Position 1 puts the surname after the given names.
    int32_t flags, style, posn;
    std::string shown;
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << '"' << c.name << "\" flags " << c.flags << " style " << c.style << " posn " << c.posn;
}

class NameDisplayTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameDisplayTest, Shows) {
    const NameCase& c = GetParam();
    EXPECT_EQ(nameDisplay(c.name, c.flags, c.style, c.posn), c.shown)
        << '"' << c.name << "\" flags " << c.flags << " style " << c.style << " posn " << c.posn;
}

const std::string kJws = "John William /Smith/";

// 33 is 32 + 1, all given names and the surname: style 2 makes SMITH, and position 2 puts it first
// with a comma. 25 is 16 + 8 + 1, both initials and the surname, giving "SMITH, J. W.". Without
// bit 1 the style has no effect. With the surname alone in position 1 the joining blank stays in
// front, as in " SMITH".
INSTANTIATE_TEST_SUITE_P(
    WorkedResults, NameDisplayTest,
    ::testing::Values(NameCase{kJws, 33, 2, 2, "SMITH, John William"}, NameCase{kJws, 33, 1, 1, "John William Smith"},
                      NameCase{kJws, 3, 2, 2, "SMITH, John"}, NameCase{kJws, 3, 3, 1, "John /Smith/"},
                      NameCase{kJws, 1 + 8 + 16, 5, 1, "J. W. Smith"}, NameCase{kJws, 6, 1, 1, "John William"},
                      NameCase{kJws, 6, 4, 2, "John William"}, NameCase{kJws, 1, 2, 2, "SMITH"},
                      NameCase{kJws, 1, 2, 1, " SMITH"}, NameCase{kJws, 25, 2, 2, "SMITH, J. W."},
                      NameCase{kJws, 7, 2, 2, "SMITH, John William"}));

// Style 5 lowers everything after the first letter, so McDONALD loses its inner capital and
// becomes Mcdonald. Numbers outside 1 to 6 act as style 3 and keep the stored letters and slashes.
INSTANTIATE_TEST_SUITE_P(SurnameStyles, NameDisplayTest,
                         ::testing::Values(NameCase{"John /McDONALD/", 3, 1, 1, "John McDONALD"},
                                           NameCase{"John /McDONALD/", 3, 2, 1, "John MCDONALD"},
                                           NameCase{"John /McDONALD/", 3, 3, 1, "John /McDONALD/"},
                                           NameCase{"John /McDONALD/", 3, 4, 1, "John /MCDONALD/"},
                                           NameCase{"John /McDONALD/", 3, 5, 1, "John Mcdonald"},
                                           NameCase{"John /McDONALD/", 3, 6, 1, "John /Mcdonald/"},
                                           NameCase{"John /McDONALD/", 3, 0, 1, "John /McDONALD/"},
                                           NameCase{"John /McDONALD/", 3, 7, 2, "/McDONALD/, John"},
                                           // Any position but 1 puts the surname first.
                                           NameCase{"John /Smith/", 3, 1, 0, "Smith, John"},
                                           NameCase{"John /Smith/", 3, 1, -3, "Smith, John"}));

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, NameDisplayTest,
    ::testing::Values(
        NameCase{"", 33, 2, 2, "?"}, NameCase{"", 0, 1, 1, "?"}, NameCase{"   ", 3, 2, 2, "?"},
        NameCase{kJws, 0, 2, 2, ""}, NameCase{kJws, 32, 2, 2, "John William"}, NameCase{"John/Smith/", 2, 2, 2, "John"},
        NameCase{"John/Smith/", 6, 2, 2, "John"}, NameCase{"John/Smith/", 16 + 8, 2, 2, "J."},
        NameCase{"John  William /Smith/", 6, 2, 2, "John"}, NameCase{"John  William /Smith/", 7, 2, 1, "John SMITH"},
        NameCase{"John  William /Smith/", 24, 2, 2, "J."},
        // Only a blank after it makes a second name.
        NameCase{"John William", 6, 2, 2, "John"}, NameCase{"John William", 24, 2, 2, "J."},
        NameCase{"John William Henry", 6, 2, 2, "John William"},
        // The second name without the first starts with the joining blank.
        NameCase{kJws, 4, 2, 2, " William"}, NameCase{kJws, 16, 2, 2, " W."},
        // Flag precedence.
        NameCase{kJws, 2 + 8, 2, 2, "John"}, NameCase{kJws, 4 + 16 + 8, 2, 2, "J. William"},
        NameCase{kJws, 32 + 8 + 16, 2, 2, "John William"}, NameCase{"John /Smith/ Jr", 3, 1, 1, "John Smith Jr"},
        NameCase{"John /Smith/ Jr", 3, 3, 1, "John /Smith/ Jr"},
        NameCase{"Anthony John /Soprano/ Jr.", 33, 2, 2, "SOPRANO, Anthony John Jr."},
        NameCase{"Anthony John /Soprano/ Jr.", 33, 1, 1, "Anthony John Soprano Jr."},
        NameCase{"William Jefferson /Blythe/  II ", 7, 4, 2, "/BLYTHE/, William Jefferson II"},
        NameCase{"Richard /Walley/ , JP", 3, 2, 2, "WALLEY, Richard, JP"}, NameCase{"Ann /Lee/ Jr", 6, 2, 2, "Ann"},
        // No surname (none written, or blanks between the slashes): the given
        // names alone in every style and position, no comma or slash for it.
        NameCase{"John", 3, 1, 2, "John"}, NameCase{"John", 3, 2, 2, "John"}, NameCase{"John", 3, 3, 2, "John"},
        NameCase{"John", 3, 4, 2, "John"}, NameCase{"John", 3, 5, 2, "John"}, NameCase{"John", 3, 6, 2, "John"},
        NameCase{"John", 3, 2, 1, "John"}, NameCase{"John /", 3, 2, 2, "John"}, NameCase{"John /", 3, 6, 2, "John"},
        NameCase{"John /", 3, 3, 1, "John"},
        NameCase{"Albert Augustus Charles //", 33, 2, 2, "Albert Augustus Charles"},
        NameCase{"Albert Augustus Charles //", 33, 4, 1, "Albert Augustus Charles"},
        NameCase{"Albert Augustus Charles / /", 19, 6, 2, "Albert A."}, NameCase{"Sceaf", 33, 3, 2, "Sceaf"},
        NameCase{"Albert // Jr", 33, 2, 2, "Albert Jr"}, NameCase{"Sceaf", 1, 2, 2, ""},
        // A called name in brackets or quotes keeps them round its initial.
        NameCase{"Albert (Bertie) /Wettin/", 19, 2, 2, "WETTIN, Albert (B.)"},
        NameCase{"Albert \"Bertie\" /Wettin/", 18, 2, 2, "Albert \"B.\""},
        NameCase{"(Bertie) Albert /Wettin/", 25, 1, 1, "(B.) A. Wettin"},
        NameCase{"John ( /Smith/", 18, 1, 1, "John (."}, NameCase{"/Smith/", 33, 2, 2, "SMITH"},
        NameCase{"/Smith/", 33, 2, 1, " SMITH"}, NameCase{"/S/", 3, 6, 1, " /S/"}, NameCase{"//", 3, 5, 2, ""},
        NameCase{"//", 3, 5, 1, ""},
        // The stored name is trimmed first.
        NameCase{"  John /Smith/  ", 3, 2, 2, "SMITH, John"}));

// Names with letters beyond ASCII: whole characters are cut and cased.
INSTANTIATE_TEST_SUITE_P(Utf8Names, NameDisplayTest,
                         ::testing::Values(NameCase{"Hans /Müller/", 3, 2, 2, "MÜLLER, Hans"},
                                           NameCase{"Émile Zoë /Ørsted/", 25, 2, 1, "É. Z. ØRSTED"},
                                           NameCase{"Émile /Łukasz/", 3, 5, 1, "Émile Łukasz"},
                                           NameCase{"Ivan /ПЕТРОВ/", 3, 5, 1, "Ivan Петров"},
                                           NameCase{"Ivan /ПЕТРОВ/", 3, 6, 1, "Ivan /Петров/"},
                                           NameCase{"Ivan /петров/", 3, 4, 1, "Ivan /ПЕТРОВ/"},
                                           NameCase{"Nikos /Παπαδόπουλος/", 3, 2, 1, "Nikos ΠΑΠΑΔΌΠΟΥΛΟΣ"},
                                           // A letter whose capital is two letters stays as it is.
                                           NameCase{"Karl /Strauß/", 3, 2, 1, "Karl STRAUß"},
                                           // The surname's closing character may itself be several bytes.
                                           NameCase{"Jo /ÅsÉ", 3, 1, 1, "Jo Ås"}, NameCase{"Jo /é", 3, 2, 1, "Jo"},
                                           // A decomposed accent is two characters: the base letter is the initial.
                                           NameCase{"E\xCC\x81mile /Smith/", 9, 2, 1, "E. SMITH"},
                                           // Not UTF-8 (Windows-1252 bytes): byte by byte, ASCII casing only.
                                           NameCase{"Hans /M\xFCller/", 3, 2, 2, "M\xFCLLER, Hans"},
                                           NameCase{"\xC9mile /Dupont/", 9, 2, 1, "\xC9. DUPONT"},
                                           NameCase{"\xC3\xA9mile /Dupont\xFF/", 9, 2, 1, "\xC3. DUPONT\xFF"}));

// With the file's character set, a name that is not UTF-8 is cased in its own
// code page, and an ANSEL letter keeps the diacritics written before it.
TEST(NameDisplay, CasesInTheFilesCodePage) {
    struct Case {
        std::string name;
        // The name of the character set in the form a file's header gives it; several spellings of
        // one code page are accepted, such as IBMPC and IBM-PC.
        const char* characterSet;
        int32_t flags, style;
        std::string shown;
    };
    // Capitals need a table for each code page, not a fixed distance: in Windows-1252 \xFC becomes
    // \xDC but \xFF becomes \x9F, and in code page 437 \x81 becomes \x9A. In ANSEL the diacritic
    // comes before its letter, so \xE8u becomes \xE8U with the mark untouched, and an initial has
    // to take the marks along with the letter.
    const Case cases[] = {
        {"Jos\xE9 /M\xFCller/", "ANSI", 33, 2, "M\xDCLLER, Jos\xE9"},
        {"Jos\xE9 /M\xFCller/", "WINDOWS-1252", 33, 4, "/M\xDCLLER/, Jos\xE9"},
        {"Jos\xE9 /\xDC"
         "BER/",
         "", 33, 5,
         "\xDC"
         "ber, Jos\xE9"},
        {"Jos\xE9 /\xFC"
         "BER/",
         "CP1252", 33, 6,
         "/\xDC"
         "ber/, Jos\xE9"},
        {"\xC9mile /\x9A\x9Cr\xFF/", "ANSI", 9, 2, "\x8A\x8CR\x9F, \xC9."},
        {"Jos\x82 /M\x81ller/", "IBMPC", 33, 2, "M\x9ALLER, Jos\x82"},
        {"Jos\x82 /\x90"
         "COLE/",
         "IBM-PC", 33, 5,
         "\x90"
         "cole, Jos\x82"},
        {"Jos\xE2"
         "e /M\xE8uller/",
         "ANSEL", 33, 2,
         "M\xE8ULLER, Jos\xE2"
         "e"},
        {"S\xB2ren /M\xB2ller/", "ANSEL", 33, 2, "M\xA2LLER, S\xB2ren"},
        {"S\xB2ren /\xA2STER/", "ANSEL", 33, 5, "\xA2ster, S\xB2ren"},
        // An ANSEL initial is the letter with its diacritics.
        {"\xE2"
         "Emile \xE8\xE2Uta /X/",
         "ANSEL", 25, 2,
         "X, \xE2"
         "E. \xE8\xE2U."},
        // UTF-8 stays UTF-8 whatever the header says.
        {"Hans /M\xC3\xBCller/", "ANSEL", 3, 2, "M\xC3\x9CLLER, Hans"},
    };
    // The position is fixed at 2, so a surname that is shown comes first. The call after the loop
    // leaves the character set out, and \xFC stays small there, where the first case turns it into
    // \xDC.
    for (const Case& c : cases)
        EXPECT_EQ(nameDisplay(c.name, c.flags, c.style, 2, c.characterSet), c.shown) << c.name << " " << c.characterSet;
    // Without the character set: ASCII letters only.
    EXPECT_EQ(nameDisplay("Hans /M\xFCller/", 3, 2, 2), "M\xFCLLER, Hans");
}

}  // namespace
