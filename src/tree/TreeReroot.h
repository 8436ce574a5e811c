// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "session/MessageSink.h"
#include "session/Tovel1.h"
#include "tree/TreeState.h"

namespace tovel {

// Moving the top of the picture keeps the chain already prepared below the
// new top: table entries are shifted, swapped and renumbered instead.

// Table primitives. Counts are the ones before the caller changes them;
// entries are copied whole. The ascending and descending copy orders let a
// block move onto its own old place. Copies that would leave the tables
// are skipped.
// person entry i - by := person entry i, for i from `from` up to treePersonCount
void shuffleUpInd(TreeState& t, int32_t from, int32_t by);
// person entry i + by := person entry i, for i from treePersonCount down to `from`
void shuffleDownInd(TreeState& t, int32_t from, int32_t by);
// family entry i - by := family entry i, for i from `from` up to treeFamilyCount
void shuffleUpFam(TreeState& t, int32_t from, int32_t by);
// family entry i + by := family entry i, for i from treeFamilyCount down to `from`
void shuffleDownFam(TreeState& t, int32_t from, int32_t by);
void swapInd(TreeState& t, int32_t a, int32_t b);
// head of family 1 += dHead, its indStart += dStart; head and indStart of
// families 2 to treeFamilyCount += dStart.
void adjustFamHeadAndIndSt(TreeState& t, int32_t dHead, int32_t dStart);
// head of family f := 1, its indStart -= d; head and indStart of families
// f + 1 to treeFamilyCount -= d.
void adjustFamHeadAndIndStNONTOP(TreeState& t, int32_t f, int32_t d);

inline constexpr const char* kNoParentInformation = "No parent information.";
inline constexpr const char* kParentsAlreadyShown = "Parent information already displayed";
// The tables cannot take the parents' family.
inline constexpr const char* kParentsDoNotFit = "The tree is too large to show more parents.";

// "Set top" on selectedPerson of selectedFamily: the spouse of a family
// becomes the top with the head as its spouse and the chain below kept; the
// continuing child becomes the top with the chain below it kept; any other
// child becomes the top of a new eldest line (CurrentIndividual is set to
// it). Saves the previous view first. Returns true when the tables changed;
// the caller lays out and draws.
bool setTop(TreeState& t, Tovel1& s);

// "Show parents" on selectedPerson (the top, or the spouse of a family): the
// person's parents' family becomes family 1 above the person, the chain
// below kept. A person without parents, or whose parents' family does not
// list it as a child, gives kNoParentInformation; a child of the picture
// gives kParentsAlreadyShown; tables too full for the parents' family give
// kParentsDoNotFit. The tables stay as they were when a message is shown.
// Saves the previous view first. Returns true when the tables changed.
bool showParents(TreeState& t, Tovel1& s, MessageSink& sink);

// The toolbar arrows (and the Up and Down keys): "UpArrow" shows the top
// person's parents; "DownArrow" sets the continuing child of family 1 as
// the top (the spouse when that family has no children), and does nothing
// while the top is alone. Both set the selection first. Return true when the
// tables changed.
bool upArrow(TreeState& t, Tovel1& s, MessageSink& sink);
bool downArrow(TreeState& t, Tovel1& s);

}  // namespace tovel
