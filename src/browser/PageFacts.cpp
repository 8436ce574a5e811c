// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/PageFacts.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <tuple>

#include "browser/FileIndex.h"
#include "dates/Dates.h"
#include "dates/NameDisplay.h"
#include "pictures/Pictures.h"
#include "records/RecordLines.h"
#include "records/TagWords.h"
#include "records/TextValue.h"
#include "records/Tr.h"

namespace tovel {

namespace {

using Lines = std::vector<GedcomLine>;

bool tagIs(const GedcomLine& l, std::string_view tag) { return l.tag == tag; }

// Tags whose value is a text of several lines, kept with its line breaks as
// a note row keeps them; any other value shows its few lines as one.
bool keepsLineBreaks(std::string_view tag) { return tag == "NOTE" || tag == "SNOTE" || tag == "TEXT"; }

std::string shownValue(const GedcomLine& l) {
    std::string v = l.value;
    if (keepsLineBreaks(l.tag)) {
        std::string out;
        for (char c : v) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
        return out;
    }
    std::replace(v.begin(), v.end(), '\n', ' ');
    return std::string(trimBlanks(v));
}

void appendPart(std::string& text, std::string_view part) {
    if (part.empty()) return;
    if (!text.empty()) text += ", ";
    text += part;
}

// Builds the rows of one record's lines, marking every line a row shows, so
// that what is left over goes under "Other data in the file".
class FactRows {
public:
    FactRows(std::vector<FactRow>& rows, const RecordStore& store, const FactNames& names, const Lines& lines,
             const FileIndex* index = nullptr)
        : rows_(rows), store_(store), names_(names), lines_(lines), index_(index), shown_(lines.size(), 0) {
        if (!shown_.empty()) shown_[0] = 1;
    }

    // Marks the line and its subtree as shown by the page's first rows.
    void covered(size_t i) {
        for (size_t j = i; j < subtreeEnd(lines_, i); ++j) shown_[j] = 1;
    }
    bool isShown(size_t i) const { return shown_[i] != 0; }

    // A level-1 line and everything under it.
    void fact(size_t i, std::string label) {
        const GedcomLine& l = lines_[i];
        shown_[i] = 1;
        const size_t end = subtreeEnd(lines_, i);
        // EVEN and FACT name their kind in TYPE; so do EXID and REFN.
        if (tagIs(l, "EVEN") || tagIs(l, "FACT") || tagIs(l, "IDNO") || tagIs(l, "REFN") || tagIs(l, "EXID")) {
            if (const size_t t = child(i, "TYPE"); t != 0) {
                shown_[t] = 1;
                const std::string type = shownValue(lines_[t]);
                if (isFamilySearch(type))
                    label = "FamilySearch ID";
                else
                    label += ": " + type;
            }
        }
        FactRow row = lineRow(i, std::move(label));
        if (tagIs(l, "FILE")) pictureRow(row);
        std::string details = row.text;
        if (const size_t d = child(i, "DATE"); d != 0) appendPart(details, dateText(d));
        if (const size_t p = child(i, "PLAC"); p != 0) {
            shown_[p] = 1;
            appendPart(details, shownValue(lines_[p]) + phrase(p));
        }
        row.text = std::move(details);
        rows_.push_back(std::move(row));
        if (tagIs(l, "REPO")) repositoryRows(l);
        under(i, end);
        // A place's own lines (its map, its other spellings) follow the rest,
        // under a row of the place.
        if (const size_t p = child(i, "PLAC"); p != 0 && subtreeEnd(lines_, p) > p + 1) {
            rows_.push_back({"  " + std::string(tagWords("PLAC")), shownValue(lines_[p]), std::nullopt});
            under(p, subtreeEnd(lines_, p));
        }
    }

    // Every line not yet shown, as the file writes it.
    void otherData() {
        bool header = false;
        for (size_t i = 1; i < lines_.size(); ++i) {
            if (shown_[i]) continue;
            if (!header) {
                rows_.push_back({TOVEL_TR("Tovel", "Other data in the file"), "", std::nullopt, true});
                header = true;
            }
            const GedcomLine& l = lines_[i];
            std::string label(static_cast<size_t>(std::max(l.level - 1, 0)) * 2, ' ');
            label += std::to_string(l.level) + " " + l.tag;
            std::string text = l.pointer.empty() ? l.value : l.pointer;
            std::replace(text.begin(), text.end(), '\n', ' ');
            // A pointer as written, and the record it names beside it.
            FactRow row{std::move(label), text, std::nullopt};
            if (!l.pointer.empty()) {
                pointed(l, row);
                if (row.link)
                    row.text = text + "  " + row.text;
                else
                    row.text = text;
            }
            rows_.push_back(std::move(row));
        }
    }

    // The first line right under i with the tag; 0 for none.
    size_t child(size_t i, std::string_view tag) const {
        const size_t end = subtreeEnd(lines_, i);
        for (size_t j = i + 1; j < end; ++j)
            if (lines_[j].level == lines_[i].level + 1 && lines_[j].tag == tag) return j;
        return 0;
    }

    const Lines& lines() const { return lines_; }

private:
    static bool isFamilySearch(std::string_view type) {
        std::string lower(type);
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        return lower.find("familysearch") != std::string::npos;
    }

    // A GEDCOM 7 PHRASE right under the line, beside its value.
    std::string phrase(size_t i) {
        const size_t p = child(i, "PHRASE");
        if (p == 0) return {};
        shown_[p] = 1;
        return " (" + shownValue(lines_[p]) + ")";
    }

    std::string dateText(size_t d) {
        shown_[d] = 1;
        std::string text = shownValue(lines_[d]);
        if (const size_t t = child(d, "TIME"); t != 0) {
            shown_[t] = 1;
            text += " " + shownValue(lines_[t]);
        }
        return text + phrase(d);
    }

    // The row of one line: its value in words, a pointer as the record it
    // names with a link to its page.
    FactRow lineRow(size_t i, std::string label) {
        const GedcomLine& l = lines_[i];
        FactRow row{std::move(label), shownValue(l), std::nullopt};
        if (!l.pointer.empty()) pointed(l, row);
        if (tagIs(l, "NAME") || tagIs(l, "ALIA") || tagIs(l, "_AKA") || tagIs(l, "_MARNM")) {
            if (l.pointer.empty()) row.text = names_(row.text, npAllGiven | npSurname);
        }
        row.text += phrase(i);
        return row;
    }

    // A media file that is a picture opens it; one not found says so.
    void pictureRow(FactRow& row) const {
        const std::string file(trimBlanks(row.text));
        if (!isPictureFile(file)) return;
        if (findPicture(store_.loadedFile, file).found())
            row.picture = file;
        else
            row.text += " (file not found)";
    }

    // A repository's name and address under the line that names it.
    void repositoryRows(const GedcomLine& l) {
        const int32_t r = index_ && !l.pointer.empty() ? index_->repository(l.pointer) : 0;
        if (r < 1) return;
        for (const GedcomLine& rl : index_->repositories[static_cast<size_t>(r - 1)].lines) {
            if (rl.level != 1 || (rl.tag != "NAME" && rl.tag != "ADDR")) continue;
            std::string label = "  " + std::string(tagWords(rl.tag));
            rows_.push_back({std::move(label), shownValue(rl), std::nullopt});
        }
    }

    void pointed(const GedcomLine& l, FactRow& row) {
        const std::string_view p = l.pointer;
        row.text = l.pointer;
        int32_t index = 0;
        if (l.tag == "SOUR") {
            index = store_.lookupSourceXref(p);
            if (index >= 1) {
                row.text = std::string(store_.sou(index).title);
                if (row.text.empty()) row.text = l.pointer;
                row.link = BrowserRequest::page(RecordKind::Source, index, std::nullopt);
            }
        } else if (l.tag == "NOTE" || l.tag == "SNOTE") {
            index = store_.lookupNoteXref(p);
            if (index >= 1) {
                row.text = std::string(store_.note(index).text);
                row.link = BrowserRequest::page(RecordKind::Note, index, std::nullopt);
            }
        } else if (l.tag == "ASSO" || l.tag == "HUSB" || l.tag == "WIFE" || l.tag == "CHIL" || l.tag == "ALIA") {
            index = store_.lookupInd(digitsToNumber(p));
            if (index >= 1) {
                row.text = names_(store_.ind(index).name.str(), npAllGiven | npSurname);
                row.link = BrowserRequest::page(RecordKind::Individual, index, std::nullopt);
            }
        } else if ((l.tag == "REPO" || l.tag == "OBJE") && index_) {
            const bool repo = l.tag == "REPO";
            index = repo ? index_->repository(l.pointer) : index_->mediaRecord(l.pointer);
            if (index >= 1) {
                const auto& other = repo ? index_->repositories : index_->media;
                row.text = other[static_cast<size_t>(index - 1)].title;
                if (row.text.empty()) row.text = l.pointer;
                row.link = BrowserRequest{repo ? BrowserView::Repository : BrowserView::Media, index, std::nullopt};
            }
        } else if (l.tag == "FAMC" || l.tag == "FAMS") {
            index = store_.lookupFam(digitsToNumber(p));
            if (index >= 1) {
                row.text = "Family " + std::to_string(index);
                row.link = BrowserRequest::page(RecordKind::Family, index, std::nullopt);
            }
        }
    }

    // The lines under i up to end, as rows indented by their level.
    void under(size_t i, size_t end) {
        for (size_t j = i + 1; j < end; j = subtreeEnd(lines_, j)) {
            if (shown_[j] || lines_[j].level != lines_[i].level + 1) continue;
            const GedcomLine& l = lines_[j];
            const std::string_view words = tagWords(l.tag);
            if (words.empty()) continue;  // left for "Other data in the file"
            shown_[j] = 1;
            std::string label(static_cast<size_t>(std::max(l.level - 1, 0)) * 2, ' ');
            label += words;
            FactRow row = lineRow(j, std::move(label));
            if (tagIs(l, "FILE")) pictureRow(row);
            // A line that only holds a date (a change, a citation's data) shows it.
            if (const size_t d = child(j, "DATE"); d != 0 && row.text.empty()) row.text = dateText(d);
            rows_.push_back(std::move(row));
            under(j, subtreeEnd(lines_, j));
        }
    }

    std::vector<FactRow>& rows_;
    const RecordStore& store_;
    const FactNames& names_;
    const Lines& lines_;
    const FileIndex* index_;
    std::vector<char> shown_;
};

// The words of a level-1 line, with the second and later births, deaths and
// the like as alternatives.
std::string factLabel(const GedcomLine& l, int32_t seenBefore, bool firstNameTaken) {
    if (l.tag == "NAME" && firstNameTaken) return "Also known as";
    const std::string_view words = tagWords(l.tag);
    std::string label(words);
    if (seenBefore > 0 && (l.tag == "BIRT" || l.tag == "CHR" || l.tag == "DEAT" || l.tag == "BURI" || l.tag == "MARR"))
        label += " (alternative)";
    return label;
}

// Only DATE and PLAC under the line, which the page's first rows show, and
// no value of its own beyond the Y that says it happened.
bool onlyDateAndPlace(const Lines& lines, size_t i) {
    const std::string_view value = trimBlanks(lines[i].value);
    if (!(value.empty() || value == "Y") || !lines[i].pointer.empty()) return false;
    const size_t end = subtreeEnd(lines, i);
    for (size_t j = i + 1; j < end; ++j)
        if (!(lines[j].level == lines[i].level + 1 && (lines[j].tag == "DATE" || lines[j].tag == "PLAC"))) return false;
    return true;
}

bool hasDateOrPlace(const Lines& lines, size_t i) {
    const size_t end = subtreeEnd(lines, i);
    for (size_t j = i + 1; j < end; ++j)
        if (lines[j].level == lines[i].level + 1 && (lines[j].tag == "DATE" || lines[j].tag == "PLAC") &&
            !trimBlanks(lines[j].value).empty())
            return true;
    return false;
}

// A row that says why the record's lines are not shown; nothing when the
// store was not read from a file.
bool linesOrProblem(std::vector<FactRow>& rows, const RecordLines& read) {
    if (read.status == RecordLinesStatus::Read) return true;
    const std::string problem = recordLinesProblem(read.status);
    if (!problem.empty()) rows.push_back({TOVEL_TR("Tovel", "Other data in the file"), problem, std::nullopt});
    return false;
}

// The sort date (GEDCOM 7's SDATE) of a level-1 line, as a key; none when it
// has none that reads as a date.
std::optional<std::tuple<int32_t, int32_t, int32_t>> sortDate(const Lines& lines, size_t i) {
    const size_t end = subtreeEnd(lines, i);
    for (size_t j = i + 1; j < end; ++j) {
        if (lines[j].level != lines[i].level + 1 || lines[j].tag != "SDATE") continue;
        if (const auto d = readDate(trimBlanks(lines[j].value)))
            return std::tuple{d->parts.year, d->parts.month, d->parts.day};
    }
    return std::nullopt;
}

// The level-1 lines in file order: each a fact row, unless the page's first
// rows show all of it already. Facts with a sort date are ordered by it among
// the places such facts hold; the others keep theirs.
template <typename Covers>
void levelOneFacts(FactRows& facts, Covers covers) {
    const Lines& lines = facts.lines();
    struct Step {
        size_t line;
        bool covered;
        std::string label;  // empty: no row
    };
    std::vector<Step> steps;
    std::vector<std::pair<std::string, int32_t>> seen;
    bool nameTaken = false;
    for (size_t i = 1; i < lines.size(); i = subtreeEnd(lines, i)) {
        const GedcomLine& l = lines[i];
        if (l.level != 1) continue;
        auto it = std::find_if(seen.begin(), seen.end(), [&](const auto& s) { return s.first == l.tag; });
        if (it == seen.end()) it = seen.insert(seen.end(), {l.tag, 0});
        const int32_t before = it->second++;
        const bool firstName = l.tag == "NAME" && !nameTaken && !trimBlanks(l.value).empty();
        if (covers(i, before, firstName))
            steps.push_back({i, true, {}});
        else if (!tagWords(l.tag).empty())
            steps.push_back({i, false, factLabel(l, before, nameTaken && !firstName)});
        if (firstName) nameTaken = true;
    }
    std::vector<size_t> dated;
    std::vector<std::pair<std::tuple<int32_t, int32_t, int32_t>, Step>> byDate;
    for (size_t k = 0; k < steps.size(); ++k) {
        if (steps[k].covered) continue;
        if (const auto key = sortDate(lines, steps[k].line)) {
            dated.push_back(k);
            byDate.emplace_back(*key, steps[k]);
        }
    }
    std::stable_sort(byDate.begin(), byDate.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t k = 0; k < dated.size(); ++k) steps[dated[k]] = std::move(byDate[k].second);
    for (Step& step : steps) {
        if (step.covered)
            facts.covered(step.line);
        else
            facts.fact(step.line, std::move(step.label));
    }
}

}  // namespace

void appendRecordLines(std::vector<FactRow>& rows, const RecordStore& store, const FactNames& names,
                       const std::vector<GedcomLine>& lines, const FileIndex* index) {
    FactRows facts(rows, store, names, lines, index);
    levelOneFacts(facts, [](size_t, int32_t, bool) { return false; });
    facts.otherData();
}

bool appendStoredRecordLines(std::vector<FactRow>& rows, const RecordStore& store, const FactNames& names,
                             const RecordSpan& span, const FileIndex* index) {
    const RecordLines read = readRecordLines(store, span);
    if (!linesOrProblem(rows, read)) return false;
    appendRecordLines(rows, store, names, read.lines, index);
    return true;
}

void appendSourceLines(std::vector<FactRow>& rows, const RecordStore& store, const FactNames& names, int32_t source,
                       const FileIndex* index) {
    const SourceRecord& sou = store.sou(source);
    const RecordLines read = readRecordLines(store, sou.span);
    if (!linesOrProblem(rows, read)) return;
    const Lines& lines = read.lines;
    FactRows facts(rows, store, names, lines, index);
    // A title, author or publication of one line, and a note's text, are
    // the page's first rows already.
    levelOneFacts(facts, [&](size_t i, int32_t before, bool) {
        const GedcomLine& l = lines[i];
        if (before > 0 || subtreeEnd(lines, i) != i + 1) return false;
        const auto same = [&](const RecordText& kept) { return shownValue(l) == std::string_view(kept); };
        if (l.tag == "TITL") return same(sou.title);
        if (l.tag == "AUTH") return same(sou.author);
        if (l.tag == "PUBL") return same(sou.publication);
        // A note pointer stays: its row links to the note's page.
        if (l.tag == "NOTE") return l.pointer.empty() && same(sou.note);
        return false;
    });
    facts.otherData();
}

void appendBacklinks(std::vector<FactRow>& rows, const RecordStore& store, const FactNames& names,
                     const std::string& heading, const std::vector<Backlink>& links) {
    if (links.empty()) return;
    rows.push_back({heading, "", std::nullopt, true});
    for (const Backlink& b : links) {
        FactRow row;
        switch (b.kind) {
            case RecordKind::Individual:
                row.label = "Person " + std::to_string(b.record);
                row.text = names(store.ind(b.record).name, npAllGiven | npSurname);
                break;
            case RecordKind::Family: {
                const FamilyRecord& f = store.fam(b.record);
                row.label = "Family " + std::to_string(b.record);
                row.text = names(store.ind(f.husbandIndex).name, npFirstGiven | npSurname) + " & " +
                           names(store.ind(f.wifeIndex).name, npFirstGiven | npSurname);
                break;
            }
            case RecordKind::Source:
                row.label = "Source " + std::to_string(b.record);
                row.text = std::string(store.sou(b.record).title);
                break;
            case RecordKind::Note:
                row.label = "Note " + std::to_string(b.record);
                row.text = std::string(store.note(b.record).text);
                std::replace(row.text.begin(), row.text.end(), '\n', ' ');
                break;
        }
        if (!b.fact.empty()) {
            const std::string_view words = tagWords(b.fact);
            row.text += " (" + (words.empty() ? b.fact : std::string(words)) + ")";
        }
        if (!b.page.empty()) row.text += ", page " + std::string(trimBlanks(b.page));
        row.link = BrowserRequest::page(b.kind, b.record, std::nullopt);
        rows.push_back(std::move(row));
    }
}

void appendIndividualFacts(std::vector<FactRow>& rows, const RecordStore& store, const FactNames& names,
                           int32_t individual, const RecordLines& read, const FileIndex* index) {
    const IndividualRecord& ind = store.ind(individual);
    if (!ind.deathPlace().empty())
        rows.push_back({TOVEL_TR("Tovel", "Death place"), std::string(ind.deathPlace()), std::nullopt});
    if (!linesOrProblem(rows, read)) return;
    const Lines& lines = read.lines;
    FactRows facts(rows, store, names, lines, index);
    // The last NOTE is the one the page's note row shows.
    size_t lastNote = 0;
    for (size_t i = 1; i < lines.size(); ++i)
        if (lines[i].level == 1 && (lines[i].tag == "NOTE" || lines[i].tag == "SNOTE")) lastNote = i;
    bool birthKept = false, deathKept = false;
    levelOneFacts(facts, [&](size_t i, int32_t, bool firstName) {
        const GedcomLine& l = lines[i];
        const bool alone = subtreeEnd(lines, i) == i + 1;
        if (firstName || l.tag == "SEX" || l.tag == "FAMS" || l.tag == "FAMC") return alone;
        if (l.tag == "OCCU") return alone && shownValue(l) == std::string_view(ind.occupation());
        if (i == lastNote) return alone && !ind.note().empty();
        // The birth and death whose date and place the first rows show.
        for (auto [tag, kept] : {std::pair{"BIRT", &birthKept}, std::pair{"DEAT", &deathKept}}) {
            if (l.tag != tag || *kept || !hasDateOrPlace(lines, i)) continue;
            *kept = true;
            return onlyDateAndPlace(lines, i);
        }
        return false;
    });
    facts.otherData();
}

FamilyLines readFamilyLines(const RecordStore& store, int32_t family) {
    const FamilyRecord& fam = store.fam(family);
    std::vector<RecordSpan> spans{fam.span};
    const int32_t children = fam.childrenInUse();
    for (int32_t j = 1; j <= children; ++j) {
        const int32_t c = fam.childIndexes[static_cast<size_t>(j)];
        spans.push_back(c < 1 ? RecordSpan{} : store.ind(c).span);
    }
    std::vector<RecordLines> read = readRecordLines(store, spans);
    FamilyLines result;
    result.family = std::move(read[0]);
    result.children.assign(std::make_move_iterator(read.begin() + 1), std::make_move_iterator(read.end()));
    return result;
}

void appendFamilyFacts(std::vector<FactRow>& rows, const RecordStore& store, const FactNames& names, int32_t family,
                       const FamilyLines& read, const FileIndex* index) {
    const FamilyRecord& fam = store.fam(family);
    if (!linesOrProblem(rows, read.family)) return;
    const Lines& lines = read.family.lines;
    FactRows facts(rows, store, names, lines, index);
    bool marriageKept = false;
    levelOneFacts(facts, [&](size_t i, int32_t, bool) {
        const GedcomLine& l = lines[i];
        const bool alone = subtreeEnd(lines, i) == i + 1;
        if (l.tag == "HUSB" || l.tag == "WIFE" || l.tag == "CHIL") return alone;
        if (l.tag == "DIV") return alone;
        if (l.tag == "MARR" && !marriageKept && hasDateOrPlace(lines, i)) {
            marriageKept = true;
            return onlyDateAndPlace(lines, i);
        }
        return false;
    });
    // Each child's tie to this family, as the child's own record gives it.
    const std::string& xref = lines.empty() ? std::string() : lines[0].xref;
    const int32_t children = std::min(fam.childrenInUse(), static_cast<int32_t>(read.children.size()));
    for (int32_t j = 1; j <= children && !xref.empty(); ++j) {
        const Lines& cl = read.children[static_cast<size_t>(j - 1)].lines;
        for (size_t i = 1; i < cl.size(); ++i) {
            if (cl[i].level != 1 || cl[i].tag != "FAMC" || cl[i].pointer != xref) continue;
            const size_t end = subtreeEnd(cl, i);
            for (size_t k = i + 1; k < end; ++k)
                if (cl[k].level == 2 && cl[k].tag == "PEDI")
                    rows.push_back({"Child " + std::to_string(j) + " relationship", shownValue(cl[k]), std::nullopt});
        }
    }
    facts.otherData();
}

}  // namespace tovel
