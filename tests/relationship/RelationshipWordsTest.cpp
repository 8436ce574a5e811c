// SPDX-License-Identifier: GPL-3.0-or-later
// The relationship answer in German and French: each kind of answer, told
// by its language's own phrase rules.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "RelationshipFamily.h"
#include "TempGedcom.h"
#include "relationship/Relationship.h"
#include "session/Tovel1.h"

using namespace tovel;
using tovel::test::loadText;

namespace {

// The answer for a and b in each language, before its closing note.
struct LangCase {
    // The numbers are those of the INDI records, not positions in the store, so they go through
    // lookupInd first. Their order counts: the first sentence of an answer says what a is to b
    // and, for siblings, uncles and cousins, names the ancestors they share; the second sentence
    // turns the pair round without naming them again.
    int a, b;
    // Paragraphs are parted by a blank line, so a further line of blood ("ist auch") comes as a
    // third paragraph after the two sentences. The umlauts stand as plain letters, which makes the
    // expected text UTF-8 as long as the source is compiled as UTF-8.
    const char* de;
    // French shortens "de" before a vowel but not before the H of these names: "d'Ann Hale" and
    // "d'Uli Hale", yet "de Hal Stone".
    const char* fr;
    // Chooses the closing note and nothing else; the sentences are written out in de and fr. The
    // spouses 12 and 31 leave it false, because their answer closes with the blood note, and so do
    // the same person and the answer that finds no relationship.
    bool byMarriage = false;
};

// Runs a table of pairs against one family. A new kind of answer needs just a new row: two numbers
// and the text in both languages. The closing notes are added here, so a change in their wording
// is made in one place.
void expectInBoth(const std::string& gedcom, std::initializer_list<LangCase> cases) {
    // One state serves the whole table, and each call has its own, so the numbers of two families
    // can't meet: 4 is Hal Stone in one and Dora Ash in the other.
    Tovel1 state;
    loadText(state.store, gedcom);
    for (const LangCase& c : cases) {
        // The lookup has to follow the load, since the loaded records are what it searches. The
        // local a and b are store indexes, while c.a and c.b stay the numbers of the file, which
        // the failure messages print.
        const int32_t a = state.store.lookupInd(c.a), b = state.store.lookupInd(c.b);
        // The note follows whatever the row says: for {13, 13} the full text is "Tom Hale ist Tom
        // Hale", a blank line, then the blood note. The text has to become a std::string before
        // the +, because two char pointers can't be added.
        const std::string de =
            std::string(c.de) + (c.byMarriage ? "\n\n(Verwandtschaft durch Heirat)" : "\n\n(Nur Blutsverwandtschaft)");
        const std::string fr =
            std::string(c.fr) + (c.byMarriage ? "\n\n(Parenté par alliance)" : "\n\n(Parenté par le sang uniquement)");
        // The "\n" handed in is the line break the expected texts are written with, so the two
        // have to change together. The message gives the numbers because the names don't tell the
        // rows apart: many people here are called Tom Hale or Ann Hale.
        EXPECT_EQ(relationshipText(state.store, a, b, "\n", "de"), de) << c.a << " and " << c.b;
        // A failed EXPECT doesn't stop the loop, so one run shows the wrong rows of both languages
        // together.
        EXPECT_EQ(relationshipText(state.store, a, b, "\n", "fr"), fr) << c.a << " and " << c.b;
    }
}

// People by number (see RelationshipFamily.h).
TEST(RelationshipInLanguage, BloodLines) {
    expectInBoth(
        test::relationshipFamily(),
        {
            // Father and son.
            {11, 12, "Tom Hale ist der Vater von Tom Hale\n\nTom Hale ist der Sohn von Tom Hale",
             "Tom Hale est le père de Tom Hale\n\nTom Hale est le fils de Tom Hale"},
            // A mother, and the line through her parents after it.
            {31, 9,
             "Ann Hale ist die Mutter von Tom Hale\n\nTom Hale ist der Sohn von Ann Hale\n\nAnn Hale ist auch die "
             "Großtante von Tom Hale (über Adam Hale und Eve Hale)",
             "Ann Hale est la mère de Tom Hale\n\nTom Hale est le fils d'Ann Hale\n\nAnn Hale est aussi la grand-tante "
             "de Tom Hale (par Adam Hale et Eve Hale)"},
            // A child of unknown sex takes the neutral word.
            {5, 8, "Max Hale ist der Vater von Uma Hale\n\nUma Hale ist das Kind von Max Hale",
             "Max Hale est le père d'Uma Hale\n\nUma Hale est l'enfant de Max Hale"},
            // Direct lines of two to six generations; beyond three "Ur" or "arrière" the count.
            {1, 12, "Adam Hale ist der Großvater von Tom Hale\n\nTom Hale ist der Enkel von Adam Hale",
             "Adam Hale est le grand-père de Tom Hale\n\nTom Hale est le petit-fils d'Adam Hale"},
            {2, 8, "Eve Hale ist die Großmutter von Uma Hale\n\nUma Hale ist das Enkelkind von Eve Hale",
             "Eve Hale est la grand-mère d'Uma Hale\n\nUma Hale est le petit-enfant d'Eve Hale"},
            {1, 33, "Adam Hale ist der Urgroßvater von Ann Hale\n\nAnn Hale ist die Urenkelin von Adam Hale",
             "Adam Hale est l'arrière-grand-père d'Ann Hale\n\nAnn Hale est l'arrière-petite-fille d'Adam Hale"},
            {2, 14, "Eve Hale ist die Ururgroßmutter von Tom Hale\n\nTom Hale ist der Ururenkel von Eve Hale",
             "Eve Hale est l'arrière-arrière-grand-mère de Tom Hale\n\nTom Hale est l'arrière-arrière-petit-fils d'Eve "
             "Hale"},
            {15, 1, "Tom Hale ist der Urururenkel von Adam Hale\n\nAdam Hale ist der Urururgroßvater von Tom Hale",
             "Tom Hale est l'arrière-arrière-arrière-petit-fils d'Adam Hale\n\nAdam Hale est "
             "l'arrière-arrière-arrière-grand-père de Tom Hale"},
            {1, 16, "Adam Hale ist der Ur(4)großvater von Tom Hale\n\nTom Hale ist der Ur(4)enkel von Adam Hale",
             "Adam Hale est l'arrière(4)-grand-père de Tom Hale\n\nTom Hale est l'arrière(4)-petit-fils d'Adam Hale"},
            // Siblings, of unknown sex, half.
            {11, 31,
             "Tom Hale ist der Bruder von Ann Hale (über Adam Hale und Eve Hale)\n\nAnn Hale ist die Schwester von Tom "
             "Hale",
             "Tom Hale est le frère d'Ann Hale (par Adam Hale et Eve Hale)\n\nAnn Hale est la sœur de Tom Hale"},
            {11, 6,
             "Tom Hale ist der Bruder von Uli Hale (über Adam Hale und Eve Hale)\n\nUli Hale ist das Geschwister von "
             "Tom Hale",
             "Tom Hale est le frère d'Uli Hale (par Adam Hale et Eve Hale)\n\nUli Hale est le frère ou la sœur de Tom "
             "Hale"},
            {4, 31,
             "Hal Stone ist der Halbbruder von Ann Hale (über Eve Hale)\n\nAnn Hale ist die Halbschwester von Hal "
             "Stone",
             "Hal Stone est le demi-frère d'Ann Hale (par Eve Hale)\n\nAnn Hale est la demi-sœur de Hal Stone"},
            // Uncle and niece, the neutral words, the grand forms, half.
            {11, 32,
             "Tom Hale ist der Onkel von Ann Hale (über Adam Hale und Eve Hale)\n\nAnn Hale ist die Nichte von Tom "
             "Hale",
             "Tom Hale est l'oncle d'Ann Hale (par Adam Hale et Eve Hale)\n\nAnn Hale est la nièce de Tom Hale"},
            {31, 8,
             "Ann Hale ist die Tante von Uma Hale (über Adam Hale und Eve Hale)\n\nUma Hale ist der Neffe oder die "
             "Nichte von Ann Hale",
             "Ann Hale est la tante d'Uma Hale (par Adam Hale et Eve Hale)\n\nUma Hale est le neveu ou la nièce d'Ann "
             "Hale"},
            {6, 12,
             "Uli Hale ist der Onkel oder die Tante von Tom Hale (über Adam Hale und Eve Hale)\n\nTom Hale ist der "
             "Neffe von Uli Hale",
             "Uli Hale est l'oncle ou la tante de Tom Hale (par Adam Hale et Eve Hale)\n\nTom Hale est le neveu d'Uli "
             "Hale"},
            {11, 33,
             "Tom Hale ist der Großonkel von Ann Hale (über Adam Hale und Eve Hale)\n\nAnn Hale ist die Großnichte von "
             "Tom Hale",
             "Tom Hale est le grand-oncle d'Ann Hale (par Adam Hale et Eve Hale)\n\nAnn Hale est la petite-nièce de "
             "Tom Hale"},
            {31, 13,
             "Ann Hale ist die Großtante von Tom Hale (über Adam Hale und Eve Hale)\n\nTom Hale ist der Großneffe von "
             "Ann Hale",
             "Ann Hale est la grand-tante de Tom Hale (par Adam Hale et Eve Hale)\n\nTom Hale est le petit-neveu d'Ann "
             "Hale"},
            {11, 35,
             "Tom Hale ist der Ururgroßonkel von Ann Hale (über Adam Hale und Eve Hale)\n\nAnn Hale ist die "
             "Ururgroßnichte von Tom Hale",
             "Tom Hale est l'arrière-arrière-grand-oncle d'Ann Hale (par Adam Hale et Eve Hale)\n\nAnn Hale est "
             "l'arrière-arrière-petite-nièce de Tom Hale"},
            {4, 9,
             "Hal Stone ist der Halbonkel von Tom Hale (über Eve Hale)\n\nTom Hale ist der Halbneffe von Hal "
             "Stone\n\nHal Stone ist auch der Halb-Großonkel von Tom Hale (über Eve Hale)",
             "Hal Stone est le demi-oncle de Tom Hale (par Eve Hale)\n\nTom Hale est le demi-neveu de Hal Stone\n\nHal "
             "Stone est aussi le demi-grand-oncle de Tom Hale (par Eve Hale)"},
            // Cousins of degrees 1 to 3, removed 0 to 2, either way round; one of unknown sex.
            {12, 32,
             "Tom Hale ist der Cousin 1. Grades von Ann Hale (über Adam Hale und Eve Hale)\n\nAnn Hale ist die Cousine "
             "1. Grades von Tom Hale",
             "Tom Hale est le cousin germain d'Ann Hale (par Adam Hale et Eve Hale)\n\nAnn Hale est la cousine "
             "germaine de Tom Hale"},
            {12, 33,
             "Tom Hale ist der um eine Generation versetzte Cousin 1. Grades von Ann Hale (über Adam Hale und Eve "
             "Hale)\n\nAnn Hale ist die um eine Generation versetzte Cousine 1. Grades von Tom Hale",
             "Tom Hale est le cousin germain avec une génération d'écart d'Ann Hale (par Adam Hale et Eve Hale)\n\nAnn "
             "Hale est la cousine germaine avec une génération d'écart de Tom Hale"},
            {34, 12,
             "Ann Hale ist die um zwei Generationen versetzte Cousine 1. Grades von Tom Hale (über Adam Hale und Eve "
             "Hale)\n\nTom Hale ist der um zwei Generationen versetzte Cousin 1. Grades von Ann Hale",
             "Ann Hale est la cousine germaine avec deux générations d'écart de Tom Hale (par Adam Hale et Eve "
             "Hale)\n\nTom Hale est le cousin germain avec deux générations d'écart d'Ann Hale"},
            {13, 33,
             "Tom Hale ist der Cousin 2. Grades von Ann Hale (über Adam Hale und Eve Hale)\n\nAnn Hale ist die Cousine "
             "2. Grades von Tom Hale",
             "Tom Hale est le cousin issu de germain d'Ann Hale (par Adam Hale et Eve Hale)\n\nAnn Hale est la cousine "
             "issue de germain de Tom Hale"},
            {13, 34,
             "Tom Hale ist der um eine Generation versetzte Cousin 2. Grades von Ann Hale (über Adam Hale und Eve "
             "Hale)\n\nAnn Hale ist die um eine Generation versetzte Cousine 2. Grades von Tom Hale",
             "Tom Hale est le cousin issu de germain avec une génération d'écart d'Ann Hale (par Adam Hale et Eve "
             "Hale)\n\nAnn Hale est la cousine issue de germain avec une génération d'écart de Tom Hale"},
            {14, 34,
             "Tom Hale ist der Cousin 3. Grades von Ann Hale (über Adam Hale und Eve Hale)\n\nAnn Hale ist die Cousine "
             "3. Grades von Tom Hale",
             "Tom Hale est le cousin au 3e degré d'Ann Hale (par Adam Hale et Eve Hale)\n\nAnn Hale est la cousine au "
             "3e degré de Tom Hale"},
            {14, 36,
             "Tom Hale ist der um zwei Generationen versetzte Cousin 3. Grades von Ann Hale (über Adam Hale und Eve "
             "Hale)\n\nAnn Hale ist die um zwei Generationen versetzte Cousine 3. Grades von Tom Hale",
             "Tom Hale est le cousin au 3e degré avec deux générations d'écart d'Ann Hale (par Adam Hale et Eve "
             "Hale)\n\nAnn Hale est la cousine au 3e degré avec deux générations d'écart de Tom Hale"},
            {8, 12,
             "Uma Hale ist der Cousin 1. Grades oder die Cousine 1. Grades von Tom Hale (über Adam Hale und Eve "
             "Hale)\n\nTom Hale ist der Cousin 1. Grades von Uma Hale",
             "Uma Hale est le cousin germain ou la cousine germaine de Tom Hale (par Adam Hale et Eve Hale)\n\nTom "
             "Hale est le cousin germain d'Uma Hale"},
            // Spouses, a man recorded as "m" too; the same person; nobody in common.
            {12, 31, "Tom Hale ist der Ehemann von Ann Hale\n\nAnn Hale ist die Ehefrau von Tom Hale",
             "Tom Hale est l'époux d'Ann Hale\n\nAnn Hale est l'épouse de Tom Hale"},
            {50, 51, "Ned Frost ist der Ehemann von Mia Frost\n\nMia Frost ist der Ehemann von Ned Frost",
             "Ned Frost est l'époux de Mia Frost\n\nMia Frost est l'époux de Ned Frost"},
            {13, 13, "Tom Hale ist Tom Hale", "Tom Hale est Tom Hale"},
            {54, 11, "Keine Verwandtschaft gefunden", "Aucune parenté trouvée"},
        });
}

// Pairs asked both ways round, such as {1, 6} and {6, 1} or {4, 13} and {13, 4}, must give the
// same two sentences in swapped order, so the words for a person may not depend on who is named
// first.
TEST(RelationshipInLanguage, ByMarriageAndFurtherLines) {
    // The rows marked true cross a marriage; the last two are by blood and leave the flag off.
    // French has one word for two relations and adds the sense in brackets: Abe is "beau-père
    // (père du conjoint)" to Fay, Carl "beau-père (époux d'un parent)" to Kim. 28 and 29 share two
    // couples of grandparents, Pa and Ma P and Pb and Mb Q, so the same cousinship is told twice,
    // the second time with "auch" or "aussi" and its own couple.
    expectInBoth(
        test::inLawFamily(),
        {
            // In-laws, one of unknown sex.
            {6, 4, "Fay Fir ist die Schwägerin von Dora Ash\n\nDora Ash ist die Schwägerin von Fay Fir",
             "Fay Fir est la belle-sœur de Dora Ash\n\nDora Ash est la belle-sœur de Fay Fir", true},
            {5, 6, "Ed Ash ist der Schwager oder die Schwägerin von Fay Fir\n\nFay Fir ist die Schwägerin von Ed Ash",
             "Ed Ash est le beau-frère ou la belle-sœur de Fay Fir\n\nFay Fir est la belle-sœur d'Ed Ash", true},
            {6, 1, "Fay Fir ist die Schwiegertochter von Abe Ash\n\nAbe Ash ist der Schwiegervater von Fay Fir",
             "Fay Fir est la belle-fille (épouse de l'enfant) d'Abe Ash\n\nAbe Ash est le beau-père (père du conjoint) "
             "de Fay Fir",
             true},
            {1, 6, "Abe Ash ist der Schwiegervater von Fay Fir\n\nFay Fir ist die Schwiegertochter von Abe Ash",
             "Abe Ash est le beau-père (père du conjoint) de Fay Fir\n\nFay Fir est la belle-fille (épouse de "
             "l'enfant) d'Abe Ash",
             true},
            // Step, which French tells apart from in-law.
            {3, 11, "Carl Ash ist der Stiefvater von Kim Fir\n\nKim Fir ist der Stiefsohn von Carl Ash",
             "Carl Ash est le beau-père (époux d'un parent) de Kim Fir\n\nKim Fir est le beau-fils (fils du conjoint) "
             "de Carl Ash",
             true},
            // A blood relative's spouse, a spouse's blood relative: the genitive, "du" and "de l'".
            {13, 4,
             "Nia Yew ist die Ehefrau des Neffen von Dora Ash\n\nDora Ash ist die Tante des Ehemannes von Nia Yew",
             "Nia Yew est l'épouse du neveu de Dora Ash\n\nDora Ash est la tante de l'époux de Nia Yew", true},
            {4, 13,
             "Dora Ash ist die Tante des Ehemannes von Nia Yew\n\nNia Yew ist die Ehefrau des Neffen von Dora Ash",
             "Dora Ash est la tante de l'époux de Nia Yew\n\nNia Yew est l'épouse du neveu de Dora Ash", true},
            // Half by blood, and a further line of blood.
            {10, 7, "Jo Ash ist die Halbtante von Gil Ash (über Abe Ash)\n\nGil Ash ist der Halbneffe von Jo Ash",
             "Jo Ash est la demi-tante de Gil Ash (par Abe Ash)\n\nGil Ash est le demi-neveu de Jo Ash"},
            {28, 29,
             "Ek P ist der Cousin 1. Grades von Fi P (über Pa P und Ma P)\n\nFi P ist die Cousine 1. Grades von Ek "
             "P\n\nEk P ist auch der Cousin 1. Grades von Fi P (über Pb Q und Mb Q)",
             "Ek P est le cousin germain de Fi P (par Pa P et Ma P)\n\nFi P est la cousine germaine d'Ek P\n\nEk P est "
             "aussi le cousin germain de Fi P (par Pb Q et Mb Q)"},
        });
}

// A file in Windows-1252: the names come into a German or French answer as
// UTF-8, as its words are, so that the whole text reads in one encoding;
// the English answer keeps the file's bytes. Any other code is English.
TEST(RelationshipInLanguage, NamesInTheWordsEncoding) {
    Tovel1 state;
    // In Windows-1252 EB is ë, FC is ü and C9 is É, one byte each. A hex escape takes in as many
    // hex digits as follow it; these end where they should because a space, an h or an m comes
    // next. A name with a letter from a to f after the escape would need the string split there.
    // Mother and son are linked from both sides, FAMS with WIFE and FAMC with CHIL.
    loadText(state.store,
             "0 HEAD\r\n1 CHAR ANSI\r\n0 @I1@ INDI\r\n1 NAME Zo\xEB /Br\xFChl/\r\n1 SEX F\r\n1 FAMS @F1@\r\n"
             "0 @I2@ INDI\r\n1 NAME \xC9mile /Br\xFChl/\r\n1 SEX M\r\n1 FAMC @F1@\r\n"
             "0 @F1@ FAM\r\n1 WIFE @I1@\r\n1 CHIL @I2@\r\n0 TRLR\r\n");
    // Nothing is loaded after this, so the two indexes serve the four answers below.
    const int32_t zoe = state.store.lookupInd(1), emile = state.store.lookupInd(2);
    // The ë has to come out as the two bytes C3 AB. The single byte EB of the file, set among
    // these words, would make the text invalid as UTF-8.
    EXPECT_EQ(relationshipText(state.store, zoe, emile, "\n", "de"),
              "Zoë Brühl ist die Mutter von Émile Brühl\n\nÉmile Brühl ist der Sohn von Zoë Brühl\n\n"
              "(Nur Blutsverwandtschaft)");
    // "d'Émile" shows that the shortening of "de" takes an accented capital for a vowel too,
    // although É is the byte C9 in the file and the two bytes C3 89 in the answer.
    EXPECT_EQ(relationshipText(state.store, zoe, emile, "\n", "fr"),
              "Zoë Brühl est la mère d'Émile Brühl\n\nÉmile Brühl est le fils de Zoë Brühl\n\n"
              "(Parenté par le sang uniquement)");
    // Written with the same escapes as the file. The English words are plain ASCII, which has the
    // same bytes in both encodings, so names left as they are don't clash with them.
    const std::string english =
        "Zo\xEB Br\xFChl is mother of \xC9mile Br\xFChl\n\n\xC9mile Br\xFChl is son of Zo\xEB Br\xFChl\n\n"
        "(Blood relations only)";
    EXPECT_EQ(relationshipText(state.store, zoe, emile, "\n", "en"), english);
    // Compared with the same string as "en": falling back has to leave the bytes of the names
    // alone as well as choose the English words.
    EXPECT_EQ(relationshipText(state.store, zoe, emile, "\n", "xx"), english);
}

// The chart's words for a line of descent follow the same rules.
TEST(RelationshipInLanguage, LineOfDescentWords) {
    Tovel1 state;
    loadText(state.store, test::relationshipFamily());
    // 13 and 34 are a pair from the blood table above, so the words can be checked against the
    // sentences there. This time the ancestors of each are gathered first, because
    // lineOfDescentWords takes a common line and not just two people.
    const AncestorList a = AncestorList::of(state.store, state.store.lookupInd(13));
    const AncestorList b = AncestorList::of(state.store, state.store.lookupInd(34));
    // The lists go in the same order here and in the calls below, since the words tell what a is
    // to b. The line is copied out of the temporary result, and at(0) is a checked access, so an
    // empty result fails here rather than being read past its end.
    const CommonAncestor line = commonAncestorLines(a, b, 1).at(0);
    // Without a language code the words are English. They come bare, with no names, no shared
    // ancestors and no closing note, unlike the answer of relationshipText.
    EXPECT_EQ(lineOfDescentWords(state.store, a, b, line), "2nd cousin once removed");
    // The German and French words bring their article with them, and both follow the sex of a, a
    // man here. With the pair turned round the blood table has "die" and "Cousine".
    EXPECT_EQ(lineOfDescentWords(state.store, a, b, line, "de"), "der um eine Generation versetzte Cousin 2. Grades");
    // French sets the removal after the noun and German before it, so the parts can't be joined in
    // one order for both languages.
    EXPECT_EQ(lineOfDescentWords(state.store, a, b, line, "fr"),
              "le cousin issu de germain avec une génération d'écart");
}

}  // namespace
