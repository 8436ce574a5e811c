// SPDX-License-Identifier: GPL-3.0-or-later
// The frame of every report, the Basic report and the name tallies it reads.
#include <gtest/gtest.h>

#include "ReportTestSupport.h"
#include "TempGedcom.h"
#include "records/Casing.h"
#include "reports/Statistics.h"

using namespace tovel;
using tovel::test::crlfLines;
using tovel::test::RecordingSink;
using tovel::test::ReportRecorder;

namespace {

// Checks the frame shared by the reports, the whole Basic report, and the counting and ordering of
// the names behind it. Helpers put people and families straight into a store, then statistics
// writes to a recording window or namesCount fills the tallies directly. The tallies live in the
// store and outlast a report: Basic reuses the surnames until another kind is counted or a file is
// read, so the order of calls matters in several tests. The ordering tests compare with written
// lists and with a plain exchange sort.
void addPerson(Tovel1& state, const std::string& name, const std::string& sex) {
    IndividualRecord& r = state.store.addIndividual(state.store.IndividualCount + 1);
    r.name = name;
    r.sex = sex;
}

// Only the stored child count is set and no children are linked, which is enough for the average
// and the chart of the Basic report.
void addFamily(Tovel1& state, int32_t children, bool divorced) {
    FamilyRecord& f = state.store.addFamily(state.store.FamilyCount + 1);
    f.childCount = children;
    f.divorced = divorced;
}

// Nine people: four men (M and m), four women, one of unknown sex; eight families whose
// shares are multiples of 12.5, where the bar and the "##" figure round
// halves differently.
void fillBasicSample(Tovel1& state) {
    addPerson(state, "John /Smith/", "M");
    // Surnames are told apart by case, so this is a different entry from Smith.
    addPerson(state, "Mary /SMITH/", "F");
    addPerson(state, "Ann /Brown/", "F");
    addPerson(state, "Bob /Smith/", "M");
    // A surname that begins with a question mark is left out of the tally, as is the next one, and
    // so are the empty surnames of Eve and Gus.
    addPerson(state, "Cy /?/", "U");
    addPerson(state, "Dee /?Jones/", "F");
    addPerson(state, "Eve", "F");
    addPerson(state, "Fay /Adams/", "M");
    addPerson(state, "Gus /", "m");
    // The children add up to 25 over 8 families, an average of 3.125 that is written as 3.13. The
    // family of 12 falls in the last row, which takes 10 and more.
    for (auto [children, divorced] : std::initializer_list<std::pair<int32_t, bool>>{
             {0, false}, {1, true}, {2, false}, {2, false}, {2, true}, {3, false}, {3, false}, {12, false}})
        addFamily(state, children, divorced);
}

std::string bar(size_t n) { return std::string(n, '='); }

TEST(BasicReport, WholeText) {
    Tovel1 state;
    fillBasicSample(state);
    RecordingSink sink;
    ReportRecorder window;
    statistics("Basic", state, sink, window);
    EXPECT_EQ(window.title, "Basic Statistics");
    // The pointer turns busy before the work and back after the text is shown, and the text is
    // shown once.
    EXPECT_EQ(window.calls, (std::vector<std::string>{"busy", "show", "arrow"}));
    EXPECT_TRUE(sink.messages.empty());
    // The bar has one sign for each percent, with halves going to the even number: 12.5 gives 12
    // signs and 37.5 gives 38. In the frequency list Smith changes places with Adams as the
    // exchange sort brings the larger count forward, which is why Brown comes before Adams.
    EXPECT_EQ(window.text, crlfLines({
                               "------Basic Statistics------------------------------------",
                               "",
                               "No. individuals: 9",
                               "  males: 4 (44.4%)",
                               "  females: 4 (44.4%)",
                               "  unknown sex: 1 (11.1%)",
                               "",
                               "No. families: 8",
                               "  ave. children /fam: 3.13",
                               "  divorces: 2 (25.0%)",
                               "",
                               "",
                               "------Children /family Chart------------------------------------",
                               "",
                               "0" + bar(12) + " 1 (12.5%)",
                               "1" + bar(12) + " 1 (12.5%)",
                               "2" + bar(38) + " 3 (37.5%)",
                               "3" + bar(25) + " 2 (25.0%)",
                               "4 0 (0.0%)",
                               "5 0 (0.0%)",
                               "6 0 (0.0%)",
                               "7 0 (0.0%)",
                               "8 0 (0.0%)",
                               "9 0 (0.0%)",
                               ">" + bar(12) + " 1 (12.5%)",
                               "",
                               "",
                               "------Names------------------------------------------------------",
                               "No. of different surnames: 4",
                               "------Surnames------------------------",
                               "Adams, Brown, Smith, SMITH, ",
                               "",
                               "Smith (2)",
                               "Brown (1)",
                               "Adams (1)",
                               "SMITH (1)",
                               "",
                               "",
                               "",
                           }));
}

// The average uses a pattern without a leading zero, so it reads "." where the shares read 0.0.
// The line for unknown sex is missing because nobody falls under it.
TEST(BasicReport, EmptyFileWritesZeroForEveryDivision) {
    Tovel1 state;
    RecordingSink sink;
    ReportRecorder window;
    statistics("Basic", state, sink, window);
    std::vector<std::string> lines = {
        "------Basic Statistics------------------------------------",
        "",
        "No. individuals: 0",
        "  males: 0 (0.0%)",
        "  females: 0 (0.0%)",
        "",
        "No. families: 0",
        "  ave. children /fam: .",
        "  divorces: 0 (0.0%)",
        "",
        "",
        "------Children /family Chart------------------------------------",
        "",
        "0 0 (0.0%)",
    };
    for (const char* row : {"1", "2", "3", "4", "5", "6", "7", "8", "9", ">"})
        lines.push_back(std::string(row) + " 0 (0.0%)");
    // The first empty line after the surname heading is the list itself, which has no names. The
    // remaining ones are the fixed spacing around the empty frequency list.
    for (const char* l : {"", "", "------Names------------------------------------------------------",
                          "No. of different surnames: 0", "------Surnames------------------------", "", "", "", "", ""})
        lines.push_back(l);
    EXPECT_EQ(window.text, crlfLines(lines));
}

// Ten children is the lowest number that belongs to the last row, and two families of two fill it
// to 100 signs.
TEST(BasicReport, AllInOneRowIsAFullBar) {
    Tovel1 state;
    addFamily(state, 10, false);
    addFamily(state, 20, false);
    RecordingSink sink;
    ReportRecorder window;
    statistics("Basic", state, sink, window);
    EXPECT_NE(window.text.find("\r\n  ave. children /fam: 15.\r\n"), std::string::npos);
    // The row for 9 is included to show that the family with ten children was not counted there.
    EXPECT_NE(window.text.find("\r\n9 0 (0.0%)\r\n>" + bar(100) + " 2 (100.0%)\r\n"), std::string::npos);
}

// The kind must match exactly, in case and without a trailing blank. Surnames is a kind that
// namesCount knows, but not a report. Each unknown kind leaves a busy and an arrow and shows no
// text.
TEST(Statistics, OtherKindsOnlyTurnThePointer) {
    Tovel1 state;
    RecordingSink sink;
    ReportRecorder window;
    for (const char* kind : {"basic", "", "Surnames", "GedcomIntegrity "}) statistics(kind, state, sink, window);
    EXPECT_EQ(window.calls,
              (std::vector<std::string>{"busy", "arrow", "busy", "arrow", "busy", "arrow", "busy", "arrow"}));
}

TEST(Statistics, TitlesOfTheFourKinds) {
    Tovel1 state;
    RecordingSink sink;
    ReportRecorder window;
    for (auto [kind, title] :
         std::initializer_list<std::pair<const char*, const char*>>{{"Basic", "Basic Statistics"},
                                                                    {"GivenNames", "Given Names"},
                                                                    {"ChildNaming", "Child Naming"},
                                                                    {"GedcomIntegrity", "Gedcom Integrity"}}) {
        // The one window serves all four kinds, so its calls are cleared to count those of a
        // single report.
        window.calls.clear();
        statistics(kind, state, sink, window);
        EXPECT_EQ(window.title, title);
        // Given names empties the viewer's text before it counts.
        EXPECT_EQ(window.calls.size(), std::string(kind) == "GivenNames" ? 4u : 3u) << kind;
    }
}

// The sex lines: read without regard to case; the line for the unknown only
// when there is one.
TEST(BasicReport, SexLines) {
    // The lines end with an empty one because the stretch compared runs up to the families
    // heading. Only the single letters M and F count, in either case: "male" and an empty sex are
    // both unknown.
    struct Case {
        std::vector<std::string> sexes;
        std::vector<std::string> lines;
    } cases[] = {
        {{"M", "F", "F", "M"}, {"  males: 2 (50.0%)", "  females: 2 (50.0%)", ""}},
        {{"m", "f", "F"}, {"  males: 1 (33.3%)", "  females: 2 (66.7%)", ""}},
        {{"M", "U", "", "F"}, {"  males: 1 (25.0%)", "  females: 1 (25.0%)", "  unknown sex: 2 (50.0%)", ""}},
        {{"X", "male"}, {"  males: 0 (0.0%)", "  females: 0 (0.0%)", "  unknown sex: 2 (100.0%)", ""}},
    };
    for (const Case& c : cases) {
        Tovel1 state;
        for (const std::string& sex : c.sexes) addPerson(state, "A /B/", sex);
        RecordingSink sink;
        ReportRecorder window;
        statistics("Basic", state, sink, window);
        const std::string& t = window.text;
        // The leading blanks matter, since "males:" alone also occurs inside the females line.
        const size_t from = t.find("  males:");
        // The whole stretch is compared, so an unknown line that should not be there fails the
        // test too.
        EXPECT_EQ(t.substr(from, t.find("No. families:") - from), crlfLines(c.lines)) << c.sexes.size();
    }
}

// Gives the report from the surname count to its end. A report without that heading makes substr
// throw, which fails the test.
std::string namesSection(const std::string& report) { return report.substr(report.find("No. of different surnames:")); }

// Surnames are counted in a file of any size, without a message; the given
// names are still refused beyond 10000 people.
TEST(NamesCount, SurnamesBeyondTenThousandPeople) {
    Tovel1 state;
    // The 5000 odd numbers share Rook and the 5001 even ones, 0 to 10000, each get their own
    // surname, which makes 5002 different ones.
    for (int i = 0; i < 10001; ++i) addPerson(state, i % 2 ? "Ann /Rook/" : "Bo /Rook" + std::to_string(i) + "/", "F");
    RecordingSink sink;
    ReportRecorder window;
    statistics("Basic", state, sink, window);
    EXPECT_TRUE(sink.messages.empty());
    const std::string names = namesSection(window.text);
    EXPECT_EQ(names.substr(0, names.find("\r\n")), "No. of different surnames: 5002");
    // The empty line in front shows that Rook heads the frequency list.
    EXPECT_NE(names.find("\r\n\r\nRook (5000)\r\n"), std::string::npos);
    EXPECT_NE(window.text.find("No. individuals: 10001\r\n"), std::string::npos);
    statistics("GivenNames", state, sink, window);
    // The Basic run left the sink empty, so this one message comes from the given names.
    EXPECT_EQ(sink.messages, (std::vector<std::string>{"Too many individuals"}));

    // The refusal leaves whatever the tallies held.
    state.store.surnameTally.clear();
    state.store.surnameTally.append({"Finch", 3});
    // An accepted count of given names would have emptied the surnames. The refusal comes before
    // that, so Finch is still there.
    namesCount("GivenNames", state, sink);
    EXPECT_EQ(state.store.surnameTally.count(), 1);
}

// The limit itself is still accepted, and the people are shared evenly between two surnames.
TEST(NamesCount, TenThousandAreCounted) {
    Tovel1 state;
    for (int i = 0; i < 10000; ++i) addPerson(state, i % 2 ? "Ann /Rook/" : "Bo /Finch/", "F");
    RecordingSink sink;
    namesCount("Surnames", state, sink);
    EXPECT_TRUE(sink.messages.empty());
    // The count is asserted before the entries are read, because the next lines rely on both being
    // there. Entries are numbered from 1.
    ASSERT_EQ(state.store.surnameTally.count(), 2);
    EXPECT_EQ(state.store.surnameTally[1].name, "Finch");
    EXPECT_EQ(state.store.surnameTally[1].count, 5000);
    EXPECT_EQ(state.store.surnameTally[2].name, "Rook");
}

// Counting one kind empties the tallies of the other, and a kind that is not known empties them
// all.
TEST(NamesCount, OneKindOfTallyAtATime) {
    Tovel1 state;
    addPerson(state, "John William /Smith/", "M");
    RecordingSink sink;
    namesCount("Surnames", state, sink);
    EXPECT_EQ(state.store.surnameTally.count(), 1);
    namesCount("GivenNames", state, sink);
    EXPECT_EQ(state.store.surnameTally.count(), 0);
    EXPECT_EQ(state.store.firstNameTally.count(), 1);
    EXPECT_EQ(state.store.secondNameTally.count(), 1);
    namesCount("Other", state, sink);
    EXPECT_EQ(state.store.firstNameTally.count(), 0);
    EXPECT_EQ(state.store.secondNameTally.count(), 0);
}

TEST(BasicReport, ReusesTheSurnameTallyUntilAnotherKindIsCounted) {
    Tovel1 state;
    addPerson(state, "Ann /Rook/", "F");
    RecordingSink sink;
    ReportRecorder window;
    statistics("Basic", state, sink, window);
    // The name is changed behind the tally's back. Nothing is counted again, so the next report
    // still shows Rook.
    state.store.individuals.at(1).name = "Ann /Finch/";
    statistics("Basic", state, sink, window);
    EXPECT_NE(window.text.find("\r\nRook, \r\n"), std::string::npos);
    // Counting the given names drops the surnames, which forces the following Basic report to read
    // the changed record.
    statistics("GivenNames", state, sink, window);
    statistics("Basic", state, sink, window);
    EXPECT_NE(window.text.find("\r\nFinch, \r\n"), std::string::npos);
}

// Without the emptying, the Basic report at the end would reuse the tally of the first file and
// show Rook.
TEST(NamesCount, ReadingAFileEmptiesTheTallies) {
    Tovel1 state;
    tovel::test::loadText(state.store, tovel::test::TempGedcom::lines({"0 @I1@ INDI", "1 NAME Ann /Rook/"}));
    RecordingSink sink;
    namesCount("Surnames", state, sink);
    EXPECT_EQ(state.store.surnameTally.count(), 1);
    tovel::test::loadText(state.store, tovel::test::TempGedcom::lines({"0 @I1@ INDI", "1 NAME Bo /Finch/"}));
    EXPECT_EQ(state.store.surnameTally.count(), 0);
    ReportRecorder window;
    statistics("Basic", state, sink, window);
    EXPECT_NE(window.text.find("\r\nFinch, \r\n"), std::string::npos);
}

// The byte order kept by the setting, as the older versions sorted.
TEST(SurnameTally, CaseDistinctNamesSideBySideInCaseInsensitiveOrder) {
    // Names that differ only in case compare as equal, and their order is what the exchange sort
    // leaves. From smith, Brown, SMITH, Smith, brown, the first smith changes places with Brown
    // and then with brown, so it ends behind SMITH and Smith.
    struct Case {
        std::vector<const char*> names;
        const char* list;
    } cases[] = {
        {{"smith", "Brown", "SMITH", "Smith", "brown"}, "Brown, brown, SMITH, Smith, smith, "},
        {{"b", "A", "a", "B"}, "A, a, b, B, "},
        // Not UTF-8 (Latin-1 bytes): only ASCII letters fold.
        {{"\xC9ve", "eve", "Eve", "\xE9ve"}, "eve, Eve, \xC9ve, \xE9ve, "},
        // UTF-8 letters fold as letters.
        {{"\xC3\xA9ve", "Zed", "\xC3\x89ve"}, "Zed, \xC3\xA9ve, \xC3\x89ve, "},
    };
    for (const auto& c : cases) {
        Tovel1 state;
        state.settings.ByteNameOrder = true;
        // The given name is the same for everyone and has no part in the surname tally.
        for (const char* n : c.names) addPerson(state, std::string("X /") + n + "/", "F");
        RecordingSink sink;
        namesCount("Surnames", state, sink);
        std::string list;
        for (int32_t k = 1; k <= state.store.surnameTally.count(); ++k) list += state.store.surnameTally[k].name + ", ";
        EXPECT_EQ(list, c.list) << c.names[0];
    }
}

// By default the reader's alphabet: accented and other letter forms beside
// their base letters, lower case before upper among otherwise equal names.
TEST(SurnameTally, AlphabetOrder) {
    // Accents count only after the letters: Élise comes before Émile because l precedes m, and
    // both follow Eduard. One literal is split after its byte escape because the a that follows is
    // a hex digit and would be read as part of it.
    struct Case {
        std::vector<const char*> names;
        const char* list;
    } cases[] = {
        {{"Zo\xC3\xAB", "\xC3\x89lise", "Ysolde", "Eduard", "\xC3\x89mile"},
         "Eduard, \xC3\x89lise, \xC3\x89mile, Ysolde, Zo\xC3\xAB, "},
        {{"Vantongeren", "\xC3\x98sterg\xC3\xA5rd",
          "\xC5\x81"
          "askowa",
          "Laskowski", "Ostrowski"},
         "\xC5\x81"
         "askowa, Laskowski, \xC3\x98sterg\xC3\xA5rd, Ostrowski, Vantongeren, "},
        {{"Smith", "smith", "Brown"}, "Brown, smith, Smith, "},
        // Not UTF-8: read as Latin-1, so the byte E9 is an e with its accent.
        {{"\xE9ve", "Zed", "eve"}, "eve, \xE9ve, Zed, "},
    };
    for (const auto& c : cases) {
        Tovel1 state;
        for (const char* n : c.names) addPerson(state, std::string("X /") + n + "/", "F");
        RecordingSink sink;
        namesCount("Surnames", state, sink);
        std::string list;
        // The list is built in the form the report writes, a comma and a blank after each name.
        for (int32_t k = 1; k <= state.store.surnameTally.count(); ++k) list += state.store.surnameTally[k].name + ", ";
        EXPECT_EQ(list, c.list) << c.names[0];
    }
}

// The orders written out as the plain exchange sorts, against which the
// tallies of a larger file (many blocks of entries, many equal keys) are held.
TEST(SurnameTally, LargeTalliesInTheExchangeSortsOrder) {
    // The sort keeps equal names in the order they were first met, so the
    // tally counted in parts must meet them as one pass does.
    for (int32_t least : {Tuning{}.leastPerPart, 1, 7, 1000})
        for (unsigned seed : {1u, 2u, 3u}) {
            Tovel1 state;
            // The expected order comes from compareIgnoreCase, so the tally has to use the byte
            // order and not the default alphabet.
            state.settings.ByteNameOrder = true;
            state.store.tuning.leastPerPart = least;
            std::vector<NameTallyEntry> expected;
            unsigned r = seed;
            for (int i = 0; i < 3000; ++i) {
                // Unsigned arithmetic wraps without error, so each seed gives the same names on
                // every run.
                r = r * 1103515245u + 12345u;
                // The low bits of such a generator repeat quickly and are shifted away. The result
                // lies between 0 and 399.
                const unsigned pick = (r >> 8) % 400;
                std::string surname(1, pick >= 200 ? 'n' : 'N');
                // The product scatters the numbers so that they do not arrive sorted. As 211 is
                // prime, the 200 values stay distinct. Picks 5 and 205 give N185 and n185, two
                // names that are equal when case is ignored.
                surname += std::to_string(pick % 200 * 37 % 211);
                addPerson(state, std::string("A /").append(surname).append("/"), "F");
                // New names go to the end, so the list holds them in the order they are first met,
                // as a single pass would.
                auto it =
                    std::find_if(expected.begin(), expected.end(), [&](const auto& e) { return e.name == surname; });
                if (it == expected.end())
                    expected.push_back({surname, 1});
                else
                    ++it->count;
            }
            // Only a strictly greater entry is swapped, yet entries with equal keys can still
            // change order when one is swapped past another. The result depends on the starting
            // order, so a stable sort could not stand in for it.
            auto exchange = [](std::vector<NameTallyEntry>& v, auto greater) {
                for (size_t i = 0; i < v.size(); ++i)
                    for (size_t j = i + 1; j < v.size(); ++j)
                        if (greater(v[i], v[j])) std::swap(v[i], v[j]);
            };
            exchange(expected, [](const auto& a, const auto& b) { return compareIgnoreCase(a.name, b.name) > 0; });
            RecordingSink sink;
            namesCount("Surnames", state, sink);
            const NameTally& tally = state.store.surnameTally;
            ASSERT_EQ(tally.count(), static_cast<int32_t>(expected.size()));
            // The tally is numbered from 1 and the expected list from 0.
            for (size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(tally[k + 1].name, expected[k].name) << k;

            // The second sort starts from the list already ordered by name, and its reversed
            // comparison brings the larger counts to the front. Starting from another order would
            // place equal counts differently.
            exchange(expected, [](const auto& a, const auto& b) { return a.count < b.count; });
            const auto order = frequencyOrder(tally);
            ASSERT_EQ(order.size(), expected.size());
            for (size_t k = 0; k < expected.size(); ++k) {
                // Many names share a count, so the names are compared as well: the counts alone
                // would not show a wrong order among them.
                EXPECT_EQ(order[k]->name, expected[k].name) << k;
                EXPECT_EQ(order[k]->count, expected[k].count) << k;
            }
        }
}

}  // namespace
