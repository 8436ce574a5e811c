// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Commands.h"
#include "find/Queries.h"
#include "reports/ReportRegistry.h"

namespace tovel::cli {

namespace {

// Taken from the report registry, so a report added there is accepted by the parser and appears in
// the usage line and the completion without a change here. The registry is read once, when the
// command table is first built; it must be complete by then, as later entries would not be seen.
std::vector<std::string> reportKinds() {
    std::vector<std::string> kinds;
    for (const Report& r : reports()) kinds.emplace_back(r.kind);
    return kinds;
}

// These numbers serve the completion alone. Q is declared as Text, so the parser lets other words
// through and runQuery has to judge them. The list follows kQuestionCount (a count of 3 would give
// 0, 1 and 2), but the range in the query command's summary is written by hand and must be changed
// with it.
std::vector<std::string> questionNumbers() {
    std::vector<std::string> numbers;
    for (int32_t q = 0; q < kQuestionCount; ++q) numbers.push_back(std::to_string(q));
    return numbers;
}

}  // namespace

// An entry with just a name and a help text is a flag, as value defaults to None; the others also
// give the name of their value, what the error says they need and what completion offers. The
// offered words are not enforced: "--surname-style 7" passes the parser as a number. optionNamed
// searches this table before the commands' own, so a command's option of the same name would never
// be reached.
const std::vector<Option>& commonOptions() {
    static const std::vector<Option> table = {
        {"--utf8", "texts converted by the file's character set, as the windows show them"},
        {"--limits", "stop at the limits of older versions (40000 people) instead of reading whole"},
        {"--whole", "the whole file read (the default; kept for older scripts)"},
        {"--byte-order", "names sorted by their bytes, as older versions did, instead of the reader's alphabet"},
        {"--surname-style",
         "the surname style (1 to 6) instead of the setting",
         Option::Number,
         "N",
         "a number",
         {{"1", "2", "3", "4", "5", "6"}}},
        {"--surname-posn",
         "the surname position (1 or 2) instead of the setting",
         Option::Number,
         "N",
         "a number",
         {{"1", "2"}}},
        {"--lang",
         "the windows' texts in German (de) or French (fr) instead of English",
         Option::Any,
         "LANG",
         "de or fr",
         {{"de", "fr"}}},
    };
    return table;
}

// The run functions take their arguments by place, so the order of the positionals is part of
// their contract: runChart reads FILE, KIND and N as args[0], args[1] and record(2), while report
// has KIND before FILE. Reordering an entry means changing its function too. An optional
// positional belongs after the required ones, since arguments are matched from the left. Choice
// words are enforced, and each must also be known to the function that receives it: runList
// refuses a word that browserViewNamed does not know.
const std::vector<Command>& commands() {
    // Built at the first call and never changed. In the options for output files, an offer such as
    // {{}, "png"} has no words, only the extension, so completion answers "files png".
    static const std::vector<Command> table = {
        {"info",
         "the main window's caption and the GEDCOM header's information",
         {{"FILE", Positional::File}},
         {},
         runInfo},
        {"report",
         "the text of a report",
         {{"KIND", Positional::Choice, false, {reportKinds()}}, {"FILE", Positional::File}},
         {},
         runReport},
        {"relationship",
         "how individual A (the person in view) is related to B (the marked person)",
         {{"FILE", Positional::File}, {"A", Positional::Record}, {"B", Positional::Record}},
         {},
         runRelationship,
         true},
        {"list",
         "the record browser's caption and every row of a list",
         {{"FILE", Positional::File},
          {"KIND",
           Positional::Choice,
           false,
           {{"ALLINDS", "ALLFAMS", "ALLSOUR", "ALLNOTS", "ALLOCCU", "ALLBIRT", "ALLDEAT", "ALLMARR", "ALLPLAC",
             "ALLSURN", "ALLEVEN", "ALLREPO", "ALLOBJE"}}}},
         {{"--json", "one JSON object a line, in UTF-8: the caption, then each row's fields and link"}},
         runList},
        {"page",
         "the record browser's caption and rows for record N",
         {{"FILE", Positional::File},
          {"KIND", Positional::Choice, false, {{"IND", "FAM", "SOU", "NOT", "REP", "OBJ"}}},
          {"N", Positional::Record}},
         {{"--json", "one JSON object a line, in UTF-8: the caption, then each row's fields and link"}},
         runPage},
        {"find",
         "the find window's search for the words TEXT: its label and result lines",
         {{"FILE", Positional::File}, {"TEXT", Positional::Words}},
         {{"--in",
           "the kinds searched: Individuals, Families, Sources, Notes (default IF)",
           Option::Any,
           "IFSN",
           "the letters of the kinds",
           {{"I", "F", "S", "N", "IF", "IFSN"}}},
          {"--case", "upper and lower case matched exactly"},
          {"--fold",
           "accents and letter forms folded (on, the default) or matched exactly (off)",
           Option::Any,
           "on|off",
           "on or off",
           {{"on", "off"}}},
          {"--sounds",
           "words also found in surnames that sound alike: dm (Daitch-Mokotoff) or soundex",
           Option::Any,
           "dm|soundex",
           "dm or soundex",
           {{"dm", "soundex"}}}},
         runFind},
        {"query",
         "the find window's question Q (0 to 14; 4, 5, 6 and 8 take N): its label and result lines",
         {{"FILE", Positional::File},
          {"Q", Positional::Text, false, {questionNumbers()}},
          {"N", Positional::Text, true}},
         {{"--current-individual", "the current individual (default 1)", Option::Record, "I", "a record number"},
          {"--current-family", "the current family (default 0)", Option::Record, "F", "a record number"}},
         runQuery},
        {"counts",
         "the \"Count descendents\" message for individual N",
         {{"FILE", Positional::File}, {"N", Positional::Record}},
         {},
         runCounts},
        {"tree",
         "the family tree's tables from individual N, as the tree window first lays it out",
         {{"FILE", Positional::File}, {"N", Positional::Record}},
         {{"--eldest", "along the eldest line instead of the line with most descendants"},
          {"--png", "also the window's picture, into the PNG file OUT", Option::Any, "OUT", "a file", {{}, "png"}},
          {"--svg", "also the whole tree, into the SVG file OUT", Option::Any, "OUT", "a file", {{}, "svg"}}},
         runTree},
        {"html",
         "writes tovel.htm, the web page of individual N's descendants",
         {{"FILE", Positional::File}, {"N", Positional::Record}},
         {},
         runHtml},
        {"check",
         "the file check: the file's structure, links and chronology, one finding a line; status 1 with errors",
         {{"FILE", Positional::File}},
         {{"--json", "one JSON object a finding"}},
         runCheck},
        {"chart",
         "a chart of individual N: its boxes (generation, position, person, the box a repeated one refers to)",
         {{"FILE", Positional::File},
          {"KIND", Positional::Choice, false, {{"ancestors", "hourglass", "fan", "relationship"}}},
          {"N", Positional::Record}},
         {{"--up", "generations of ancestors, 1 to 12 (default 4)", Option::Number, "G", "a number"},
          {"--down", "generations of descendants of the hourglass, 1 to 12 (default 2)", Option::Number, "G",
           "a number"},
          {"--with", "the marked person a relationship chart runs to (default 1)", Option::Record, "B",
           "a record number"},
          {"--pictures", "each person's picture in their box; a box's line ends in its file (- for none)"},
          {"--png", "also the picture, into the PNG file OUT", Option::Any, "OUT", "a file", {{}, "png"}},
          {"--svg", "also the picture, into the SVG file OUT", Option::Any, "OUT", "a file", {{}, "svg"}},
          {"--pdf", "also the picture, into the PDF file OUT", Option::Any, "OUT", "a file", {{}, "pdf"}}},
         runChart},
    };
    // Handed out by reference because Cli::command keeps a pointer to an entry and optionNamed
    // compares addresses; a copy of the table would break both.
    return table;
}

}  // namespace tovel::cli
