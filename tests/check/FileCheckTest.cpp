// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "TempGedcom.h"
#include "check/FileCheck.h"
#include "records/RecordStore.h"

namespace tovel::check {
namespace {

// A fixed day in place of the real one, so that findings that depend on the present do not change
// as time passes.
constexpr DateParts kToday{1, 6, 2024};

// A header, the records given, a trailer.
std::string file(const std::string& records, const std::string& version = "5.5.1",
                 const std::string& charset = "UTF-8") {
    return "0 HEAD\n1 GEDC\n2 VERS " + version + "\n1 CHAR " + charset + "\n" + records + "0 TRLR\n";
}

// Two partners and a child, linked both ways, every date in order.
const std::string kFamily =
    "0 @I1@ INDI\n1 NAME Adam /Ash/\n1 SEX M\n1 BIRT\n2 DATE 1 JAN 1800\n1 DEAT\n2 DATE 1860\n1 FAMS @F1@\n"
    "0 @I2@ INDI\n1 NAME Eve /Elm/\n1 SEX F\n1 BIRT\n2 DATE 1802\n1 DEAT\n2 DATE 1870\n1 FAMS @F1@\n"
    "0 @I3@ INDI\n1 NAME Cain /Ash/\n1 SEX M\n1 BIRT\n2 DATE 1825\n1 DEAT\n2 DATE BET 1880 AND 1885\n1 FAMC @F1@\n"
    "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 MARR\n2 DATE 1824\n";

// Changes the first occurrence only: "1 SEX M" stands for both Adam and Cain, and Adam's is the
// one replaced. If the fragment is not there the test is marked as failed and the text comes back
// unchanged, so a fixture cannot quietly stop testing its rule.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(FileCheck, CleanFileHasNoFinding) {
    // The other fixtures are small changes to this file, so it must give no finding of its own.
    // Each finding is reported by rule and line, which tells more than a failed count.
    const CheckResult r = checkBytes(file(kFamily), CheckOptions{}, kToday);
    for (const Finding& f : r.findings) ADD_FAILURE() << f.rule << " line " << f.line << ": " << f.message;
    // A DOS end-of-file mark after the trailer is no line of the file.
    for (const Finding& f : checkBytes(file(kFamily) + "\x1A", CheckOptions{}, kToday).findings)
        ADD_FAILURE() << "after ^Z: " << f.rule << " line " << f.line << ": " << f.message;
    EXPECT_EQ(r.version, "5.5.1");
    // One tree of three people, joined through the family.
    EXPECT_EQ(r.treeSizes, std::vector<int32_t>{3});
}

// Each rule on a fixture of its own: the rule, its severity and the line it names.
struct RuleCase {
    const char* name;
    std::string text;
    const char* rule;
    Severity severity;
    // Counted from 1 in the changed text, not in the original. The no-death row expects 0.
    int64_t line;
};

std::vector<RuleCase> ruleCases() {
    const std::string f = file(kFamily);
    // Line numbers in kFamily's file: the header takes lines 1-4, @I1@ starts at 5.
    return {
        {"no level", replaced(f, "1 NAME Adam", "NAME Adam"), "no-level", Severity::Error, 6},
        {"level jump", replaced(f, "1 NAME Adam /Ash/\n", "1 NAME Adam /Ash/\n3 NOTE x\n"), "level-jump",
         Severity::Error, 7},
        {"no tag", replaced(f, "1 NAME Adam /Ash/\n", "1 @X1@\n"), "no-tag", Severity::Error, 6},
        {"unknown tag", replaced(f, "1 NAME Adam", "1 NAMX Adam"), "unknown-tag", Severity::Warning, 6},
        {"tag of another version", replaced(f, "1 NAME Adam /Ash/\n", "1 NAME Adam /Ash/\n1 UID 1234\n"), "tag-version",
         Severity::Warning, 7},
        {"CONC in 7.0", file(replaced(kFamily, "1 NAME Adam /Ash/\n", "1 NAME Adam /Ash/\n2 CONC x\n"), "7.0"),
         "tag-version", Severity::Warning, 7},
        {"tag out of place", replaced(f, "1 NAME Adam /Ash/\n", "1 NAME Adam /Ash/\n1 CHIL @I3@\n"), "tag-place",
         Severity::Warning, 7},
        {"extension tag noted", replaced(f, "1 NAME Adam /Ash/\n", "1 NAME Adam /Ash/\n1 _UID 1\n"), "extension-tag",
         Severity::Note, 7},
        {"empty family", replaced(f, "0 TRLR", "0 @F9@ FAM\n0 TRLR"), "empty-family", Severity::Error, 35},
        {"empty event", replaced(f, "1 SEX M\n", "1 SEX M\n1 CHR\n"), "empty-event", Severity::Warning, 8},
        {"bad date", replaced(f, "2 DATE 1 JAN 1800", "2 DATE 31 FEB 1800"), "date-form", Severity::Error, 9},
        {"date phrase is a date", replaced(f, "2 DATE 1 JAN 1800", "2 DATE (spring, before the flood)"), "old-age",
         Severity::Warning, 0},
        {"bad sex", replaced(f, "1 SEX M", "1 SEX male"), "sex-form", Severity::Error, 7},
        {"bad age", replaced(f, "1 SEX M\n", "1 SEX M\n1 CHR\n2 AGE about ten\n"), "age-form", Severity::Warning, 9},
        {"record after trailer", f + "0 @I9@ INDI\n", "after-trailer", Severity::Error, 36},
        {"no header", replaced(f, "0 HEAD\n1 GEDC\n2 VERS 5.5.1\n1 CHAR UTF-8\n", ""), "no-header", Severity::Error, 1},
        {"no trailer", replaced(f, "0 TRLR\n", ""), "no-trailer", Severity::Error, 34},
        {"not UTF-8", replaced(f, "Adam", "Ad\xe9m"), "encoding", Severity::Error, 6},
        {"not ASCII", file(replaced(kFamily, "Adam", "Ad\xc3\xa9m"), "5.5.1", "ASCII"), "encoding", Severity::Error, 6},
        {"split character", replaced(f, "1 NAME Adam /Ash/\n", "1 NOTE Ad\xc3\n2 CONC \xa9m\n"), "split-character",
         Severity::Warning, 6},
        {"missing target", replaced(f, "1 HUSB @I1@", "1 HUSB @I7@"), "missing-target", Severity::Error, 30},
        {"wrong kind", replaced(f, "1 FAMC @F1@", "1 FAMC @I1@"), "wrong-target", Severity::Error, 28},
        {"duplicate xref", replaced(f, "0 @I3@ INDI", "0 @I2@ INDI"), "duplicate-xref", Severity::Error, 21},
        {"CHIL without FAMC", replaced(f, "1 FAMC @F1@\n", ""), "one-way-chil", Severity::Error, 31},
        {"FAMC without CHIL", replaced(f, "1 CHIL @I3@\n", ""), "one-way-famc", Severity::Error, 28},
        {"HUSB without FAMS", replaced(f, "2 DATE 1860\n1 FAMS @F1@\n", "2 DATE 1860\n"), "one-way-partner",
         Severity::Error, 29},
        {"FAMS without HUSB", replaced(f, "1 HUSB @I1@\n", ""), "one-way-fams", Severity::Error, 12},
        {"person in no family", replaced(f, "0 TRLR", "0 @I9@ INDI\n0 TRLR"), "no-family", Severity::Note, 35},
        {"baptism before birth", replaced(f, "1 SEX M\n", "1 SEX M\n1 CHR\n2 DATE 1799\n"), "baptism-before-birth",
         Severity::Error, 9},
        {"death before birth", replaced(f, "2 DATE 1860", "2 DATE 1799"), "death-before-birth", Severity::Error, 11},
        {"burial before death", replaced(f, "2 DATE 1860\n", "2 DATE 1860\n1 BURI\n2 DATE 1859\n"),
         "burial-before-death", Severity::Error, 13},
        {"marriage before birth", replaced(f, "2 DATE 1824", "2 DATE 1790"), "marriage-before-birth", Severity::Error,
         34},
        {"marriage after death", replaced(f, "2 DATE 1824", "2 DATE 1865"), "marriage-after-death", Severity::Error,
         34},
        {"born after mother's death", replaced(f, "2 DATE 1870", "2 DATE 1820"), "born-after-mother-death",
         Severity::Error, 32},
        {"born long after father's death", replaced(f, "2 DATE 1860", "2 DATE 1823"), "born-after-father-death",
         Severity::Error, 32},
        {"old at death", replaced(f, "2 DATE 1860", "2 DATE 1895"), "old-age", Severity::Warning, 11},
        {"young at marriage", replaced(f, "2 DATE 1802", "2 DATE 1810"), "young-marriage", Severity::Warning, 34},
        {"old father", replaced(replaced(f, "2 DATE 1 JAN 1800", "2 DATE 1755"), "2 DATE 1860", "2 DATE 1840"),
         "old-father", Severity::Warning, 32},
        {"spouses far apart", replaced(f, "2 DATE 1 JAN 1800", "2 DATE 1760"), "spouse-age-gap", Severity::Warning, 29},
        {"too many spouses",
         replaced(f, "1 FAMS @F1@\n", "1 FAMS @F1@\n1 FAMS @F2@\n1 FAMS @F3@\n1 FAMS @F4@\n") +
             "0 @F2@ FAM\n1 HUSB @I1@\n0 @F3@ FAM\n1 HUSB @I1@\n0 @F4@ FAM\n1 HUSB @I1@\n",
         "many-spouses", Severity::Warning, 5},
        {"born on the marriage day",
         replaced(replaced(f, "2 DATE 1 JAN 1800", "2 DATE 1 JAN 1780"), "2 DATE 1824", "2 DATE 1 JAN 1780"),
         "birth-equals-marriage", Severity::Warning, 9},
        {"no death over 110", replaced(f, "1 DEAT\n2 DATE BET 1880 AND 1885\n", ""), "no-death", Severity::Note, 0},
    };
}

TEST(FileCheck, EachRuleFindsItsLine) {
    for (const RuleCase& c : ruleCases()) {
        SCOPED_TRACE(c.name);
        const CheckResult r = checkBytes(c.text, CheckOptions{}, kToday);
        // Takes the first finding of the rule and ignores those of other rules, since one change
        // can set off several. Taking out the trailer or the header, for example, says nothing
        // about what else may be found.
        const auto it =
            std::find_if(r.findings.begin(), r.findings.end(), [&](const Finding& f) { return f.rule == c.rule; });
        // Picked out by its name, so renaming the row in the table would send it through the
        // ordinary checks. Its rule, severity and line are never compared; the whole result has to
        // be empty instead.
        if (std::string(c.name) == "date phrase is a date") {
            // A phrase is a well-formed date that places nothing: no form error, no age.
            for (const Finding& f : r.findings) ADD_FAILURE() << f.rule << " line " << f.line;
            continue;
        }
        // Must stop here if the rule was not found, because the iterator is dereferenced next.
        ASSERT_NE(it, r.findings.end());
        EXPECT_EQ(it->severity, c.severity);
        EXPECT_EQ(it->line, c.line) << it->message;
    }
}

// Ranges are compared as ranges: a finding only when no day of them fits.
TEST(FileCheck, RangesFlagOnlyWhenNothingFits) {
    // The birth is the whole year 1456. "BEF 1455" and "FROM 1450 TO 1455" end before it begins
    // and are flagged. "BEF 1457" still takes in 1456, "BET 1453 AND 1458" overlaps it, and "JAN
    // 1456" fits a birth in that same month.
    struct Case {
        const char* death;
        bool flagged;
    };
    for (const Case& c :
         {Case{"BET 1453 AND 1458", false}, Case{"BEF 1457", false}, Case{"BEF 1455", true}, Case{"AFT 1400", false},
          Case{"FROM 1450 TO 1455", true}, Case{"ABT 1456", false}, Case{"1456", false}, Case{"JAN 1456", false}}) {
        SCOPED_TRACE(c.death);
        const std::string text =
            file("0 @I1@ INDI\n1 BIRT\n2 DATE 1456\n1 DEAT\n2 DATE " + std::string(c.death) + "\n");
        const CheckResult r = checkBytes(text, CheckOptions{}, kToday);
        // Looks for this one rule only. The person belongs to no family, and findings about that
        // must not count here.
        const bool flagged = std::any_of(r.findings.begin(), r.findings.end(),
                                         [](const Finding& f) { return f.rule == "death-before-birth"; });
        EXPECT_EQ(flagged, c.flagged);
    }
}

// The forms of the date grammar, and some it rejects.
TEST(FileCheck, DateFormsAsTheGrammarHasThem) {
    // French and Hebrew months are accepted with or without the calendar escape in front. A day
    // and month need a year, so "20 MAR" and "1 NIVO" are rejected, and so is a range whose first
    // half has none, as in "BET JUN AND DEC 1900". The full stop in "ABT. 1880" is rejected too.
    struct Case {
        const char* date;
        bool wellFormed;
    };
    for (const Case& c :
         {Case{"11 NIVO 0006", true}, Case{"5 VEND 0010", true}, Case{"TSH 5760", true},
          Case{"@#DFRENCH R@ 1 BRUM 0003", true}, Case{"@#DHEBREW@ 2 ADR 5700", true}, Case{"44 BC", true},
          Case{"(a phrase)", true}, Case{"INT 1850 (about)", true}, Case{"ABT. 1880", false}, Case{"20 MAR", false},
          Case{"1 NIVO", false}, Case{"BET JUN AND DEC 1900", false}, Case{"DEAD", false}}) {
        SCOPED_TRACE(c.date);
        const CheckResult r =
            checkBytes(file("0 @I1@ INDI\n1 BIRT\n2 DATE " + std::string(c.date) + "\n"), CheckOptions{}, kToday);
        // Only the form of the date is asked about; other findings on this lone person are passed
        // over.
        const bool rejected =
            std::any_of(r.findings.begin(), r.findings.end(), [](const Finding& f) { return f.rule == "date-form"; });
        EXPECT_EQ(rejected, !c.wellFormed);
    }
}

TEST(FileCheck, SummaryCountsTreesAndQuietFindings) {
    // Adds a fourth person without family links and with one bad value, so that the file has a
    // second tree and a single error.
    const std::string text = file(kFamily + "0 @I7@ INDI\n1 NAME Lone /One/\n1 SEX Q\n");
    CheckResult r = checkBytes(text, CheckOptions{}, kToday);
    // The family of three first, then the lone person as a tree of one.
    EXPECT_EQ(r.treeSizes, (std::vector<int32_t>{3, 1}));
    // The second index goes by severity: the SEX error is counted at 0, the notes below at 2.
    EXPECT_EQ(r.counts[0][0], 1);  // the SEX
    EXPECT_EQ(r.counts[1][2], 2);  // a person in no family, and the two trees
    EXPECT_EQ(r.errors(), 1);
    // The person's finding carries the browser's place of the record.
    const Finding& sex = r.findings.front();
    EXPECT_EQ(sex.kind, RecordKind::Individual);
    // The fourth individual in the file, though its cross-reference is @I7@: the place is counted,
    // not read from the number.
    EXPECT_EQ(sex.record, 4);
    // Quieted, it stays quiet until the record changes.
    dropQuiet(r, {sex.key});
    EXPECT_EQ(r.errors(), 0);
    CheckResult changed = checkBytes(replaced(text, "Lone", "Alone"), CheckOptions{}, kToday);
    dropQuiet(changed, {sex.key});
    EXPECT_EQ(changed.errors(), 1);
}

TEST(FileCheck, JsonIsOneObjectAFinding) {
    const CheckResult r = checkBytes(file(replaced(kFamily, "1 SEX M", "1 SEX \"q\"")), CheckOptions{}, kToday);
    const std::string json = checkJson(r);
    // One line feed for each finding, so the output can be read line by line.
    EXPECT_EQ(std::count(json.begin(), json.end(), '\n'), static_cast<long>(r.findings.size()));
    EXPECT_NE(json.find("\"rule\":\"sex-form\",\"line\":7,\"record\":\"@I1@\",\"kind\":\"individual\",\"place\":1"),
              std::string::npos)
        << json;
    // The C++ escapes hide the text looked for: in the JSON a backslash stands before each of the
    // two quotes around q.
    EXPECT_NE(json.find("1 SEX \\\"q\\\""), std::string::npos);
}

// A large file is read in pieces on threads of their own; the pieces meet at
// records, so what crosses them (a cross-reference used twice, the records
// after the trailer, an extension tag, links and places among each kind)
// must come out as one pass gives it.
TEST(FileCheck, PiecesGiveWhatOnePassGives) {
    std::string records;
    // Persons and families alternate, so wherever the text is cut there are links and places to
    // carry over the cut.
    for (int i = 1; i <= 400; ++i) {
        const std::string n = std::to_string(i);
        records += "0 @I" + n + "@ INDI\n1 NAME P" + n + " /Q/\n1 BIRT\n2 DATE " + std::to_string(1700 + i % 150) +
                   "\n1 _MARK x\n1 FAMS @F" + n + "@\n";
        // The children are persons 1 to 7 over and over, so families far down point back to the
        // start of the file. None of those people has a FAMC, which gives one-way links across the
        // pieces.
        records += "0 @F" + n + "@ FAM\n1 HUSB @I" + n + "@\n1 CHIL @I" + std::to_string(i % 7 + 1) + "@\n";
        // At 97, 194, 291 and 388 @I3@ is defined once more, far from its first place, so the
        // duplicate shows only when the pieces are brought together.
        if (i % 97 == 0) records += "0 @I3@ INDI\n1 NAME Twice\n";
        // At 131, 262 and 393 come a note and a source with a CR LF and a blank line among the
        // plain line feeds. Line numbers after them stay right only if each piece counts these as
        // a single pass would.
        if (i % 131 == 0) records += "0 @N" + n + "@ NOTE text\n1 CONC more\r\n0 @S" + n + "@ SOUR\n\n";
    }
    // A person and a second trailer follow the first trailer, so records near the end must be
    // known to come after a trailer met earlier.
    const std::string text = file(records) + "0 @I9999@ INDI\n1 NAME After\n0 TRLR\n";
    const CheckResult one = checkBytes(text, CheckOptions{}, kToday);
    // The last argument, 0, has this small text cut into pieces; the call above leaves it at its
    // default and gives the result to compare with.
    const CheckResult pieces = checkBytes(text, CheckOptions{}, kToday, 0);
    // Makes sure there is much to compare; two nearly empty results would agree too easily.
    EXPECT_GT(one.findings.size(), 400u);
    // The text and the JSON are compared whole, so the order of the findings, their line numbers
    // and their records have to agree, not just their number.
    EXPECT_EQ(checkText(pieces), checkText(one));
    EXPECT_EQ(checkJson(pieces), checkJson(one));
    EXPECT_EQ(pieces.treeSizes, one.treeSizes);
}

// A file of the size read in pieces (its pieces' ends inside lines) reads as
// its bytes do.
TEST(FileCheck, LargeFileReadInPiecesAsItsBytes) {
    std::string records;
    // The records alone grow past the limit with 1000 bytes to spare, so the size does not hang on
    // the length of the header and trailer.
    for (int i = 1; records.size() <= kPiecesFrom + 1000; ++i) {
        const std::string n = std::to_string(i);
        // The note's filler runs from 0 to 60 letters, which varies the length of the records. The
        // ends of the pieces read then fall at different points within lines instead of at the
        // same one each time.
        records += "0 @I" + n + "@ INDI\n1 NAME Person" + n + " /Surname/\n1 BIRT\n2 DATE " +
                   std::to_string(1700 + i % 150) + "\n1 NOTE " + std::string(static_cast<size_t>(i % 61), 'x') + "\n";
    }
    const std::string text = file(records);
    // Guards the point of the test: a text below the limit would not be read in pieces.
    ASSERT_GT(text.size(), kPiecesFrom);
    TempGedcom f(text);
    // The same bytes, this time from the disk, must give the same findings as the text in memory.
    const CheckResult fromFile = checkFile(f.path(), CheckOptions{}, kToday);
    EXPECT_FALSE(fromFile.unreadable);
    EXPECT_EQ(checkText(fromFile), checkText(checkBytes(text, CheckOptions{}, kToday)));
}

// A finding names its record by its place among the records of its kind, the
// number the browser's pages go by: records out of order, one of every kind,
// a record without a cross-reference (GEDCOM 7 reads it as number 0), a
// shared note among the notes each open the page
// of the record the finding's line belongs to.
TEST(FileCheck, AFindingsPlaceIsItsRecordsPage) {
    const std::string text =
        "0 HEAD\n1 GEDC\n2 VERS 7.0\n"
        "0 @F7@ FAM\n1 ZZZZ x\n1 HUSB @I5@\n1 CHIL @I9@\n"
        "0 @N3@ SNOTE Shared\n1 ZZZZ x\n"
        "0 @I9@ INDI\n1 NAME Nine\n1 ZZZZ x\n"
        "0 @S4@ SOUR\n1 TITL Four\n1 ZZZZ x\n"
        "0 INDI\n1 NAME Nobody\n1 ZZZZ x\n"
        "0 @N1@ NOTE Plain\n1 ZZZZ x\n"
        "0 NOTE Nobody's\n"
        "0 @I5@ INDI\n1 NAME Five\n1 FAMS @F7@\n1 ZZZZ x\n"
        "0 @F2@ FAM\n1 HUSB @I9@\n1 ZZZZ x\n"
        "0 @S1@ SOUR\n1 TITL One\n1 ZZZZ x\n"
        "0 TRLR\n";
    RecordStore store;
    // The store loads the same text as the check. A finding's place is then used as an index into
    // the store, and the record found there has to be the one the finding names.
    test::loadText(store, text);
    const CheckResult r = checkBytes(text, CheckOptions{}, kToday);
    // The empty key is the person without a cross-reference. That record stands second among the
    // individuals, so @I5@ has place 3; leaving it out of the count would open the wrong page for
    // @I5@.
    const std::map<std::string, std::string> names = {{"@I9@", "Nine"}, {"", "Nobody"}, {"@I5@", "Five"}};
    const std::map<std::string, std::string> titles = {{"@S4@", "Four"}, {"@S1@", "One"}};
    // Counted by record kind: individuals at 0, families at 1, sources at 2, notes at 3. Without
    // these counts the loop would also pass if there were no findings.
    int seen[4] = {};
    for (const Finding& f : r.findings) {
        // Keeps the unknown tag put into the records and the two one-way links; other rules may
        // find things here that the counts below do not cover.
        if (f.rule != "unknown-tag" && f.rule != "one-way-chil" && f.rule != "one-way-partner") continue;
        SCOPED_TRACE(f.rule + " line " + std::to_string(f.line) + " " + f.xref);
        // Places start at 1, and the store is indexed with this one below, so a 0 has to stop the
        // test first.
        ASSERT_GT(f.record, 0);
        ++seen[static_cast<int>(f.kind)];
        switch (f.kind) {
            case RecordKind::Individual:
                ASSERT_LE(f.record, store.IndividualCount);
                EXPECT_EQ(std::string(store.ind(f.record).name), names.at(f.xref));
                break;
            case RecordKind::Family:
                ASSERT_LE(f.record, store.FamilyCount);
                // The family is compared by its number, so the cross-reference is put together
                // again from it: number 7 gives @F7@.
                EXPECT_EQ("@F" + std::to_string(store.fam(f.record).number) + "@", f.xref);
                break;
            case RecordKind::Source:
                ASSERT_LE(f.record, store.SourceCount);
                EXPECT_EQ(std::string(store.sou(f.record).title), titles.at(f.xref));
                break;
            case RecordKind::Note:
                ASSERT_LE(f.record, store.NoteCount);
                // The shared note @N3@ and the plain note @N1@ are counted in one list, in file
                // order.
                EXPECT_EQ(std::string(store.note(f.record).xref), f.xref);
                break;
        }
    }
    // @I9@, the person without a cross-reference and @I5@, one unknown tag each.
    EXPECT_EQ(seen[0], 3);
    EXPECT_EQ(seen[1], 4);  // both families' unknown tags, the one-way child and partner
    EXPECT_EQ(seen[2], 2);
    // @N3@ and @N1@; the third note has no unknown tag.
    EXPECT_EQ(seen[3], 2);
}

TEST(FileCheck, BadInputNeverCrashes) {
    // An empty text, line ends alone, a level without a tag, stray at signs, a huge level jump
    // with broken pointers, and bytes that are not UTF-8. The last string is given its length
    // because it ends in a zero byte, which would otherwise cut it short.
    for (const std::string& text :
         {std::string(), std::string("\n\n\r\r"), std::string("0"), std::string("@@@ @"),
          std::string("0 HEAD\n99 X\n0 @I1@ INDI\n1 FAMC @\n1 FAMS @@\n"), std::string("\xff\xfe\x30\x00", 4)}) {
        const CheckResult r = checkBytes(text, CheckOptions{}, kToday);
        // However damaged the text is, the bytes were there to be read, so the result must not
        // claim otherwise. What findings they give is left open.
        EXPECT_FALSE(r.unreadable);
    }
}

}  // namespace
}  // namespace tovel::check
