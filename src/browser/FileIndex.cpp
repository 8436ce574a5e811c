// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/FileIndex.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

#include "records/GedcomReader.h"
#include "records/RecordLines.h"
#include "records/TextValue.h"

namespace tovel {

namespace {

// The level of a line as written, -1 for a line without one.
int lineLevel(std::string_view line) {
    size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size() || !isDigit(line[i])) return -1;
    int level = 0;
    while (i < line.size() && isDigit(line[i]) && level < 100) level = level * 10 + (line[i++] - '0');
    return level;
}

// Where each line ends: the next CR or LF. Each is looked for with memchr
// and kept until passed, so the file is searched once for each, whether its
// lines end in LF, CR LF or CR alone.
class LineEnds {
public:
    explicit LineEnds(std::string_view text) : text_(text), cr_(find('\r', 0)), lf_(find('\n', 0)) {}
    size_t from(size_t pos) {
        if (cr_ < pos) cr_ = find('\r', pos);
        if (lf_ < pos) lf_ = find('\n', pos);
        return std::min(cr_, lf_);
    }

private:
    size_t find(char c, size_t pos) const {
        const void* at = pos < text_.size() ? std::memchr(text_.data() + pos, c, text_.size() - pos) : nullptr;
        return at ? static_cast<size_t>(static_cast<const char*>(at) - text_.data()) : text_.size();
    }
    std::string_view text_;
    size_t cr_, lf_;
};

// Where a text is next found from a place on, kept until passed: asked
// line by line, the text is searched once, not once a line.
class NextFound {
public:
    NextFound(std::string_view text, std::string_view what) : text_(text), what_(what), at_(find(0)) {}
    size_t from(size_t pos) {
        if (at_ < pos) at_ = find(pos);
        return at_;
    }

private:
    size_t find(size_t pos) const {
        const size_t at = what_.empty() ? std::string_view::npos : text_.find(what_, pos);
        return at == std::string_view::npos ? text_.size() : at;
    }
    std::string_view text_, what_;
    size_t at_;
};

// The file's text as the index reads it: a plain file's bytes a block at a
// time, the record being cut kept whole at the front, so a file of any size
// needs one block of memory, not a copy of itself; an archive's or a UTF-16
// file's text, which exists only as the load's reading makes it, whole.
class IndexText {
public:
    bool open(const LoadedFile& file) {
        if (file.archive || file.converted) {
            RecordSpan whole;
            whole.offset = 0;
            whole.line = 1;
            whole.bytes = UINT32_MAX;
            end_ = true;
            return readLoadedText(file, whole, text_);
        }
        file_.reset(std::fopen(file.path.c_str(), "rb"));
        return file_ != nullptr;
    }
    std::string_view text() const { return text_; }
    bool atEnd() const { return end_; }
    // Drops the text before `keep` and reads the next block after the rest;
    // returns how far the kept text moved towards the front.
    size_t more(size_t keep) {
        constexpr size_t kBlock = size_t{1} << 20;
        text_.erase(0, keep);
        const size_t kept = text_.size();
        text_.resize(kept + kBlock);
        const size_t n = std::fread(text_.data() + kept, 1, kBlock, file_.get());
        text_.resize(kept + n);
        if (n == 0) end_ = true;
        return keep;
    }

private:
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Closer> file_;
    std::string text_;
    bool end_ = false;
};

// Whether a line may hold a pointer the index keeps (a source, note, media
// or repository one): a record with no such line is not read whole.
bool mayPointAtOther(std::string_view line) {
    if (line.find('@') == std::string_view::npos) return false;
    for (const std::string_view tag : {"SOUR", "NOTE", "OBJE", "REPO"})
        if (line.find(tag) != std::string_view::npos) return true;
    return false;
}

struct KeptRecord {
    RecordKind kind;
    int32_t index;
    int32_t line = 0;  // of its first line
};

// The records the store keeps, in the order of their first lines, for a
// pass from the start of the file: each is found by moving on from the
// last, never by a search.
class KeptInOrder {
public:
    void add(RecordKind kind, int32_t index, int32_t line) { records_.push_back({kind, index, line}); }
    // Called once each kind's records are added: puts the runs in line
    // order, each stably, a record of a later kind after one of an earlier
    // on the same line.
    void endKind() {
        const auto byLine = [](const KeptRecord& a, const KeptRecord& b) { return a.line < b.line; };
        const auto from = records_.begin() + static_cast<std::ptrdiff_t>(sorted_);
        if (!std::is_sorted(from, records_.end(), byLine)) std::stable_sort(from, records_.end(), byLine);
        std::inplace_merge(records_.begin(), from, records_.end(), byLine);
        sorted_ = records_.size();
    }
    // The record whose first line is `line`, lines asked in rising order;
    // of two on one line the later kind's.
    const KeptRecord* at(int32_t line) {
        while (next_ < records_.size() && records_[next_].line < line) ++next_;
        const KeptRecord* found = nullptr;
        for (size_t k = next_; k < records_.size() && records_[k].line == line; ++k) found = &records_[k];
        return found;
    }

private:
    std::vector<KeptRecord> records_;
    size_t sorted_ = 0, next_ = 0;
};

int32_t findOther(const std::vector<OtherRecord>& records, const std::string& xref) {
    for (size_t i = 0; i < records.size(); ++i)
        if (records[i].xref == xref) return static_cast<int32_t>(i + 1);
    return 0;
}

// Records every pointer of one record's lines, with the fact above it and
// the citation's page under it.
void indexPointers(FileIndex& index, const std::vector<GedcomLine>& lines, KeptRecord owner) {
    std::string fact;
    for (size_t i = 1; i < lines.size(); ++i) {
        const GedcomLine& l = lines[i];
        if (l.level == 1) fact.clear();
        if (l.pointer.empty()) {
            if (l.level == 1) fact = l.tag;
            continue;
        }
        if (l.tag != "SOUR" && l.tag != "NOTE" && l.tag != "SNOTE" && l.tag != "OBJE" && l.tag != "REPO") continue;
        Backlink link{owner.kind, owner.index, l.level == 1 ? std::string() : fact, {}};
        const size_t end = subtreeEnd(lines, i);
        for (size_t j = i + 1; j < end; ++j)
            if (lines[j].level == l.level + 1 && lines[j].tag == "PAGE") link.page = lines[j].value;
        std::replace(link.page.begin(), link.page.end(), '\n', ' ');
        index.pointedAt[l.pointer].push_back(std::move(link));
    }
}

std::string childValue(const std::vector<GedcomLine>& lines, std::string_view tag) {
    for (const GedcomLine& l : lines)
        if (l.level == 1 && l.tag == tag) return l.value;
    return {};
}

}  // namespace

const std::vector<Backlink>& FileIndex::backlinks(const std::string& xref) const {
    static const std::vector<Backlink> kNone;
    const auto it = pointedAt.find(xref);
    return it == pointedAt.end() ? kNone : it->second;
}

int32_t FileIndex::repository(const std::string& xref) const { return findOther(repositories, xref); }

int32_t FileIndex::mediaRecord(const std::string& xref) const { return findOther(media, xref); }

FileIndex buildFileIndex(const RecordStore& store, const IndexNeed& need) {
    FileIndex index;
    index.built = need;
    const LoadedFile& file = store.loadedFile;
    if (file.path.empty()) return index;
    // A file changed since the load would pair its records with the wrong
    // ones of the store: nothing is read then, and the pages say why.
    struct stat st {};
    if (::stat(file.path.c_str(), &st) != 0 || st.st_size != file.size ||
        int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec != file.modifiedNs)
        return index;
    // The records the store keeps, by the number of their first line.
    KeptInOrder kept;
    // Without pointers, only the records the load passes by are read.
    if (need.pointers) {
        for (int32_t i = 1; i <= store.IndividualCount; ++i)
            if (store.ind(i).span.known()) kept.add(RecordKind::Individual, i, store.ind(i).span.line);
        kept.endKind();
        for (int32_t i = 1; i <= store.FamilyCount; ++i)
            if (store.fam(i).span.known()) kept.add(RecordKind::Family, i, store.fam(i).span.line);
        kept.endKind();
        for (int32_t i = 1; i <= store.SourceCount; ++i)
            if (store.sou(i).span.known()) kept.add(RecordKind::Source, i, store.sou(i).span.line);
        kept.endKind();
        for (int32_t i = 1; i <= store.NoteCount; ++i)
            if (store.note(i).span.known()) kept.add(RecordKind::Note, i, store.note(i).span.line);
        kept.endKind();
    }

    IndexText source;
    if (!source.open(file)) return index;
    index.read = true;
    std::string_view text = source.text();
    const bool gedcom7 = !store.GedcomVersion.empty() && store.GedcomVersion[0] == '7';

    // Cut into records at each level-0 line, counting lines as the load did.
    size_t recordStart = 0;
    int32_t recordLine = 1, number = 1;
    bool pointing = false;
    // Whether the record's first line may make it a repository or media
    // record, known when that line is read.
    bool mayBeOther = false;
    const auto otherLine = [](std::string_view line) {
        return line.find(" REPO") != std::string_view::npos || line.find(" OBJE") != std::string_view::npos;
    };
    const auto finish = [&](size_t end) {
        if (end <= recordStart) return;
        const std::string_view record(text.data() + recordStart, end - recordStart);
        // Only records that can point or be pointed at are read whole.
        if (!pointing && !mayBeOther) return;
        const KeptRecord* owner = kept.at(recordLine);
        const bool isOther = owner == nullptr;
        if (isOther ? !mayBeOther : !pointing) return;
        std::vector<GedcomLine> lines = parseRecordLines(record, recordLine, gedcom7);
        if (lines.empty() || lines[0].level != 0) return;
        if (isOther) {
            if (lines[0].tag == "REPO") {
                std::string name = childValue(lines, "NAME");
                index.repositories.push_back({lines[0].xref, std::move(name), std::move(lines)});
            } else if (lines[0].tag == "OBJE") {
                // A 5.5.1 title stands beside FILE, a 7.0 one under it.
                std::string title = childValue(lines, "TITL");
                for (const GedcomLine& l : lines)
                    if (title.empty() && l.tag == "TITL") title = l.value;
                if (title.empty()) title = childValue(lines, "FILE");
                index.media.push_back({lines[0].xref, std::move(title), std::move(lines)});
            }
            return;
        }
        indexPointers(index, lines, *owner);
    };
    size_t pos = 0;
    // A line may point at what the index keeps only if it holds an @, or
    // for a single record's pointers, that record's cross-reference.
    const std::string_view pointer = need.onlyAt.empty() ? std::string_view("@") : std::string_view(need.onlyAt);
    LineEnds ends(text);
    NextFound pointers(text, pointer);
    // Lines that cannot begin a record (no 0 or blank first) nor point at
    // anything (no @) are passed by together, only counted, in one tight
    // pass: most lines of a file are such, and a call a line would cost
    // more than the rest of the reading. A lone CR ends the pass too, its
    // line read as every line is.
    const auto passBy = [&] {
        const bool stopAtPointer = !pointing && need.pointers;
        const char* t = text.data();
        const size_t n = text.size();
        if (t[pos] == '0' || t[pos] == ' ' || t[pos] == '\t') return;
        size_t lineStart = pos;
        int32_t lines = 0;
        for (size_t i = pos; i < n; ++i) {
            const char c = t[i];
            if (c == '\n') {
                if (i + 1 >= n) break;
                ++lines;
                lineStart = i + 1;
                const char d = t[i + 1];
                if (d == '0' || d == ' ' || d == '\t') break;
            } else if ((c == '@' && stopAtPointer) || (c == '\r' && (i + 1 >= n || t[i + 1] != '\n'))) {
                break;
            }
        }
        number += lines;
        pos = lineStart;
    };
    while (true) {
        const size_t end = ends.from(pos);
        // A line is cut only once its end is read (a CR's LF with it).
        if (!source.atEnd() && (end >= text.size() || (text[end] == '\r' && end + 1 >= text.size()))) {
            const size_t moved = source.more(recordStart);
            text = source.text();
            pos -= moved;
            recordStart -= moved;
            ends = LineEnds(text);
            pointers = NextFound(text, pointer);
            continue;
        }
        if (pos >= text.size()) break;
        const std::string_view line = text.substr(pos, end - pos);
        if (pos == 0) mayBeOther = otherLine(line);
        if (lineLevel(line) == 0 && pos > 0) {
            finish(pos);
            recordStart = pos;
            recordLine = number;
            pointing = false;
            mayBeOther = otherLine(line);
        }
        if (!pointing && need.pointers && pointers.from(pos) < end) pointing = mayPointAtOther(line);
        pos = end;
        if (pos < text.size()) pos += text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n' ? 2 : 1;
        ++number;
        if (pos > 0 && pos < text.size() && text[pos - 1] == '\n') passBy();
    }
    finish(text.size());
    return index;
}

}  // namespace tovel
