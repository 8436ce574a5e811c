// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "dates/Dates.h"
#include "session/CheckOptions.h"
#include "session/RecordKinds.h"

namespace tovel::check {

enum class Severity { Error, Warning, Note };
enum class Part { Structure, Links, Chronology };

inline constexpr int kPartCount = 3;
inline constexpr int kSeverityCount = 3;

const char* severityName(Severity s);  // "error", "warning", "note"
const char* partName(Part p);          // "Structure", "Links", "Chronology"

// One thing the check found, at one line of the file.
struct Finding {
    Part part = Part::Structure;
    Severity severity = Severity::Note;
    std::string rule;     // a short stable name ("date-form"), for scripts and the quiet list
    std::string message;  // what is wrong, in words
    int64_t line = 0;     // 1-based line of the file; 0 for the file as a whole
    std::string text;     // the line itself, as its bytes stand
    std::string xref;     // the record's cross-reference (@I1@); empty outside a record
    // The record's kind and its place among the records of that kind in the
    // file (1-based), as the browser numbers them; 0 when the record is none
    // of the kinds the browser shows.
    RecordKind kind = RecordKind::Individual;
    int32_t record = 0;
    // The records a summary finding stands for (the people over 110 with no
    // death), as places among the individuals.
    std::vector<int32_t> members;
    // The record's content with the rule: a finding marked checked stays
    // quiet until either changes.
    std::string key;
};

struct CheckResult {
    std::vector<Finding> findings;  // by part, then line
    int32_t counts[kPartCount][kSeverityCount] = {};
    std::string version;       // the file's GEDCOM version as read from its header ("5.5.1")
    std::string characterSet;  // its CHAR
    int64_t lines = 0;
    std::vector<int32_t> treeSizes;  // the separate trees, largest first
    bool unreadable = false;         // the file could not be read; `why` says so
    std::string why;

    int32_t errors() const;
};

// From this size on, a file is read in pieces on threads of their own.
inline constexpr size_t kPiecesFrom = size_t{16} << 20;

// Checks a file's bytes (a .ged file's whole content); tests set piecesFrom
// small so that a small file takes a large one's way.
CheckResult checkBytes(std::string_view bytes, const CheckOptions& options, const DateParts& today,
                       size_t piecesFrom = kPiecesFrom);

// Checks the file at the path: a GEDCOM file, or gedcom.ged of a .gdz archive.
CheckResult checkFile(const std::string& path, const CheckOptions& options, const DateParts& today);

// Leaves out the findings whose keys are in `quiet`; the counts are of those left.
void dropQuiet(CheckResult& result, const std::set<std::string>& quiet);

// The report's text: the summary, then each part's findings, one a line.
std::string checkText(const CheckResult& result);
// One JSON object a line for each finding.
std::string checkJson(const CheckResult& result);

// The quiet list kept beside the settings: one key a line.
std::set<std::string> readQuietKeys(const std::string& path);
[[nodiscard]] std::string writeQuietKeys(const std::string& path, const std::set<std::string>& keys);

}  // namespace tovel::check
