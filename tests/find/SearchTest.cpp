// SPDX-License-Identifier: GPL-3.0-or-later
// The text search: words, search texts, comparison, limits, the result list
// and the opening of results.
#include "find/Search.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "records/Casing.h"
#include "records/InParts.h"

#include "../browser/BrowserTestSupport.h"
#include "FindTestSupport.h"

using namespace tovel;
using namespace tovel::test;

namespace {

// The words stand in entries from slot 1 on, so slot 0 is skipped and count is also the index of
// the last word.
std::vector<std::string> wordsOf(const std::string& text) {
    SearchWords w = splitFindText(text);
    return std::vector<std::string>(w.entries.begin() + 1, w.entries.begin() + 1 + w.count);
}

// Blanks at the ends are trimmed, but two blanks inside enclose an empty word that takes one of
// the four places: in "a b c  d" the fourth word is the empty one and "d" is lost. An empty text
// still gives one empty word, which is how an empty search comes to match every record.
TEST(SearchWords, SplitAtBlanks) {
    struct Case {
        std::string text;
        std::vector<std::string> words;
    } const cases[] = {
        {"", {""}},
        {"   ", {""}},
        {"  Smith  ", {"Smith"}},
        {"John Smith", {"John", "Smith"}},
        {"John  Smith", {"John", "", "Smith"}},
        {"a b c d", {"a", "b", "c", "d"}},
        {"a b c d e f", {"a", "b", "c", "d"}},
        {"a b c  d", {"a", "b", "c", ""}},
        {"a\tb", {"a\tb"}},  // only the blank separates
    };
    for (const auto& c : cases) EXPECT_EQ(wordsOf(c.text), c.words) << "[" << c.text << "]";
}

TEST(SearchText, EachKindFromTheStoredFields) {
    Tovel1 state;
    loadFamily(state);
    const RecordStore& s = state.store;
    // The text begins with the GEDCOM number, I7, although the record stands at index 1. The name
    // keeps its slashes, which lets a search ask for a whole surname.
    EXPECT_EQ(recordSearchText(s, RecordKind::Individual, 1),
              "I7 John William /Smith/ M Farmer 10 MAR 1850 York 9 MAR 1890 Leeds Born at sea");
    // An empty field still adds its blank, so the seven fields after the name leave seven blanks.
    EXPECT_EQ(recordSearchText(s, RecordKind::Individual, 3), "I9 Ann Eliza /Smith/       ");
    EXPECT_EQ(recordSearchText(s, RecordKind::Family, 1),
              "F3 John William /Smith/ Mary /Jones/ 1875 York Ann Eliza /Smith/");
    // The missing husband leaves his place empty, hence two blanks before Mary.
    EXPECT_EQ(recordSearchText(s, RecordKind::Family, 2), "F5  Mary /Jones/  ");
    EXPECT_EQ(recordSearchText(s, RecordKind::Source, 1), "S7 Parish register Clerk 1900 Kept at York");
    EXPECT_EQ(recordSearchText(s, RecordKind::Note, 1), "N12 First\r\nSecond");
    // Outside the store: the empty record.
    EXPECT_EQ(recordSearchText(s, RecordKind::Source, 9), "S0    ");
}

// Individuals numbered by position, each with the given name.
void people(Tovel1& state, std::initializer_list<const char*> names) {
    FindStoreBuilder b{state.store};
    int32_t n = 0;
    for (const char* name : names) b.person(++n, name);
}

// The search with letters compared as they are (folding off) unless fold is set.
MatchOptions options(CompareMode mode, bool fold) {
    MatchOptions o = matchOptions(mode);
    o.fold = fold;
    return o;
}

std::vector<int32_t> search(Tovel1& state, const std::string& text, CompareMode mode = CompareMode::Text,
                            bool fold = false) {
    runSearch(state, text, {true, false, false, false}, options(mode, fold));
    return entries(state.FoundIndividuals);
}

TEST(Search, WordsAndCase) {
    Tovel1 state;
    people(state, {"John William /Smith/", "Mary /SMITH/", "Smith /Johnson/", "Ann /Smithers/", "Tom /Brown/"});
    state.store.individuals.at(5).birthPlace = "Blacksmith Lane";
    // A word may sit inside a longer one and in any field: Tom is found through "Blacksmith Lane".
    EXPECT_EQ(search(state, "smith"), (std::vector<int32_t>{1, 2, 3, 4, 5}));
    // With the case matched, "SMITH" and the "smith" within "Blacksmith" drop out.
    EXPECT_EQ(search(state, "Smith", CompareMode::Binary), (std::vector<int32_t>{1, 3, 4}));
    // Both words, in any order and any fields.
    EXPECT_EQ(search(state, "John Smith"), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(search(state, "smith john"), (std::vector<int32_t>{1, 3}));
    // The slashes match the stored ones, so Smithers and the given name Smith are left out.
    EXPECT_EQ(search(state, "/smith/"), (std::vector<int32_t>{1, 2}));
    // Every word has to occur: Tom has "lane" and "brown" but no "x".
    EXPECT_EQ(search(state, "lane brown x"), (std::vector<int32_t>{}));
    // An empty word occurs everywhere; a fifth word is not looked at.
    EXPECT_EQ(search(state, "john  smith"), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(search(state, "x y z smith"), (std::vector<int32_t>{}));
    // The first four words all lie within "smith", and "nowhere" would rule everybody out if it
    // were read.
    EXPECT_EQ(search(state, "m i t smith nowhere"), (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(state.FoundTotal, 5);
}

TEST(Search, LettersBeyondAsciiAsTheUserSeesThem) {
    Tovel1 state;
    people(state, {"\xC3\x89mile /Zola/",  // Émile, UTF-8
                   "\xC3\xA9mile /Roux/",  // émile
                   "\xC9mile /Byte/",      // Émile in Windows-1252, the character set when none is named
                   "EMILE /Plain/"});
    const std::vector<int32_t> accented = {1, 2, 3};
    EXPECT_EQ(search(state, "\xC3\xA9MILE"), accented);
    EXPECT_EQ(search(state, "\xC3\x89mile", CompareMode::Binary), (std::vector<int32_t>{1, 3}));
    // A word that is not UTF-8 is read in the file's character set too.
    EXPECT_EQ(search(state, "\xE9mile"), accented);
    EXPECT_EQ(search(state, "\xC9mile", CompareMode::Binary), (std::vector<int32_t>{1, 3}));
    // Only the case is folded, not the accent, so a plain "e" does not find an accented one.
    EXPECT_EQ(search(state, "emile"), (std::vector<int32_t>{4}));
    // Letters beyond ASCII that fold onto ASCII ones: the long s, the Kelvin sign.
    Tovel1 more;
    people(more, {"\xC5\xBFmith /Long/", "Kate /Plain/"});
    EXPECT_EQ(search(more, "SMITH"), (std::vector<int32_t>{1}));
    // The literal is split because a hex escape takes in every hex digit that follows: joined up,
    // the "a" of "ate" would become part of the last escape.
    EXPECT_EQ(search(more,
                     "\xE2\x84\xAA"
                     "ate"),
              (std::vector<int32_t>{2}));
    EXPECT_EQ(search(more,
                     "\xE2\x84\xAA"
                     "ate",
                     CompareMode::Binary),
              (std::vector<int32_t>{}));
}

// The word is typed in UTF-8 while the store keeps the bytes of its file, so both must be brought
// to one form before they are compared. ANSEL is the hard case: it writes the two dots as a byte
// of their own in front of the U, and this pair has to match a single letter.
TEST(Search, LegacyCharacterSets) {
    struct Case {
        const char* characterSet;
        std::string stored;  // MÜLLER, Ü as the code page writes it
    } const cases[] = {
        {"ANSEL", "M\xE8ULLER"},
        {"IBMPC", "M\x9ALLER"},
        {"ANSI", "M\xDCLLER"},
    };
    for (const auto& c : cases) {
        Tovel1 state;
        state.store.CharacterSet = c.characterSet;
        people(state, {"Hans", "Otto"});
        state.store.individuals.at(2).name = c.stored;
        EXPECT_EQ(search(state, "m\xC3\xBCller"), (std::vector<int32_t>{2})) << c.characterSet;
        EXPECT_EQ(search(state, "M\xC3\x9C", CompareMode::Binary), (std::vector<int32_t>{2})) << c.characterSet;
        // The stored letter is a capital, so the small one must fail once the case is matched, in
        // each character set.
        EXPECT_EQ(search(state, "M\xC3\xBC", CompareMode::Binary), (std::vector<int32_t>{})) << c.characterSet;
    }
}

TEST(Search, TheNumberIsTheGedcomNumber) {
    Tovel1 state;
    FindStoreBuilder b{state.store};
    for (int32_t n : {1, 12, 120, 129, 13, 1200, 112}) b.person(n, "X");
    EXPECT_EQ(search(state, "I12"), (std::vector<int32_t>{2, 3, 4, 6}));
    EXPECT_EQ(search(state, "i12"), (std::vector<int32_t>{2, 3, 4, 6}));
    EXPECT_EQ(search(state, "i12", CompareMode::Binary), (std::vector<int32_t>{}));
}

TEST(Search, KindsInOrderAndTheLimitOf200) {
    Tovel1 state;
    FindStoreBuilder b{state.store};
    for (int32_t n = 1; n <= 201; ++n) b.person(n, "Ann /Smith/");
    b.family(1, 1, 2);
    state.store.addSource(4).title = "Smith papers";
    state.store.addNote(5).text = "about smith";
    runSearch(state, "smith", {true, true, true, true}, CompareMode::Text);
    EXPECT_EQ(state.FoundIndividuals.count, 200);
    EXPECT_EQ(state.FoundIndividuals.at(200), 200);
    EXPECT_EQ(entries(state.FoundFamilies), (std::vector<int32_t>{1}));
    EXPECT_EQ(entries(state.FoundSources), (std::vector<int32_t>{1}));
    EXPECT_EQ(entries(state.FoundNotes), (std::vector<int32_t>{1}));
    EXPECT_EQ(state.FoundTotal, 203);

    // Unchecked kinds are emptied; the empty text lists the first 200 records.
    runSearch(state, "", {false, false, true, false}, CompareMode::Binary);
    EXPECT_EQ(state.FoundIndividuals.count, 0);
    EXPECT_EQ(state.FoundNotes.count, 0);
    EXPECT_EQ(state.FoundSources.count, 1);
    EXPECT_EQ(state.FoundTotal, 1);
    runSearch(state, "", {true, true, false, false}, CompareMode::Text);
    EXPECT_EQ(state.FoundTotal, 201);
}

TEST(Results, CaptionsAndLines) {
    EXPECT_EQ(resultsCaption(0), "Results (no items found)");
    EXPECT_EQ(resultsCaption(1), "Results (1 item found)");
    EXPECT_EQ(resultsCaption(2), "Results (2 items found)");

    Tovel1 state;
    loadFamily(state);
    runSearch(state, "", {true, true, true, true}, CompareMode::Text);
    FindResults r = showResults(state);
    EXPECT_EQ(r.caption, "Results (7 items found)");
    EXPECT_EQ(r.texts(), (std::vector<std::string>{
                             "-------INDIVIDUALS-------", "I001. SMITH, John William", "I002. JONES, Mary",
                             "I003. SMITH, Ann Eliza", "-------FAMILIES-------",
                             "F1. SMITH, John William & JONES, Mary", "F2. ? & JONES, Mary", "-------SOURCES-------",
                             "S1. Parish register", "-------NOTES-------", "N1. First\r\nSecond"}));

    // The names follow the surname settings.
    state.settings.SurnameStyle = 1;
    state.settings.SurnamePosn = 1;
    runSearch(state, "Ann", {true, false, false, false}, CompareMode::Text);
    EXPECT_EQ(showResults(state).lines[1].text, "I003. Ann Eliza Smith");

    runSearch(state, "nobody", {true, true, true, true}, CompareMode::Text);
    r = showResults(state);
    EXPECT_EQ(r.caption, "Results (no items found)");
    EXPECT_EQ(r.texts(), (std::vector<std::string>{"-------NO RECORDS-------"}));
}

TEST(Results, IndexesPadToThreeDigitsOnlyForIndividuals) {
    Tovel1 state;
    FindStoreBuilder b{state.store};
    for (int32_t n = 1; n <= 1234; ++n) b.person(n, n == 1234 ? "Last /One/" : "x");
    for (int32_t n = 1; n <= 12; ++n) b.family(n, 1234, 0);
    runSearch(state, "One", {true, true, false, false}, CompareMode::Text);
    FindResults r = showResults(state);
    EXPECT_EQ(r.lines[1].text, "I1234. ONE, Last");
    EXPECT_EQ(r.lines.back().text, "F12. ONE, Last & ?");
    state.FoundIndividuals.entries[1] = 7;
    EXPECT_EQ(showResults(state).lines[1].text, "I007. x");
}

TEST(Results, NamesCaseInTheFilesCodePage) {
    struct Case {
        const char* characterSet;
        std::string stored;  // Jos\u00E9 /M\u00FCller/ as the code page writes it
        std::string shown;   // M\u00DCLLER, Jos\u00E9
    } const cases[] = {
        {"ANSI", "Jos\xE9 /M\xFCller/", "M\xDCLLER, Jos\xE9"},
        {"IBMPC", "Jos\x82 /M\x81ller/", "M\x9ALLER, Jos\x82"},
        {"UTF-8", "Jos\xC3\xA9 /M\xC3\xBCller/", "M\xC3\x9CLLER, Jos\xC3\xA9"},
    };
    for (const auto& c : cases) {
        Tovel1 state;
        state.store.CharacterSet = c.characterSet;
        FindStoreBuilder b{state.store};
        b.person(1, c.stored);
        b.family(1, 1, 1);
        runSearch(state, "", {true, true, false, false}, CompareMode::Text);
        EXPECT_EQ(showResults(state).texts(),
                  (std::vector<std::string>{"-------INDIVIDUALS-------", "I001. " + c.shown, "-------FAMILIES-------",
                                            "F1. " + c.shown + " & " + c.shown}))
            << c.characterSet;
    }
}

TEST(Results, APickedLineOpensItsEntry) {
    Tovel1 state;
    loadFamily(state);
    state.FoundIndividuals.count = 2;
    state.FoundIndividuals.entries = {0, 3, 1};
    state.FoundNotes.count = 2;
    state.FoundNotes.entries = {0, 1, 1};
    state.FoundNotes.entries[2] = 5;
    state.FoundTotal = 4;
    std::vector<ResultLine> lines = showResults(state).lines;
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[5], (ResultLine{"N5. ", RecordKind::Note, 2}));

    // The second note line is entry 2 of the notes; the request is the
    // browser's to take, nothing of it is in the shared state yet.
    state.BrowserLoaded = true;
    EXPECT_EQ(openResultLine(state, lines, 5), BrowserRequest::page(RecordKind::Note, 5, Opener::FindWindow));
    EXPECT_EQ(state.FoundPosition, 2);
    EXPECT_TRUE(state.BrowserLoaded);
    EXPECT_EQ(openResultLine(state, lines, 1), BrowserRequest::page(RecordKind::Individual, 3, Opener::FindWindow));
    EXPECT_EQ(state.FoundPosition, 1);

    // The line's record is what it carries, not what its text spells.
    lines[1].text = "-------";
    lines[2].text = "N2. ";
    EXPECT_EQ(openResultLine(state, lines, 2), BrowserRequest::page(RecordKind::Individual, 1, Opener::FindWindow));

    // Headers and lines outside the list open nothing.
    for (int32_t k : {0, 3, -1, 6}) EXPECT_FALSE(openResultLine(state, lines, k)) << k;
    EXPECT_FALSE(openResultLine(state, {{"-------NO RECORDS-------", std::nullopt, 0}}, 0));
}

TEST(Results, TheOnlyResultOpensAtOnce) {
    Tovel1 state;
    loadFamily(state);
    state.FoundPosition = 9;
    runSearch(state, "register", {true, true, true, true}, CompareMode::Text);
    EXPECT_EQ(openOnlyResult(state), BrowserRequest::page(RecordKind::Source, 1, Opener::FindWindow));
    EXPECT_EQ(state.FoundPosition, 1);

    runSearch(state, "York", {true, true, true, true}, CompareMode::Text);
    EXPECT_EQ(state.FoundTotal, 3);
    EXPECT_FALSE(openOnlyResult(state));
}

// The search is the rule "every word's comparison form occurs in the comparison
// form of the record's whole search text", worked out faster. This is that rule
// as it reads, the reference the found lists are held against.
// With folding, a word's folded form or its second form occurs in the
// text's folded form, or the word's folded form in the text's second form.
std::vector<int32_t> foundByTheRule(const Tovel1& state, RecordKind kind, const std::string& text, CompareMode mode,
                                    bool fold = false) {
    const RecordStore& s = state.store;
    const bool ignoreCase = mode == CompareMode::Text;
    const SearchWords words = splitFindText(text);
    AccentFolder folder;
    struct Forms {
        std::string plain, german;
    };
    auto forms = [&](const std::string& t) {
        Forms f{comparisonForm(t, s.CharacterSet, ignoreCase), ""};
        if (fold) {
            std::string plain, german;
            f.german = folder.fold(f.plain, plain, german) ? german : plain;
            f.plain = plain;
        } else {
            f.german = f.plain;
        }
        return f;
    };
    std::vector<int32_t> found;
    const int32_t records = std::min(s.*kindInfo(kind).count, s.limitOf(kindInfo(kind).capacity));
    for (int32_t i = 1; i <= records && found.size() < FoundList::kCapacity; ++i) {
        const Forms t = forms(recordSearchText(s, kind, i));
        bool all = true;
        for (int32_t w = 1; w <= words.count; ++w) {
            const Forms f = forms(words.entries[w]);
            all = all && (t.plain.find(f.plain) != std::string::npos || t.plain.find(f.german) != std::string::npos ||
                          t.german.find(f.plain) != std::string::npos);
        }
        if (all) found.push_back(i);
    }
    return found;
}

std::vector<int32_t> found(Tovel1& state, RecordKind kind, const std::string& text, CompareMode mode,
                           bool fold = false) {
    SearchKinds kinds{};
    kinds[static_cast<size_t>(kind)] = true;
    runSearch(state, text, kinds, options(mode, fold));
    return entries(state.*kindInfo(kind).found);
}

// Cuts the store into many parts for the rest of the test.
void inManyParts(Tovel1& state) { state.store.tuning.leastPerPart = 3; }

TEST(Search, FieldJoinsNumbersAndTheWholeTextsDecoding) {
    struct Case {
        const char* what;
        const char* characterSet;
        std::vector<std::string> names;  // individual k's name; its birth date is "17 MAR 18k0"
        std::string text;
        CompareMode mode;
        std::vector<int32_t> found;
    } const cases[] = {
        // The fields are joined by one blank, which no word holds.
        {"no word across a join", "UTF-8", {"Jo", "John"}, "jo17", CompareMode::Text, {}},
        {"the blank is not a word", "UTF-8", {"Jo", "John"}, "jo 17", CompareMode::Text, {1, 2}},
        {"an empty word is in every text", "UTF-8", {"", "x"}, "17  MAR", CompareMode::Binary, {1, 2}},
        {"the letter and number are one word", "UTF-8", {"A", "B"}, "i2", CompareMode::Text, {2}},
        {"the letter and number end at the blank", "UTF-8", {"A", "B"}, "i1a", CompareMode::Text, {}},
        {"digits of the date", "UTF-8", {"A", "B"}, "1820", CompareMode::Text, {2}},
        // Case on and off, ASCII and beyond.
        {"ascii, case ignored", "UTF-8", {"McLEAN", "mclean"}, "MCLEAN", CompareMode::Text, {1, 2}},
        {"ascii, case matched", "UTF-8", {"McLEAN", "mclean"}, "McLEAN", CompareMode::Binary, {1}},
        {"utf-8 accents", "UTF-8", {"\xC3\x89LISE", "\xC3\xA9lise"}, "\xC3\xA9LISE", CompareMode::Text, {1, 2}},
        {"utf-8 accents, case matched",
         "UTF-8",
         {"\xC3\x89LISE", "\xC3\xA9lise"},
         "\xC3\xA9lise",
         CompareMode::Binary,
         {2}},
        // A letter whose small form is longer than itself, then more text.
        {"a fold that grows",
         "UTF-8",
         {"\xC8\xBA"
          "bc /Ende/",
          "abc"},
         "\xE2\xB1\xA5"
         "bc ende",
         CompareMode::Text,
         {1}},
        // The Kelvin sign folds to a plain k, which shrinks the text.
        {"a fold that shrinks",
         "UTF-8",
         {"\xE2\x84\xAA"
          "ate /Ende/",
          "Kate"},
         "kate ende",
         CompareMode::Text,
         {1}},
        // One field not UTF-8 makes the whole text read in the code page, the
        // UTF-8 letters of the others too.
        {"a code page byte beside utf-8",
         "ANSI",
         {"\xE9mile \xC3\xA9", "\xC3\xA9mile"},
         "\xC3\xA3\xC2\xA9",
         CompareMode::Text,
         {1}},
        {"code page 437",
         "IBMPC",
         {"M\x81ller", "Muller"},
         "m\xC3\xBC"
         "ller 17",
         CompareMode::Text,
         {1}},
        {"ansel diacritic before its letter",
         "ANSEL",
         {"Jos\xE2"
          "e",
          "Jose"},
         "jos\xC3\xA9",
         CompareMode::Text,
         {1}},
        {"ansel letter no longer plain",
         "ANSEL",
         {"Jos\xE2"
          "e",
          "Jose"},
         "jose",
         CompareMode::Text,
         {2}},
        {"ansel diacritic at a field's end", "ANSEL", {"Jos\xE2", "Jos"}, "jos", CompareMode::Text, {1, 2}},
        {"a typed word not utf-8", "ANSI", {"\xC9mile", "Emile"}, "\xE9mile", CompareMode::Text, {1}},
    };
    for (const Case& c : cases) {
        Tovel1 state;
        state.store.CharacterSet = c.characterSet;
        FindStoreBuilder b{state.store};
        int32_t n = 0;
        for (const std::string& name : c.names) {
            ++n;
            b.person(n, name, "17 MAR 18" + std::to_string(n) + "0");
        }
        EXPECT_EQ(found(state, RecordKind::Individual, c.text, c.mode), c.found) << c.what;
        EXPECT_EQ(found(state, RecordKind::Individual, c.text, c.mode),
                  foundByTheRule(state, RecordKind::Individual, c.text, c.mode))
            << c.what;
    }
}

TEST(Search, AFamilyByItsMembersNames) {
    Tovel1 state;
    FindStoreBuilder b{state.store};
    b.person(1, "Adam /Ash/");
    b.person(2, "Eve /Birch/");
    for (int32_t n = 3; n <= 30; ++n) b.person(n, "Child" + std::to_string(n) + " /Ash/");
    state.store.individuals.at(30).name = "\xC3\x93scar /Ash/";  // Óscar
    b.family(1, 1, 2, {3, 4});
    // A family read whole may have more children than a record holds inline.
    std::initializer_list<int32_t> many = {5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                                           18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
    b.family(2, 0, 2, many);
    b.family(3, 1, 0, {}, "1 JAN 1900");
    struct Case {
        std::string text;
        std::vector<int32_t> found;
    } const cases[] = {
        {"child4", {1}},     // only in a child's name
        {"ÓSCAR eve", {2}},  // the 26th child, beyond those held inline
        {"adam 1900", {3}},  // a partner's name and the family's own date
        {"ash birch", {1, 2}}, {"f3", {3}},
    };
    for (const Case& c : cases) {
        state.store.tuning = {};
        EXPECT_EQ(found(state, RecordKind::Family, c.text, CompareMode::Text), c.found) << c.text;
        inManyParts(state);
        EXPECT_EQ(found(state, RecordKind::Family, c.text, CompareMode::Text), c.found) << c.text << " in parts";
    }
}

TEST(Search, TheFirst200InStoreOrderAcrossParts) {
    Tovel1 state;
    FindStoreBuilder b{state.store};
    // Matches thin at first and dense later, so that the parts fill unevenly.
    for (int32_t n = 1; n <= 700; ++n) b.person(n, (n < 300 ? n % 7 == 0 : n % 2 == 0) ? "Hit /Me/" : "Miss");
    const std::vector<int32_t> oneByOne = foundByTheRule(state, RecordKind::Individual, "hit", CompareMode::Text);
    ASSERT_EQ(oneByOne.size(), 200u);
    inManyParts(state);
    EXPECT_EQ(found(state, RecordKind::Individual, "hit", CompareMode::Text), oneByOne);
    EXPECT_EQ(state.FoundTotal, 200);
}

// Records made of pieces that try the comparison at its edges: ASCII, UTF-8
// letters (one that folds longer, the Kelvin sign), bytes of the code pages,
// ANSEL diacritics (also at a field's end, where the join's blank follows),
// bytes that are not UTF-8 and empty fields; searched in every character set
// with both case rules, in many parts, against the rule.
TEST(Search, AgreesWithTheRuleOnMixedTexts) {
    const std::vector<std::string> pieces = {
        "",
        "Ann",
        "ANN",
        "smith",
        "17 MAR 1850",
        "\xC3\xA9lise",
        "\xC3\x89",
        "\xC8\xBA",
        "\xE2\x84\xAA",
        "\xE9",
        "\xC9mile",
        "\x81",
        "\xE2"
        "e",
        "\xE2",
        "\xC3",
        "\xA9",
        "e",
        "M\xC3\xBCller",
        "Mueller",
        "Stra\xC3\x9F"
        "e",
        "\xC3\x98ster",
    };
    const std::vector<std::string> texts = {
        "ann",          "ANN smith", "\xC3\xA9",         "\xC3\x89LISE", "\xE2\xB1\xA5", "k",
        "\xC3\xA9mile", "\xE9",      "\xC3\xA3\xC2\xA9", "e ann",        "ann  17",      "i1",
        "f2 ann",       "m\xC3\xBC", "\xC3\xBC",         "n s",          "e \xC3",       "7 m",
        "mueller",      "muller",    "strasse",          "\xC3\xB8st",   "ost",
    };
    Tovel1 state;
    FindStoreBuilder b{state.store};
    uint32_t seed = 12345;
    auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    auto piece = [&] { return pieces[next() % pieces.size()] + pieces[next() % pieces.size()]; };
    for (int32_t n = 1; n <= 300; ++n) {
        IndividualRecord& r = b.person(n, piece(), piece(), piece());
        r.occupation = piece();
        r.note = piece();
    }
    for (int32_t n = 1; n <= 60; ++n) b.family(n, 1 + n * 3, 2 + n * 3, {3 + n * 3, 4 + n * 3}, piece());
    for (int32_t n = 1; n <= 30; ++n) {
        SourceRecord& r = state.store.addSource(n);
        r.title = piece();
        r.author = piece();
        state.store.addNote(n).text = piece() + piece();
    }
    inManyParts(state);
    for (const char* characterSet : {"UTF-8", "ANSI", "IBMPC", "ANSEL"}) {
        state.store.CharacterSet = characterSet;
        for (const std::string& text : texts)
            for (CompareMode mode : {CompareMode::Text, CompareMode::Binary})
                for (bool fold : {false, true})
                    for (RecordKind kind :
                         {RecordKind::Individual, RecordKind::Family, RecordKind::Source, RecordKind::Note})
                        EXPECT_EQ(found(state, kind, text, mode, fold), foundByTheRule(state, kind, text, mode, fold))
                            << characterSet << " [" << text << "] " << static_cast<int>(mode) << " fold " << fold
                            << " kind " << static_cast<int>(kind);
    }
}

}  // namespace
