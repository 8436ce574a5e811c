// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "records/RecordLines.h"
#include "records/RecordStore.h"
#include "session/Requests.h"

namespace tovel {

// The rows a person's or a family's page shows after its first ones: every
// line of the record as the file has it, read again from the file, each fact
// in words with what it carries under it, and whatever no such row shows
// under "Other data in the file", so that nothing of the record is hidden.
// A row shows its text when clicked, or opens the page it links to; a
// heading does nothing.
struct FactRow {
    FactRow(std::string l = {}, std::string t = {}, std::optional<BrowserRequest> to = std::nullopt, bool h = false)
        : label(std::move(l)), text(std::move(t)), link(std::move(to)), heading(h) {}
    std::string label;
    std::string text;
    std::optional<BrowserRequest> link;
    bool heading = false;
    std::string picture;  // a picture's file as written: the row opens it
};
// Names as the page shows them: the stored name and the display flags.
using FactNames = std::function<std::string(std::string_view, int32_t)>;

struct FileIndex;

// The facts of a person's or family's lines as the page read them once (its
// pictures come from the same reading). With the file index, a pointer to a
// repository or media record links to its page.
void appendIndividualFacts(std::vector<FactRow>& rows, const RecordStore& store, const FactNames& names,
                           int32_t individual, const RecordLines& read, const FileIndex* index = nullptr);
// A family's page needs its children's lines too, for each child's tie to
// the family: all of them are read at one reading of the file.
struct FamilyLines {
    RecordLines family;
    std::vector<RecordLines> children;  // child j's at j - 1, as the family lists them
};
FamilyLines readFamilyLines(const RecordStore& store, int32_t family);
void appendFamilyFacts(std::vector<FactRow>& rows, const RecordStore& store, const FactNames& names, int32_t family,
                       const FamilyLines& read, const FileIndex* index = nullptr);

struct Backlink;

// Every line of a record, each level-1 line a row with what it carries under
// it, unknown ones raw at the end; a repository or media pointer links to its
// page when the index is given.
void appendRecordLines(std::vector<FactRow>& rows, const RecordStore& store, const FactNames& names,
                       const std::vector<GedcomLine>& lines, const FileIndex* index);
// The same for a record the store keeps, read again from the file; false
// when its lines could not be read (a row then says why).
bool appendStoredRecordLines(std::vector<FactRow>& rows, const RecordStore& store, const FactNames& names,
                             const RecordSpan& span, const FileIndex* index);
// A source's lines after its page's first rows.
void appendSourceLines(std::vector<FactRow>& rows, const RecordStore& store, const FactNames& names, int32_t source,
                       const FileIndex* index);
// A heading and a row for each record pointing here, a link to its page.
void appendBacklinks(std::vector<FactRow>& rows, const RecordStore& store, const FactNames& names,
                     const std::string& heading, const std::vector<Backlink>& links);

}  // namespace tovel
