// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/RecordStore.h"

namespace tovel {

// One line of a record as the file has it, its CONT and CONC lines joined
// into its value (a CONT as a line break, "\n").
struct GedcomLine {
    int32_t level = 0;
    int32_t lineNumber = 0;  // in the file, from 1
    std::string xref;        // the record's own cross-reference, on its level-0 line
    std::string tag;
    // The value with "@@" read as "@" and tabs as blanks, as the store keeps
    // values; empty when the value is a pointer.
    std::string value;
    std::string pointer;  // a value that is a cross-reference (@S1@), as written
};

// The lines of a record, or why there are none.
enum class RecordLinesStatus {
    Read,
    NotKept,      // the record was not read from a file (a store made by hand, a stream)
    FileChanged,  // the file is no longer as it was loaded
    Unreadable,   // the file is gone or cannot be read
};
struct RecordLines {
    RecordLinesStatus status = RecordLinesStatus::NotKept;
    std::vector<GedcomLine> lines;
};

// Cuts a record's text into its lines, the first numbered firstLine. A
// GEDCOM 7 file escapes only a leading "@", older ones every "@@". A line
// without a level or tag is left out; a continuation with no line above it
// to continue is kept as a line of its own.
std::vector<GedcomLine> parseRecordLines(std::string_view text, int32_t firstLine, bool gedcom7);

// Reads the record at the span again from the file the store was loaded from.
RecordLines readRecordLines(const RecordStore& store, const RecordSpan& span);
// The same for several records at one reading of the file: result[i] holds
// spans[i]'s lines. A page that needs more than its own record asks for them
// all at once, since an archive or a UTF-16 file is read from its start.
std::vector<RecordLines> readRecordLines(const RecordStore& store, const std::vector<RecordSpan>& spans);

// The lines under lines[i]: from i + 1 up to the returned end.
size_t subtreeEnd(const std::vector<GedcomLine>& lines, size_t i);

// What a page says in place of the lines it could not read.
std::string recordLinesProblem(RecordLinesStatus status);

}  // namespace tovel
