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
    std::unordered_map<int32_t, KeptRecord> kept;
    // Without pointers, only the records the load passes by are read.
    for (int32_t i = 1; need.pointers && i <= store.IndividualCount; ++i)
        if (store.ind(i).span.known()) kept[store.ind(i).span.line] = {RecordKind::Individual, i};
    for (int32_t i = 1; need.pointers && i <= store.FamilyCount; ++i)
        if (store.fam(i).span.known()) kept[store.fam(i).span.line] = {RecordKind::Family, i};
    for (int32_t i = 1; need.pointers && i <= store.SourceCount; ++i)
        if (store.sou(i).span.known()) kept[store.sou(i).span.line] = {RecordKind::Source, i};
    for (int32_t i = 1; need.pointers && i <= store.NoteCount; ++i)
        if (store.note(i).span.known()) kept[store.note(i).span.line] = {RecordKind::Note, i};

    IndexText source;
    if (!source.open(file)) return index;
    index.read = true;
    std::string_view text = source.text();
    const bool gedcom7 = !store.GedcomVersion.empty() && store.GedcomVersion[0] == '7';

    // Cut into records at each level-0 line, counting lines as the load did.
    size_t recordStart = 0;
    int32_t recordLine = 1, number = 1;
    bool pointing = false;
    const auto finish = [&](size_t end) {
        if (end <= recordStart) return;
        const std::string_view record(text.data() + recordStart, end - recordStart);
        // Only records that can point or be pointed at are read whole.
        const std::string_view first = record.substr(0, record.find_first_of("\r\n"));
        const bool mayBeOther =
            first.find(" REPO") != std::string_view::npos || first.find(" OBJE") != std::string_view::npos;
        if (!pointing && !mayBeOther) return;
        const auto owner = kept.find(recordLine);
        const bool isOther = owner == kept.end();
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
        indexPointers(index, lines, owner->second);
    };
    size_t pos = 0;
    // A line may point at what the index keeps only if it holds an @, or
    // for a single record's pointers, that record's cross-reference.
    const std::string_view pointer = need.onlyAt.empty() ? std::string_view("@") : std::string_view(need.onlyAt);
    LineEnds ends(text);
    NextFound pointers(text, pointer);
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
        if (lineLevel(line) == 0 && pos > 0) {
            finish(pos);
            recordStart = pos;
            recordLine = number;
            pointing = false;
        }
        if (!pointing && need.pointers && pointers.from(pos) < end) pointing = mayPointAtOther(line);
        pos = end;
        if (pos < text.size()) pos += text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n' ? 2 : 1;
        ++number;
    }
    finish(text.size());
    return index;
}

}  // namespace tovel
