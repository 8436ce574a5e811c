// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/RecordLines.h"

#include <sys/stat.h>

#include <algorithm>

#include "records/GedcomReader.h"
#include "records/TextValue.h"

namespace tovel {

namespace {

// Turns the text of a record back into level, tag and value lines, and fetches that text again
// from the loaded file when asked. The reading call first compares the file's size and
// modification time with those kept at load, then reads the wanted spans in one go and parses
// each. Parsing joins continuation lines into the line above as it goes, so what it returns is
// already whole. Failures come back as a status for each span, which the last function turns into
// words for the user.
bool isLineBlank(char c) { return c == ' ' || c == '\t'; }

// A value that is a cross-reference and nothing else: "@S1@", not "@@x" nor "@#DJULIAN@ 1700".
bool pointerValue(std::string_view v) {
    // The first "@" after the opening one has to be the last character, so "@S1@" passes while
    // "@A@ and @B@" stays ordinary text.
    return v.size() >= 3 && v.front() == '@' && v.back() == '@' && v[1] != '@' && v[1] != '#' &&
           v.find('@', 1) == v.size() - 1;
}

std::string unescapedValue(std::string_view v, bool gedcom7) {
    std::string out;
    out.reserve(v.size());
    // For example "@@a@@b" becomes "@a@@b" in a GEDCOM 7 file and "@a@b" in an older one.
    if (gedcom7) {
        if (v.substr(0, 2) == "@@") v.remove_prefix(1);
        out.assign(v);
    } else {
        for (size_t i = 0; i < v.size(); ++i) {
            out += v[i];
            if (v[i] == '@' && i + 1 < v.size() && v[i + 1] == '@') ++i;
        }
    }
    std::replace(out.begin(), out.end(), '\t', ' ');
    return out;
}

}  // namespace

std::vector<GedcomLine> parseRecordLines(std::string_view text, int32_t firstLine, bool gedcom7) {
    std::vector<GedcomLine> lines;
    int32_t number = firstLine;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end;
        // A "\r\n" pair is stepped over as one line end; taken as two it would count an extra
        // blank line and shift every later line number.
        if (pos < text.size()) pos += text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n' ? 2 : 1;
        // Counted before any line is skipped, so the lines kept still carry their numbers in the
        // file.
        const int32_t lineNumber = number++;

        size_t i = 0;
        while (i < line.size() && isLineBlank(line[i])) ++i;
        size_t start = i;
        while (i < line.size() && !isLineBlank(line[i])) ++i;
        const std::string_view levelText = line.substr(start, i - start);
        if (levelText.empty() || !std::all_of(levelText.begin(), levelText.end(), isDigit)) continue;
        GedcomLine g;
        // The cap is applied in 64 bits, before the narrowing to int32_t.
        g.level = static_cast<int32_t>(std::min<int64_t>(wholeTextValue64(levelText), 99));
        g.lineNumber = lineNumber;
        while (i < line.size() && isLineBlank(line[i])) ++i;
        start = i;
        while (i < line.size() && line[i] != ' ') ++i;
        std::string_view word = line.substr(start, i - start);
        if (!word.empty() && word.front() == '@' && word.size() > 1 && word.find('@', 1) != std::string_view::npos) {
            const size_t close = word.find('@', 1);
            g.xref.assign(word.substr(0, close + 1));
            // The tag may follow the cross-reference without a blank: "@I1@INDI" gives xref "@I1@"
            // and tag "INDI".
            if (close + 1 < word.size()) {
                word = word.substr(close + 1);
            } else {
                while (i < line.size() && line[i] == ' ') ++i;
                start = i;
                while (i < line.size() && line[i] != ' ') ++i;
                word = line.substr(start, i - start);
            }
        }
        if (word.empty()) continue;
        g.tag.assign(word);
        // Just one blank separates tag and value; further ones belong to the value and are kept.
        const std::string_view value = i < line.size() ? line.substr(i + 1) : std::string_view{};

        // Joined lines are never pushed, so lines.back() stays the parent through a run of them:
        // "1 NOTE a", "2 CONT b", "2 CONC c" give one line with the value "a\nbc".
        const bool cont = g.tag == "CONT", conc = g.tag == "CONC";
        // A continuation belongs to the line right above it, one level up
        // (itself, with the continuations before, already joined).
        if ((cont || conc) && !lines.empty() && lines.back().level == g.level - 1 && lines.back().pointer.empty()) {
            if (cont) lines.back().value += '\n';
            lines.back().value += unescapedValue(value, gedcom7);
            continue;
        }
        const std::string_view trimmed = trimBlanks(value);
        if (pointerValue(trimmed))
            g.pointer.assign(trimmed);
        else
            g.value = unescapedValue(value, gedcom7);
        lines.push_back(std::move(g));
    }
    return lines;
}

// With levels 0, 1, 2, 1 and i = 1 the result is 3: the next line of the same level ends the
// subtree.
size_t subtreeEnd(const std::vector<GedcomLine>& lines, size_t i) {
    size_t j = i + 1;
    while (j < lines.size() && lines[j].level > lines[i].level) ++j;
    return j;
}

RecordLines readRecordLines(const RecordStore& store, const RecordSpan& span) {
    return std::move(readRecordLines(store, std::vector<RecordSpan>{span})[0]);
}

std::vector<RecordLines> readRecordLines(const RecordStore& store, const std::vector<RecordSpan>& spans) {
    std::vector<RecordLines> result(spans.size());
    const LoadedFile& file = store.loadedFile;
    // Holds the known spans alone, so its positions differ from those in spans once an unknown one
    // comes between; unknown ones keep the status NotKept.
    std::vector<RecordSpan> known;
    for (const RecordSpan& span : spans)
        if (span.known()) known.push_back(span);
    if (file.path.empty() || known.empty()) return result;
    const auto sayAll = [&](RecordLinesStatus status) {
        for (size_t i = 0; i < spans.size(); ++i)
            if (spans[i].known()) result[i].status = status;
        return result;
    };
    struct stat st {};
    if (::stat(file.path.c_str(), &st) != 0) return sayAll(RecordLinesStatus::Unreadable);
    // In nanoseconds, the unit of modifiedNs.
    const int64_t modified = int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec;
    if (st.st_size != file.size || modified != file.modifiedNs) return sayAll(RecordLinesStatus::FileChanged);
    std::vector<std::string> texts;
    if (!readLoadedTexts(file, known, texts)) return sayAll(RecordLinesStatus::Unreadable);
    const bool gedcom7 = !store.GedcomVersion.empty() && store.GedcomVersion[0] == '7';
    // k moves on only at known spans, keeping texts in step: with the second of three spans
    // unknown, the third takes texts[1].
    for (size_t i = 0, k = 0; i < spans.size(); ++i) {
        if (!spans[i].known()) continue;
        result[i].lines = parseRecordLines(texts[k++], spans[i].line, gedcom7);
        result[i].status = RecordLinesStatus::Read;
    }
    return result;
}

std::string recordLinesProblem(RecordLinesStatus status) {
    switch (status) {
        case RecordLinesStatus::Read:
        case RecordLinesStatus::NotKept: return {};
        case RecordLinesStatus::FileChanged:
            return "The file has changed since it was loaded: load it again to see the rest of this record.";
        case RecordLinesStatus::Unreadable:
            return "The file can no longer be read: the rest of this record cannot be shown.";
    }
    return {};
}

}  // namespace tovel
