// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "session/MessageSink.h"
#include "session/Tovel1.h"
#include "tree/TreeState.h"

namespace tovel {

// The one saved view: the tree tables with their positions, in the current
// directory. Lines end in CR LF; each is comma-separated values, texts in
// double quotes (a quote inside a text doubled), numbers in plain decimal:
//   "TREEVIEW"
//   "<CurrentFilePath>"
//   treePersonCount,treeFamilyCount
//   per person: individual,"label",childOrdinal,spouseFamilyOrdinal,left,width,top,height
//   per family: family,head,indStart,continuingChild,rowLeft,rowWidth,lineTop,continuingChild
//   "ENDTREEVIEW"
inline constexpr const char* kTreeViewFileName = "temp.gds";

// A label in the file longer than this makes it damaged.
inline constexpr size_t kMaxViewLabelBytes = 4096;

inline constexpr const char* kViewNotSaved = "The view could not be saved in temp.gds.";
inline constexpr const char* kViewNotFound = "There is no saved view (temp.gds could not be opened).";
inline constexpr const char* kViewDamaged = "The saved view in temp.gds is damaged and cannot be shown.";

// The file's text for the tables in use.
std::string treeViewText(const TreeState& t, const std::string& gedcomPath);

// Writes the view to `path`, replacing the file in one step (a temporary
// file beside it, then a rename), so a failed write leaves the old view.
// The tables are not changed. On failure shows kViewNotSaved; returns
// whether the view was written.
bool treeSaveToFile(const TreeState& t, const Tovel1& s, const std::string& path, MessageSink& sink);

// Reads the view of `path` into the tables; the caller draws it as it
// stands (no layout). A view saved from another file than the open one
// shows viewOfAnotherFile and is not read: its entries would be shown with
// the open file's records by RecordIndex.
// childCount of each family entry read comes from its family record and
// bandHeight from the current generation gap, as they are not in the file.
// Entries beyond the counts read, the previous view and the selection are
// kept. A missing file shows kViewNotFound; a file without the marker, cut
// short, or with a value of the wrong kind or out of the tables' range shows
// kViewDamaged; in both cases the tables stay as they were. Returns whether
// the view was read.
[[nodiscard]] bool treeReadFromFile(TreeState& t, const Tovel1& s, const std::string& path, MessageSink& sink);

// The GEDCOM path a view's text was saved from; nothing when it is no view.
[[nodiscard]] std::optional<std::string> treeViewSavedFrom(const std::string& text);
// The same file by its path as written, or as the file system finds it.
bool sameGedcomFile(const std::string& a, const std::string& b);
// Shown for a view saved from another file than the open one.
std::string viewOfAnotherFile(const std::string& savedFrom);

// The same reading from the file's text; false (tables unchanged) when the
// text is no view.
bool treeViewFromText(TreeState& t, const Tovel1& s, const std::string& text);

}  // namespace tovel
