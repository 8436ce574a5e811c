#include "find/Search.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <vector>

#include "dates/NameDisplay.h"
#include "records/Casing.h"
#include "records/InParts.h"
#include "records/TextValue.h"
#include "session/Requests.h"

namespace tovel {

namespace {

void appendNumber(std::string& out, RecordNumber n) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, n);
    out.append(buf, r.ptr);
}

void appendField(std::string& out, const std::string& field) {
    out += ' ';
    out += field;
}

// The search text of one record, built into a buffer that is reused from
// record to record.
void buildSearchText(std::string& out, const RecordStore& s, RecordKind kind, int32_t i) {
    out.clear();
    switch (kind) {
        case RecordKind::Individual: {
            const IndividualRecord& r = s.ind(i);
            out += 'I';
            appendNumber(out, r.number);
            out += ' ';
            out += r.name;
            for (const std::string* f :
                 {&r.sex, &r.occupation, &r.birthDate, &r.birthPlace, &r.deathDate, &r.deathPlace, &r.note})
                appendField(out, *f);
            break;
        }
        case RecordKind::Family: {
            // The partners and children as the load looked them up (their
            // resolved indexes), which saves a bisection per name.
            const FamilyRecord& r = s.fam(i);
            out += 'F';
            appendNumber(out, r.number);
            out += ' ';
            out += s.ind(r.husbandIndex).name;
            appendField(out, s.ind(r.wifeIndex).name);
            appendField(out, r.marriageDate);
            appendField(out, r.marriagePlace);
            const int32_t children = r.childrenInUse();
            for (int32_t j = 1; j <= children; ++j)
                appendField(out, s.ind(r.childIndexes[static_cast<size_t>(j)]).name);
            break;
        }
        case RecordKind::Source: {
            const SourceRecord& r = s.sou(i);
            out += 'S';
            appendNumber(out, r.number);
            out += ' ';
            out += r.title;
            appendField(out, r.author);
            appendField(out, r.publication);
            appendField(out, r.note);
            break;
        }
        case RecordKind::Note: {
            const NoteRecord& r = s.note(i);
            out += 'N';
            appendNumber(out, r.number);
            out += ' ';
            out += r.text;
            break;
        }
    }
}

bool isAscii(const std::string& text) {
    unsigned char high = 0;
    for (unsigned char c : text) high |= c;
    return (high & 0x80) == 0;
}

// Lowers the letters of a text that is plain ASCII into out. Two plain
// passes (this and isAscii), which the compiler can vectorise, beat one that
// stops early.
void asciiFolded(const std::string& text, std::string& out) {
    const size_t n = text.size();
    out.resize(n);
    const unsigned char* in = reinterpret_cast<const unsigned char*>(text.data());
    unsigned char* __restrict o = reinterpret_cast<unsigned char*>(out.data());
    for (size_t i = 0; i < n; ++i) {
        const unsigned char c = in[i];
        o[i] = static_cast<unsigned char>(c + (static_cast<unsigned char>(c - 'A') < 26 ? 'a' - 'A' : 0));
    }
}

// Texts are compared as the user sees them, through the casing helper's
// comparison form: decoded by the file's character set (an accented letter is
// the same character in every encoding), and folded when case is ignored.
// The words' forms are made once per search; a text's once per record, and
// for the common plain ASCII text (already its own display form) without
// the general decoder.
class WordMatcher {
public:
    WordMatcher(const SearchWords& words, CompareMode mode, const std::string& characterSet)
        : ignoreCase_(mode == CompareMode::Text), characterSet_(characterSet) {
        const int32_t n = std::clamp(words.count, 0, SearchWords::kMaxWords);
        for (int32_t w = 1; w <= n; ++w) words_.push_back(comparisonForm(words.entries[w], characterSet_, ignoreCase_));
    }

    // Every word in order, stopping at the first that does not occur.
    bool matches(const std::string& text) {
        const std::string* form = &form_;
        if (isAscii(text)) {
            if (ignoreCase_)
                asciiFolded(text, form_);
            else
                form = &text;
        } else if (!ignoreCase_ && isValidUtf8(text)) {
            form = &text;
        } else {
            form_ = comparisonForm(text, characterSet_, ignoreCase_);
        }
        for (const std::string& w : words_)
            if (form->find(w) == std::string::npos) return false;
        return true;
    }

private:
    bool ignoreCase_;
    const std::string& characterSet_;
    std::vector<std::string> words_;
    std::string form_;
};

std::string zeroPadded3(int32_t n) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%03d", static_cast<int>(n));
    return buf;
}

}  // namespace

SearchWords splitFindText(std::string_view findText) {
    SearchWords words;
    std::string_view s = trimBlanks(findText);
    for (int32_t w = 1; w <= SearchWords::kMaxWords; ++w) {
        const size_t p = s.find(' ');
        words.count = w;
        if (p == std::string_view::npos) {
            words.entries[w] = std::string(s);
            break;
        }
        words.entries[w] = std::string(trimBlanks(s.substr(0, p)));
        s = s.substr(p + 1);
    }
    return words;
}

std::string recordSearchText(const RecordStore& store, RecordKind kind, int32_t index) {
    std::string text;
    buildSearchText(text, store, kind, index);
    return text;
}

void findKind(Tovel1& state, RecordKind kind, const SearchWords& words, CompareMode mode) {
    const RecordKindInfo& info = kindInfo(kind);
    FoundList& found = state.*info.found;
    const RecordStore& s = state.store;
    found.count = 0;
    const int32_t records = std::min(s.*info.count, s.limitOf(info.capacity));
    // Each part finds at most the list's capacity; the first parts' finds,
    // in order, are what one pass from the start finds.
    std::array<std::vector<int32_t>, kMaxParts> finds;
    const int32_t parts = inParts(records, [&](int32_t first, int32_t last, int32_t part) {
        WordMatcher matcher(words, mode, s.CharacterSet);
        std::string text;
        std::vector<int32_t>& mine = finds[static_cast<size_t>(part)];
        for (int32_t i = first; i <= last && static_cast<int32_t>(mine.size()) < FoundList::kCapacity; ++i) {
            buildSearchText(text, s, kind, i);
            if (matcher.matches(text)) mine.push_back(i);
        }
    });
    for (int32_t p = 0; p < parts; ++p)
        for (int32_t i : finds[static_cast<size_t>(p)]) {
            if (found.count >= FoundList::kCapacity) return;
            found.entries[++found.count] = i;
        }
}

int32_t foundSum(const Tovel1& state) {
    int32_t total = 0;
    for (const RecordKindInfo& k : kRecordKindTable)
        total += std::clamp((state.*k.found).count, 0, FoundList::kCapacity);
    return total;
}

void runSearch(Tovel1& state, std::string_view findText, const SearchKinds& kinds, CompareMode mode) {
    state.FoundTotal = 0;
    for (const RecordKindInfo& k : kRecordKindTable) (state.*k.found).count = 0;
    const SearchWords words = splitFindText(findText);
    for (const RecordKindInfo& k : kRecordKindTable)
        if (kinds[static_cast<size_t>(k.kind)]) findKind(state, k.kind, words, mode);
    state.FoundTotal = foundSum(state);
}

std::string resultsCaption(int32_t total) {
    return "Results (" + std::to_string(total) + (total < 2 ? " item" : " items") + " found)";
}

FindResults showResults(const Tovel1& state) {
    FindResults r;
    r.caption = resultsCaption(state.FoundTotal);
    const RecordStore& s = state.store;
    const int32_t style = state.settings.SurnameStyle, posn = state.settings.SurnamePosn;
    // Names case in the file's code page, as the browser and the tree show them.
    auto name = [&](int32_t individual, int32_t flags) {
        return nameDisplay(s.ind(individual).name, flags, style, posn, s.CharacterSet);
    };
    struct Section {
        RecordKind kind;
        const char* header;
    } const sections[] = {
        {RecordKind::Individual, "-------INDIVIDUALS-------"},
        {RecordKind::Family, "-------FAMILIES-------"},
        {RecordKind::Source, "-------SOURCES-------"},
        {RecordKind::Note, "-------NOTES-------"},
    };
    for (const Section& section : sections) {
        const FoundList& list = state.*kindInfo(section.kind).found;
        const int32_t count = std::clamp(list.count, 0, FoundList::kCapacity);
        if (count < 1) continue;
        r.lines.emplace_back(section.header);
        for (int32_t j = 1; j <= count; ++j) {
            const int32_t i = list.at(j);
            const std::string index = std::to_string(i);
            switch (section.kind) {
                case RecordKind::Individual:
                    r.lines.push_back("I" + zeroPadded3(i) + ". " + name(i, npAllGiven | npSurname));
                    break;
                case RecordKind::Family: {
                    const FamilyRecord& f = s.fam(i);
                    const int32_t flags = npSurname | npFirstGiven | npSecondGiven;
                    r.lines.push_back("F" + index + ". " + name(f.husbandIndex, flags) + " & " +
                                      name(f.wifeIndex, flags));
                    break;
                }
                case RecordKind::Source: r.lines.push_back("S" + index + ". " + s.sou(i).title); break;
                case RecordKind::Note: r.lines.push_back("N" + index + ". " + s.note(i).text); break;
            }
        }
    }
    if (state.FoundTotal == 0) r.lines.assign(1, "-------NO RECORDS-------");
    return r;
}

bool openResultLine(Tovel1& state, const std::vector<std::string>& lines, int32_t k) {
    if (k < 0 || k >= static_cast<int32_t>(lines.size())) return false;
    const std::string& line = lines[static_cast<size_t>(k)];
    if (line.empty()) return false;
    RecordKind kind;
    switch (line[0]) {
        case 'I': kind = RecordKind::Individual; break;
        case 'F': kind = RecordKind::Family; break;
        case 'S': kind = RecordKind::Source; break;
        case 'N': kind = RecordKind::Note; break;
        default: return false;
    }
    // The entry is the line's distance from its section's header, as the
    // list on screen shows it.
    int32_t header = k;
    while (header >= 0 && lines[static_cast<size_t>(header)].compare(0, 1, "-") != 0) --header;
    const int32_t j = k - header;
    state.FoundPosition = j;
    openBrowser(state, BrowserRequest::page(kind, (state.*kindInfo(kind).found).at(j), Opener::FindWindow));
    return true;
}

bool openOnlyResult(Tovel1& state) {
    if (state.FoundTotal != 1) return false;
    for (const RecordKindInfo& k : kRecordKindTable) {
        const FoundList& list = state.*k.found;
        if (list.count != 1) continue;
        state.FoundPosition = 1;
        openBrowser(state, BrowserRequest::page(k.kind, list.at(1), Opener::FindWindow));
        return true;
    }
    return false;
}

}  // namespace tovel
