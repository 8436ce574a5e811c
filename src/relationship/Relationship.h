// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lineage/AncestorList.h"
#include "records/RecordStore.h"
#include "relationship/RelationshipWords.h"

namespace tovel {

struct Tovel1;

// Every line of descent from a common ancestor to both people that passes
// through no nearer common ancestor, one pair of entries per line (a couple
// of ancestors counts once, by its first partner in a's order), nearest
// first (fewest generations on both sides together), then in a's order.
// At most limit lines.
std::vector<CommonAncestor> commonAncestorLines(const AncestorList& a, const AncestorList& b, size_t limit);

// The words for one line of descent (as commonAncestorLines gives it): how
// a's person is related to b's along it ("1st cousin", "the half brother"),
// in the language of the code ("en", "de", "fr"); empty when both lists
// start at the same person.
std::string lineOfDescentWords(const RecordStore& store, const AncestorList& a, const AncestorList& b,
                               const CommonAncestor& line, std::string_view lang = "en");

// How a is related to b and b to a, with the closing note: the text the text
// viewer shows for the question. Siblings and their lines through one
// parent only are half; each further line of blood is listed after the
// answer, up to kMaxFurtherLines; without a blood line, the nearest
// relationship by marriage (a spouse's blood relative or a blood
// relative's spouse) is the answer, when there is one. In the language of
// the code ("en", "de", "fr"; English for any other): the windows pass the
// language they speak, which the core cannot ask for.
std::string relationshipText(const RecordStore& store, int32_t a, int32_t b, const std::string& lineBreak,
                             std::string_view lang = "en");

inline constexpr const char* kFindRelationshipTitle = "Find relationship";
inline constexpr size_t kMaxFurtherLines = 10;

// The answer for a (the person in view) and b (the marked person), for the
// text viewer under kFindRelationshipTitle.
std::string findRelationship(const Tovel1& state, int32_t a, int32_t b, std::string_view lang = "en");

// One window's "Find relationship" menu item: used once it marks a person,
// used again it asks how the person then in view is related to the mark.
// Each window keeps its own item; the mark itself is shared (RelationshipMark).
class FindRelationshipItem {
public:
    bool checked() const { return checked_; }
    const std::string& caption() const { return caption_; }

    // One use of the item on person. The answer when it answered a question,
    // for the text viewer under kFindRelationshipTitle.
    std::optional<std::string> mnuFindRel_Click(Tovel1& state, int32_t person, std::string_view lang = "en");

private:
    bool checked_ = false;
    std::string caption_ = kFindRelationshipTitle;
};

}  // namespace tovel
