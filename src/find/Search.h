#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/OneBasedTable.h"
#include "records/RecordStore.h"
#include "session/RecordKinds.h"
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

// Fills the kind's found list with the records, in store order, whose search
// text holds every word; the list stops at its capacity.
void findKind(Tovel1& state, RecordKind kind, const SearchWords& words, CompareMode mode);
inline void findInd(Tovel1& s, const SearchWords& w, CompareMode m) { findKind(s, RecordKind::Individual, w, m); }
inline void findFam(Tovel1& s, const SearchWords& w, CompareMode m) { findKind(s, RecordKind::Family, w, m); }
inline void findSou(Tovel1& s, const SearchWords& w, CompareMode m) { findKind(s, RecordKind::Source, w, m); }
inline void findNote(Tovel1& s, const SearchWords& w, CompareMode m) { findKind(s, RecordKind::Note, w, m); }

// The whole search of the "Find" button, without its window: every count and
// FoundTotal set afresh from the checked kinds.
void runSearch(Tovel1& state, std::string_view findText, const SearchKinds& kinds, CompareMode mode);

// The sum of the four counts, each taken within its list's capacity.
int32_t foundSum(const Tovel1& state);

// What showResults puts on screen: the Label2 caption and the Combo1 lines.
struct FindResults {
    std::string caption;
    std::vector<std::string> lines;
};
std::string resultsCaption(int32_t total);
FindResults showResults(const Tovel1& state);

// Makes the result on line k of the list current, as picking it does, and
// names the browser as opened by the find window. False for a header line or
// a line outside the list (nothing is to be opened).
bool openResultLine(Tovel1& state, const std::vector<std::string>& lines, int32_t k);

// When FoundTotal is 1: makes that result current (FoundPosition 1) and names
// the browser as opened by the find window. False otherwise.
bool openOnlyResult(Tovel1& state);

}  // namespace tovel
