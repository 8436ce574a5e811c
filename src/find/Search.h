// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "find/Matching.h"
#include "records/OneBasedTable.h"
#include "records/RecordStore.h"
#include "session/RecordKinds.h"
#include "session/Requests.h"
#include "session/Tovel1.h"

namespace tovel {

// The words of a find text: entries 1 to count (at most four).
struct SearchWords {
    static constexpr int kMaxWords = 4;
    OneBasedTable<std::string, kMaxWords> entries;
    int32_t count = 0;
};

// Splits a find text at its blanks into at most four words. The text is
// trimmed first; two blanks in a row give an empty word, which every text
// contains; whatever follows the fourth word is dropped.
SearchWords splitFindText(std::string_view findText);

// Binary matches case ("Match case"); Text ignores it by the shared casing
// helper. Both compare the texts as shown, decoded by the file's character
// set, so a typed letter finds its stored form in any encoding.
enum class CompareMode { Binary, Text };

// The text a record is searched in: its kind letter and GEDCOM number, then
// its stored fields joined by single blanks.
std::string recordSearchText(const RecordStore& store, RecordKind kind, int32_t index);

// Which kinds a search covers, by RecordKind: the four "Find in" boxes.
using SearchKinds = std::array<bool, 4>;
inline constexpr SearchKinds kDefaultSearchKinds = {true, true, false, false};

// The options of a search by its compare mode alone: accents folded, no
// sounds-like.
inline MatchOptions matchOptions(CompareMode mode) {
    MatchOptions o;
    o.matchCase = mode == CompareMode::Binary;
    return o;
}

// The records of the kind, in store order, whose search text holds every
// word; the list stops at its capacity, and matched (when given) counts
// every record that matches.
//
// A word of the form born:YEARS or died:YEARS (1840, 1840-1860, -1860,
// 1840-) asks for a birth or death in those years, and with a text after the
// colon for that text in the date; place:TEXT for the text in a place of the
// record, surname:TEXT in a surname. Nothing after the colon asks that the
// field is there. With sounds-like on, a text word that is not in the search
// text may also sound like a surname of the record.
FoundList findKind(const RecordStore& store, RecordKind kind, const SearchWords& words, const MatchOptions& options,
                   int32_t* matched = nullptr);
inline FoundList findKind(const RecordStore& store, RecordKind kind, const SearchWords& words, CompareMode mode) {
    return findKind(store, kind, words, matchOptions(mode));
}
inline FoundList findInd(const RecordStore& s, const SearchWords& w, CompareMode m) {
    return findKind(s, RecordKind::Individual, w, m);
}
inline FoundList findFam(const RecordStore& s, const SearchWords& w, CompareMode m) {
    return findKind(s, RecordKind::Family, w, m);
}
inline FoundList findSou(const RecordStore& s, const SearchWords& w, CompareMode m) {
    return findKind(s, RecordKind::Source, w, m);
}
inline FoundList findNote(const RecordStore& s, const SearchWords& w, CompareMode m) {
    return findKind(s, RecordKind::Note, w, m);
}

// What a search found: a list for each kind (by RecordKind; a kind not
// searched is empty) and their sum.
struct FoundSet {
    std::array<FoundList, 4> lists;
    int32_t total = 0;
    // Every record that matched, also those beyond a list's capacity.
    int32_t matched = 0;
};

// The whole search of the "Find" button, without its window or its results'
// place in the shared state.
FoundSet search(const RecordStore& store, std::string_view findText, const SearchKinds& kinds,
                const MatchOptions& options);
inline FoundSet search(const RecordStore& store, std::string_view findText, const SearchKinds& kinds,
                       CompareMode mode) {
    return search(store, findText, kinds, matchOptions(mode));
}

// The search, its set put where the browser's stepping and the result list
// read it: every found list and FoundTotal set afresh. Gives the number of
// records that matched.
int32_t runSearch(Tovel1& state, std::string_view findText, const SearchKinds& kinds, const MatchOptions& options);
inline int32_t runSearch(Tovel1& state, std::string_view findText, const SearchKinds& kinds, CompareMode mode) {
    return runSearch(state, findText, kinds, matchOptions(mode));
}

// The sum of the four counts, each taken within its list's capacity.
int32_t foundSum(const Tovel1& state);

// One line of the result list: its text, and for a result the record it
// stands for, as its kind and its place in that kind's found list (1 on).
// A header line stands for none.
struct ResultLine {
    std::string text;
    std::optional<RecordKind> kind;
    int32_t position = 0;

    bool operator==(const ResultLine&) const = default;
};

// What showResults puts on screen: the Label2 caption and the Combo1 lines.
struct FindResults {
    std::string caption;
    std::vector<ResultLine> lines;
    std::vector<std::string> texts() const;
};
// With matched above total the caption says the lists stopped at their
// capacity: "Results (the first 200 of 10 411 items found)".
std::string resultsCaption(int32_t total, int32_t matched = 0);
FindResults showResults(const Tovel1& state, int32_t matched = 0);

// The result on line k of the list picked: FoundPosition set to its place,
// and the browser's request for its page, opened by the find window. None
// for a header line or a line outside the list (nothing is to be opened).
std::optional<BrowserRequest> openResultLine(Tovel1& state, const std::vector<ResultLine>& lines, int32_t k);

// When FoundTotal is 1: that result picked (FoundPosition 1), and the
// browser's request for its page. None otherwise.
std::optional<BrowserRequest> openOnlyResult(Tovel1& state);

}  // namespace tovel
