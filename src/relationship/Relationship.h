#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/RecordStore.h"

namespace tovel {

struct Tovel1;

// One entry of an ancestor list: an individual and its pedigree number
// (Ahnentafel: the person 1, the father of n 2n, the mother 2n+1).
struct AncestorEntry {
    int32_t individual = 0;
    int32_t pedigree = 0;
    // The entry whose parent this one is (0 for the person): the way back
    // down the line to the person.
    int32_t child = 0;
};

// An ancestor list: entries 1 to count() in generation order, entry 0 the
// empty entry. It holds at most kCapacity entries (a store read whole: four
// for each person), and an ancestor whose
// pedigree number would not fit 32 bits is left out, so a pedigree that
// collapses into itself ends instead of growing without bound.
class AncestorList {
public:
    static constexpr int32_t kCapacity = 15000;

    int32_t count() const { return static_cast<int32_t>(entries_.size()) - 1; }
    const AncestorEntry& operator[](int32_t i) const {
        static const AncestorEntry empty{};
        return i >= 1 && i <= count() ? entries_[static_cast<size_t>(i)] : empty;
    }

    // The person, then every recorded parent of every entry in list order,
    // father before mother.
    static AncestorList of(const RecordStore& store, int32_t person);

private:
    std::vector<AncestorEntry> entries_{AncestorEntry{}};
};

// Number of times a pedigree number halves before it reaches 1.
int32_t generationDistance(int32_t pedigree);

// The first pair of equal individuals, smallest i first, then smallest j for
// that i; {0, 0} when the lists share nobody.
struct CommonAncestor {
    int32_t i = 0;
    int32_t j = 0;
};
CommonAncestor firstCommonAncestor(const AncestorList& a, const AncestorList& b);

// Every line of descent from a common ancestor to both people that passes
// through no nearer common ancestor, one pair of entries per line (a couple
// of ancestors counts once, by its first partner in a's order), nearest
// first (fewest generations on both sides together), then in a's order.
// At most limit lines.
std::vector<CommonAncestor> commonAncestorLines(const AncestorList& a, const AncestorList& b, size_t limit);

// The ordinal numeral (1st, 22nd, 111th) and the multiplicative word (once,
// twice, 4 times; empty below zero) of the cousin phrases.
std::string ordinalWord(int32_t n);
std::string timesWord(int32_t n);
// Both by the style's name: "ST" the ordinal, "ONCE" the multiplicative word,
// compared upper-cased; any other style gives the empty text.
std::string numberWord(int32_t n, std::string_view style);

// How a is related to b and b to a, with the closing note: the text the text
// viewer shows for the question. Siblings and their lines through one
// parent only are half; each further line of blood is listed after the
// answer, up to kMaxFurtherLines; without a blood line, the nearest
// relationship by marriage (a spouse's blood relative or a blood
// relative's spouse) is the answer, when there is one.
std::string relationshipText(const RecordStore& store, int32_t a, int32_t b, const std::string& lineBreak);

inline constexpr const char* kFindRelationshipTitle = "Find relationship";
inline constexpr size_t kMaxFurtherLines = 10;

// The answer for a (the person in view) and b (the marked person), for the
// text viewer under kFindRelationshipTitle.
std::string findRelationship(const Tovel1& state, int32_t a, int32_t b);

// One window's "Find relationship" menu item: used once it marks a person,
// used again it asks how the person then in view is related to the mark.
// Each window keeps its own item; the mark itself is shared (RelationshipMark).
class FindRelationshipItem {
public:
    bool checked() const { return checked_; }
    const std::string& caption() const { return caption_; }

    // One use of the item on person. The answer when it answered a question,
    // for the text viewer under kFindRelationshipTitle.
    std::optional<std::string> mnuFindRel_Click(Tovel1& state, int32_t person);

private:
    bool checked_ = false;
    std::string caption_ = kFindRelationshipTitle;
};

}  // namespace tovel
