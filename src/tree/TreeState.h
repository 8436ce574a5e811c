// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "session/Tovel1.h"

namespace tovel {

// One person box of the tree picture.
struct PersonNode {
    int32_t individual = 0;  // RecordIndex; 0 for a spouse or child not in the file
    std::string label;
    int32_t spouseFamilyOrdinal = 0;  // the family last chosen by "Next spouse"
    int32_t childOrdinal = 0;         // place in the child list above; 0 for the top and spouses
    // Box in tree units, set by the layout.
    int32_t left = 0, top = 0, width = 0, height = 0;
    // The width of the line under the label (the dates), when the layout is
    // to keep room for it; 0 for none. Not part of a saved view.
    int32_t room = 0;
};

// One family of the chain: its head (a person entry), its block of entries
// (the spouse at indStart, then the children in the family's order) and the
// band below the head, set by the layout.
struct FamilyNode {
    int32_t family = 0;  // RecordIndex
    int32_t head = 0;
    int32_t indStart = 0;
    int32_t rowLeft = 0;
    int32_t lineTop = 0;
    int32_t rowWidth = 0;
    int32_t bandHeight = 0;
    int32_t childCount = 0;
    int32_t continuingChild = 0;  // child ordinal heading the next family; 0 without children
};

// Name parts of the labels: the top person and spouses with the surname,
// children without it (the family surname can be drawn apart).
inline constexpr int32_t kFullLabelParts = 19;
inline constexpr int32_t kChildLabelParts = 18;
// The label of an individual with those name parts.
std::string labelOf(const Tovel1& s, int32_t individual, int32_t parts);

struct TreeState;
// Makes every label in use again, and those of the view kept for GoBack, from
// the records and the name settings: the top person and each family's spouse
// with kFullLabelParts, the children with kChildLabelParts.
void relabelTree(TreeState& t, const Tovel1& s);

// The model of one tree window: the picture is one line of descent, a top
// person and a chain of families below it. Entries are numbered from 1;
// entry 0 is never used.
struct TreeState {
    static constexpr int32_t kMaxPersonNodes = 1000;
    static constexpr int32_t kMaxFamilyNodes = 200;

    OneBasedTable<PersonNode, kMaxPersonNodes> persons;
    OneBasedTable<FamilyNode, kMaxFamilyNodes> families;
    int32_t treePersonCount = 0;
    int32_t treeFamilyCount = 0;
    // Working indexes of the preparations.
    int32_t nextPerson = 0;
    int32_t nextFamily = 0;
    // The entries hit by the last right click (or set by the arrow commands).
    int32_t selectedPerson = 0;
    int32_t selectedFamily = 0;
    // Text sizes in tree units, from the font in use.
    int32_t lineHeight = 0;
    int32_t generationGap = 100;
    // Height of the window's toolbar, in tree units; the top person stands
    // just below it. The window sets it.
    double toolbarHeight = 0;

    // The previous view: what "GoBack" restores.
    bool GoBackAvailable = false;
    int32_t prevPersonCount = 0;
    int32_t prevFamilyCount = 0;
    std::vector<PersonNode> prevPersons;
    std::vector<FamilyNode> prevFamilies;

    // Entry access that can never leave the tables: an index outside them
    // gives a spare entry (empty when read).
    PersonNode& person(int32_t i) { return persons[i]; }
    const PersonNode& person(int32_t i) const { return persons[i]; }
    FamilyNode& family(int32_t i) { return families[i]; }
    const FamilyNode& family(int32_t i) const { return families[i]; }
};

// The entries in use, within the tables however the counts were set (a view
// read from a file may hold any numbers).
inline int32_t personsInUse(const TreeState& t) { return std::clamp(t.treePersonCount, 0, TreeState::kMaxPersonNodes); }
inline int32_t familiesInUse(const TreeState& t) {
    return std::clamp(t.treeFamilyCount, 0, TreeState::kMaxFamilyNodes);
}

// The children a family record lists, within its capacity.
inline int32_t childrenOf(const RecordStore& store, int32_t family) { return store.fam(family).childrenInUse(); }

// Clears the tables from person entry p and family entry f to their ends.
void clearArrays(TreeState& t, int32_t p, int32_t f);

// Makes `individual` the top person (entry 1). Its box is placed by the layout.
void prepareTopPerson(TreeState& t, const Tovel1& s, int32_t individual);

// Fills family entry f with family `fam` headed by person entry `head`, and
// its block from person entry `next` on: the spouse, then the children (child
// `mark` becomes the continuing child). `next` is left after the block.
// The spouse is the family's other partner; only when the head is neither
// partner does the head's sex decide (wife for "M", otherwise husband).
// Returns false, writing nothing, when the entry or the block would not fit
// the tables. `ordinal` is the spouse-family ordinal shown; nothing reads it.
bool prepareFamily(TreeState& t, const Tovel1& s, int32_t fam, int32_t head, int32_t& next, int32_t f, int32_t mark,
                   int32_t ordinal);

// The eldest line below person entry p (which stands in family entry f, or
// is the top when p is 1), through its k-th spouse family: in each family
// the first child whose first spouse family has children continues, and the
// line ends with that person's childless marriage when there is one.
void prepareDescendents(TreeState& t, const Tovel1& s, int32_t p, int32_t f, int32_t k);

// The most-descendants line below person entry p through its k-th spouse
// family (0: its most-descended family): in each family the child with the
// most descendants continues, shown with its most-descended family. Stores
// descendant counts on the way. Returns the ordinal used for p's family.
int32_t prepareDescendents3(TreeState& t, Tovel1& s, int32_t p, int32_t f, int32_t k);

// A fresh tree below `individual` as the window's first showing prepares it
// (the most-descendants line), or with `eldest` the eldest line from the top.
void prepareTree(TreeState& t, Tovel1& s, int32_t individual, bool eldest);

// Keeps a copy of the tables in use for "GoBack"; restoring it leaves the
// copy, so a second restore gives the same picture.
void treeSavePrev(TreeState& t);
void treeGetPrev(TreeState& t);

// The first person entry whose box holds (x, y), edges included, or 0; and
// likewise the first family whose band (row extent by band height) holds it.
int32_t personHit(const TreeState& t, double x, double y);
int32_t familyHit(const TreeState& t, double x, double y);

// The entries in use as text lines, as tovel-cli prints them: per person
// "P", index, individual, childOrdinal, label; then per family "F", index,
// family, head, indStart, childCount, continuingChild; TAB-joined.
std::vector<std::string> treeTableLines(const TreeState& t);

}  // namespace tovel
