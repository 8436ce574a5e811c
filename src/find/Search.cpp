// SPDX-License-Identifier: GPL-3.0-or-later
#include "find/Search.h"

#include "records/Tr.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "dates/Dates.h"
#include "dates/NameDisplay.h"
#include "find/Matching.h"
#include "records/Casing.h"
#include "records/InParts.h"
#include "records/TextValue.h"

namespace tovel {

namespace {

unsigned char lowerAscii(unsigned char c) {
    return static_cast<unsigned char>(c + (static_cast<unsigned char>(c - 'A') < 26 ? 'a' - 'A' : 0));
}

// The pieces a record's search text is made of, in order: its kind letter
// with its GEDCOM number, then its stored fields (for a family the partners'
// and children's names). The search text joins them with single blanks.
// Views into the store, but for the first piece, which is held here.
class SearchFields {
public:
    SearchFields() = default;
    SearchFields(const SearchFields&) = delete;  // the first view points into this object
    SearchFields& operator=(const SearchFields&) = delete;

    void gather(const RecordStore& s, RecordKind kind, int32_t i) {
        fields_.clear();
        kind_ = kind;
        names_ = 0;
        switch (kind) {
            case RecordKind::Individual: {
                const IndividualRecord& r = s.ind(i);
                label('I', r.number);
                for (const RecordText* f : {&r.name, &r.sex, &r.occupation(), &r.birthDate, &r.birthPlace, &r.deathDate,
                                            &r.deathPlace(), &r.note()})
                    add(*f);
                names_ = 1;
                break;
            }
            case RecordKind::Family: {
                // The partners and children as the load looked them up (their
                // resolved indexes), which saves a bisection per name.
                const FamilyRecord& r = s.fam(i);
                label('F', r.number);
                add(s.ind(r.husbandIndex).name);
                add(s.ind(r.wifeIndex).name);
                add(r.marriageDate);
                add(r.marriagePlace);
                const int32_t children = r.childrenInUse();
                for (int32_t j = 1; j <= children; ++j) add(s.ind(r.childIndexes[static_cast<size_t>(j)]).name);
                names_ = 2 + children;
                break;
            }
            case RecordKind::Source: {
                const SourceRecord& r = s.sou(i);
                label('S', r.number);
                for (const RecordText* f : {&r.title, &r.author, &r.publication, &r.note}) add(*f);
                break;
            }
            case RecordKind::Note: {
                const NoteRecord& r = s.note(i);
                label('N', r.number);
                add(r.text);
                break;
            }
        }
    }

    // A family's names are in its members' records, spread over the store
    // and its heap, so they are asked for ahead: the records kAhead families
    // on, their names half that.
    static void prefetchFamily(const RecordStore& s, int32_t i) {
        constexpr int32_t kAhead = 16;
        auto members = [&](int32_t f, auto ask) {
            if (f > s.FamilyCount) return;
            const FamilyRecord& r = s.fam(f);
            ask(s.ind(r.husbandIndex).name);
            ask(s.ind(r.wifeIndex).name);
            const int32_t children = r.childrenInUse();
            for (int32_t j = 1; j <= children; ++j) ask(s.ind(r.childIndexes[static_cast<size_t>(j)]).name);
        };
        members(i + kAhead, [](const RecordText& name) { __builtin_prefetch(&name); });
        members(i + kAhead / 2, [](const RecordText& name) { __builtin_prefetch(name.data()); });
    }

    // The search text, into a buffer reused from record to record, with its
    // ASCII letters lowered when lower is set; true when it is all ASCII. One
    // pass over the fields, which the compiler can vectorise.
    bool joinInto(std::string& out, bool lower) const {
        size_t size = fields_.size() > 0 ? fields_.size() - 1 : 0;
        for (size_t k = 0; k < fields_.size(); ++k) size += fields_[k].size();
        out.resize(size);
        unsigned char* __restrict o = reinterpret_cast<unsigned char*>(out.data());
        unsigned char high = 0;
        for (size_t k = 0; k < fields_.size(); ++k) {
            if (k > 0) *o++ = ' ';
            const unsigned char* f = reinterpret_cast<const unsigned char*>(fields_[k].data());
            const size_t n = fields_[k].size();
            if (lower)
                for (size_t i = 0; i < n; ++i) {
                    high |= f[i];
                    o[i] = lowerAscii(f[i]);
                }
            else
                for (size_t i = 0; i < n; ++i) {
                    high |= f[i];
                    o[i] = f[i];
                }
            o += n;
        }
        return (high & 0x80) == 0;
    }

    // The fields the field words ask about, by the layout gather gives: an
    // individual's name first, then sex, occupation, birth date and place,
    // death date and place; a family's partners, marriage date and place,
    // then its children.
    RecordKind kind() const { return kind_; }
    std::string_view field(size_t k) const { return k < fields_.size() ? fields_[k] : std::string_view(); }
    // The names of the record (an individual's own; a family's partners, then
    // its children), and how many of them are its partners.
    int32_t nameCount() const { return names_; }
    std::string_view name(int32_t k) const {
        if (kind_ == RecordKind::Individual) return field(1);
        return field(k < 2 ? static_cast<size_t>(1 + k) : static_cast<size_t>(3 + k));
    }

private:
    void label(char letter, RecordNumber n) {
        label_[0] = letter;
        auto r = std::to_chars(label_ + 1, label_ + sizeof label_, n);
        add(std::string_view(label_, static_cast<size_t>(r.ptr - label_)));
    }
    void add(std::string_view field) { fields_.push_back(field); }

    char label_[24] = {};
    RecordKind kind_ = RecordKind::Individual;
    int32_t names_ = 0;
    // A family read whole may have any number of children.
    std::vector<std::string_view> fields_;
};

class WordMatcher;

// A word that asks about one field: born: and died: (a year, a range of
// years "1840-1860", either end open, or a text within the date; nothing
// after the colon asks that there is one), place: (a text in any place of
// the record) and surname: (a text in, or with sounds-like on the sound of,
// a surname). Only the kinds that have the field can match it: born: and
// died: individuals, place: and surname: individuals and families.
class FieldWord {
public:
    enum class Field { Born, Died, Place, Surname };

    static std::optional<FieldWord> read(std::string_view word, const MatchOptions& options) {
        static constexpr std::pair<std::string_view, Field> kNames[] = {
            {"born:", Field::Born}, {"died:", Field::Died}, {"place:", Field::Place}, {"surname:", Field::Surname}};
        for (const auto& [name, field] : kNames) {
            if (word.size() < name.size()) continue;
            bool same = true;
            for (size_t i = 0; i < name.size() && same; ++i)
                same = lowerAscii(static_cast<unsigned char>(word[i])) == name[i];
            if (!same) continue;
            return FieldWord(field, word.substr(name.size()), options);
        }
        return std::nullopt;
    }

    bool matches(const SearchFields& r, const WordMatcher& m);

private:
    FieldWord(Field field, std::string_view value, const MatchOptions& options) : field_(field), value_(value) {
        if ((field == Field::Born || field == Field::Died) && readYears(value)) return;
        if (value.empty()) return;
        // The value is decoded as the record texts are in matches.
        std::vector<std::string> one{comparisonForm(value, "UTF-8", !options.matchCase)};
        MatchOptions o = options;
        if (field != Field::Surname) o.sounds = SoundsLike::Off;
        forms_ = std::make_shared<WordForms>(std::move(one), o);
    }

    // "1840", "1840-1860", "-1860", "1840-".
    bool readYears(std::string_view v) {
        auto number = [](std::string_view t, int32_t& out) {
            if (t.empty() || t.size() > 6) return false;
            auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
            return ec == std::errc() && p == t.data() + t.size();
        };
        const size_t dash = v.find('-');
        if (dash == std::string_view::npos) {
            if (!number(v, from_)) return false;
            to_ = from_;
        } else {
            const std::string_view a = v.substr(0, dash), b = v.substr(dash + 1);
            if (a.empty() && b.empty()) return false;
            if (!a.empty() && !number(a, from_)) return false;
            if (!b.empty() && !number(b, to_)) return false;
        }
        years_ = true;
        return true;
    }

    bool textIn(std::string_view field, const WordMatcher& m);
    bool dateHolds(std::string_view date, const WordMatcher& m) {
        if (value_.empty()) return !trimBlanks(date).empty();
        if (years_) {
            const std::optional<DateValue> d = readDate(date);
            return d && d->parts.year != 0 && d->parts.year >= from_ && d->parts.year <= to_;
        }
        return textIn(date, m);
    }

    Field field_;
    std::string value_;
    bool years_ = false;
    int32_t from_ = INT32_MIN, to_ = INT32_MAX;
    // Shared only so that the word can move; each part of a search reads its own.
    std::shared_ptr<WordForms> forms_;
};

// Texts are compared as the user sees them, through the casing helper's
// comparison form: decoded by the file's character set (an accented letter is
// the same character in every encoding), and folded when case is ignored.
// The words' forms are made once per search; a record's once per record, on
// its whole search text, so that a word is found across the blank between two
// fields as it is within one. The common texts, plain ASCII and valid UTF-8,
// are their own display form and get that form without the general decoder.
class WordMatcher {
public:
    WordMatcher(const SearchWords& words, const MatchOptions& options, const std::string& characterSet)
        : ignoreCase_(!options.matchCase), characterSet_(characterSet) {
        const int32_t n = std::clamp(words.count, 0, SearchWords::kMaxWords);
        std::vector<std::string> texts;
        for (int32_t w = 1; w <= n; ++w) {
            const std::string& word = words.entries[w];
            if (std::optional<FieldWord> f = FieldWord::read(word, options)) {
                fieldWords_.push_back(std::move(*f));
                continue;
            }
            texts.push_back(comparisonForm(word, characterSet_, ignoreCase_));
        }
        // Every word must occur, so their order only decides how soon a
        // record is given up: the longest first, as likely the rarest.
        std::stable_sort(texts.begin(), texts.end(),
                         [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
        textWords_ = texts.size();
        forms_ = std::make_unique<WordForms>(std::move(texts), options);
    }

    bool matches(const SearchFields& fields) {
        if (textWords_ > 0 && !textMatches(fields)) return false;
        for (FieldWord& f : fieldWords_)
            if (!f.matches(fields, *this)) return false;
        return true;
    }

    // A field's text as compared: decoded and folded as the words are.
    std::string formOf(std::string_view field) const { return comparisonForm(field, characterSet_, ignoreCase_); }
    bool isAscii(std::string_view text) const {
        for (char c : text)
            if (static_cast<unsigned char>(c) >= 0x80) return false;
        return true;
    }
    // The words of forms that sound like a surname as stored.
    uint32_t soundsLike(WordForms& forms, std::string_view surname) const {
        return forms.soundsLike(surname, characterSet_);
    }

private:
    bool textMatches(const SearchFields& fields) {
        // Plain ASCII is its own form, its letters lowered as folding does
        // when case is ignored; most other texts are valid UTF-8.
        WordForms& f = *forms_;
        bool ascii = fields.joinInto(text_, ignoreCase_);
        uint32_t mask = 0;
        // Folding walks a text beyond ASCII once, its case folded on the way.
        if (ascii || !f.folds() || !f.foundInJoined(text_, true, mask)) {
            if (!ascii && !utf8Form(text_)) {
                // Not UTF-8: the text as stored, read in the file's code page.
                fields.joinInto(text_, false);
                text_ = comparisonForm(text_, characterSet_, ignoreCase_);
            }
            mask = f.found(text_, ascii, true);
        }
        // A word not in the text may still sound like one of its names, when
        // every word missing has a sound.
        if (mask == f.all()) return true;
        if (!f.soundsOn() || (mask | f.soundWords()) != f.all()) return false;
        for (int32_t k = 0; mask != f.all() && k < fields.nameCount(); ++k)
            mask |= soundsLike(f, surnameOf(fields.name(k)));
        return mask == f.all();
    }

private:
    // Walks the characters beyond ASCII of a search text whose ASCII letters
    // are lowered when case is ignored, as isValidUtf8 does (an ASCII byte is
    // a character of its own), and when case is ignored folds each in place,
    // which is foldCase(text, CharMode::Utf8): that folds character by
    // character. False when the text is not valid UTF-8.
    bool utf8Form(std::string& text) {
        for (size_t i = skipAscii(text, 0); i < text.size(); i = skipAscii(text, i)) {
            const size_t len = utf8SequenceLength(text, i);
            if (len == 0) return false;
            if (!ignoreCase_) {
                i += len;
                continue;
            }
            const std::string& folded = foldedChar(std::string_view(text).substr(i, len));
            // Nearly every accented letter folds to as many bytes as it has.
            if (folded.size() == len)
                std::copy(folded.begin(), folded.end(), text.begin() + static_cast<std::ptrdiff_t>(i));
            else
                text.replace(i, len, folded);
            i += folded.size();
        }
        return true;
    }

    // The first byte at or after from that is beyond ASCII, or the size.
    static size_t skipAscii(const std::string& text, size_t from) {
        const size_t n = text.size();
        for (uint64_t eight; from + 8 <= n; from += 8) {
            std::memcpy(&eight, text.data() + from, 8);
            if (eight & 0x8080808080808080u) break;
        }
        while (from < n && static_cast<unsigned char>(text[from]) < 0x80) ++from;
        return from;
    }

    // The casing helper's fold of one character, a two-byte one (the
    // accented letters of most names) asked once a search.
    const std::string& foldedChar(std::string_view character) {
        if (character.size() != 2) return other_ = foldCase(character, CharMode::Utf8);
        const auto b0 = static_cast<unsigned char>(character[0]), b1 = static_cast<unsigned char>(character[1]);
        std::string& folded = twoByteFolds_[((b0 & 0x1Fu) << 6) | (b1 & 0x3Fu)];
        if (folded.empty()) folded = foldCase(character, CharMode::Utf8);
        return folded;
    }

    bool ignoreCase_;
    const std::string& characterSet_;
    size_t textWords_ = 0;
    std::unique_ptr<WordForms> forms_;
    std::vector<FieldWord> fieldWords_;
    std::string text_, other_;
    // By code point; empty until first met (a fold that were empty would only
    // be asked for again).
    std::vector<std::string> twoByteFolds_ = std::vector<std::string>(0x800);
};

bool FieldWord::textIn(std::string_view field, const WordMatcher& m) {
    if (!forms_ || field.empty()) return false;
    const bool ascii = m.isAscii(field);
    std::string form = m.formOf(field);
    return forms_->found(form, ascii, true) != 0;
}

bool FieldWord::matches(const SearchFields& r, const WordMatcher& m) {
    const bool individual = r.kind() == RecordKind::Individual, family = r.kind() == RecordKind::Family;
    switch (field_) {
        case Field::Born: return individual && dateHolds(r.field(4), m);
        case Field::Died:
            if (!individual) return false;
            if (value_.empty()) return !trimBlanks(r.field(6)).empty() || !trimBlanks(r.field(7)).empty();
            return dateHolds(r.field(6), m);
        case Field::Place: {
            if (!individual && !family) return false;
            const std::string_view places[2] = {individual ? r.field(5) : r.field(4), individual ? r.field(7) : ""};
            for (std::string_view p : places)
                if (value_.empty() ? !trimBlanks(p).empty() : textIn(p, m)) return true;
            return false;
        }
        case Field::Surname: {
            if (!individual && !family) return false;
            for (int32_t k = 0; k < (individual ? 1 : 2); ++k) {
                const std::string_view surname = trimBlanks(surnameOf(r.name(k)));
                if (value_.empty() ? !surname.empty()
                                   : textIn(surname, m) || (forms_ && m.soundsLike(*forms_, surname)))
                    return true;
            }
            return false;
        }
    }
    return false;
}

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
    SearchFields fields;
    fields.gather(store, kind, index);
    std::string text;
    fields.joinInto(text, false);
    return text;
}

FoundList findKind(const RecordStore& s, RecordKind kind, const SearchWords& words, const MatchOptions& options,
                   int32_t* matched) {
    const RecordKindInfo& info = kindInfo(kind);
    FoundList found;
    const int32_t records = std::min(s.*info.count, s.limitOf(info.capacity));
    // Each part finds at most the list's capacity but counts every match;
    // the first parts' finds, in order, are what one pass from the start finds.
    std::array<std::vector<int32_t>, kMaxParts> finds;
    std::array<int32_t, kMaxParts> counts{};
    // A record is matched in a fraction of a microsecond: parts of a few
    // thousand records pay for their threads, so a file of 40000 people is
    // searched on every core instead of one.
    Tuning each = s.tuning;
    each.leastPerPart = std::min(each.leastPerPart, 4096);
    const int32_t parts = inParts(each, records, [&](int32_t first, int32_t last, int32_t part) {
        WordMatcher matcher(words, options, s.CharacterSet);
        SearchFields fields;
        std::vector<int32_t>& mine = finds[static_cast<size_t>(part)];
        int32_t count = 0;
        for (int32_t i = first; i <= last; ++i) {
            if (kind == RecordKind::Family) SearchFields::prefetchFamily(s, i);
            fields.gather(s, kind, i);
            if (!matcher.matches(fields)) continue;
            if (static_cast<int32_t>(mine.size()) < FoundList::kCapacity) mine.push_back(i);
            ++count;
        }
        counts[static_cast<size_t>(part)] = count;
    });
    int32_t total = 0;
    for (int32_t p = 0; p < parts; ++p) {
        total += counts[static_cast<size_t>(p)];
        for (int32_t i : finds[static_cast<size_t>(p)])
            if (found.count < FoundList::kCapacity) found.entries[++found.count] = i;
    }
    if (matched) *matched = total;
    return found;
}

int32_t foundSum(const Tovel1& state) {
    int32_t total = 0;
    for (const RecordKindInfo& k : kRecordKindTable)
        total += std::clamp((state.*k.found).count, 0, FoundList::kCapacity);
    return total;
}

FoundSet search(const RecordStore& store, std::string_view findText, const SearchKinds& kinds,
                const MatchOptions& options) {
    FoundSet set;
    const SearchWords words = splitFindText(findText);
    for (const RecordKindInfo& k : kRecordKindTable) {
        const size_t kind = static_cast<size_t>(k.kind);
        int32_t matched = 0;
        if (kinds[kind]) set.lists[kind] = findKind(store, k.kind, words, options, &matched);
        set.total += std::clamp(set.lists[kind].count, 0, FoundList::kCapacity);
        set.matched += matched;
    }
    return set;
}

int32_t runSearch(Tovel1& state, std::string_view findText, const SearchKinds& kinds, const MatchOptions& options) {
    FoundSet set = search(state.store, findText, kinds, options);
    for (const RecordKindInfo& k : kRecordKindTable) state.*k.found = set.lists[static_cast<size_t>(k.kind)];
    state.FoundTotal = set.total;
    return set.matched;
}

namespace {

// A count as the caption writes a large one: its thousands set apart by a blank.
std::string groupedCount(int32_t n) {
    std::string digits = std::to_string(n), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0 && digits[0] != '-') out.push_back(' ');
        out.push_back(digits[i]);
    }
    return out;
}

}  // namespace

std::string resultsCaption(int32_t total, int32_t matched) {
    if (matched > total && total > 0)
        return "Results (the first " + groupedCount(total) + " of " + groupedCount(matched) + " items found)";
    if (total == 0) return TOVEL_TR("Tovel", "Results (no items found)");
    return "Results (" + std::to_string(total) + (total == 1 ? " item" : " items") + " found)";
}

FindResults showResults(const Tovel1& state, int32_t matched) {
    FindResults r;
    r.caption = resultsCaption(state.FoundTotal, matched);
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
        {RecordKind::Individual, TOVEL_TR("Tovel", "-------INDIVIDUALS-------")},
        {RecordKind::Family, TOVEL_TR("Tovel", "-------FAMILIES-------")},
        {RecordKind::Source, TOVEL_TR("Tovel", "-------SOURCES-------")},
        {RecordKind::Note, TOVEL_TR("Tovel", "-------NOTES-------")},
    };
    for (const Section& section : sections) {
        const FoundList& list = state.*kindInfo(section.kind).found;
        const int32_t count = std::clamp(list.count, 0, FoundList::kCapacity);
        if (count < 1) continue;
        r.lines.push_back({section.header, std::nullopt, 0});
        for (int32_t j = 1; j <= count; ++j) {
            const int32_t i = list.at(j);
            const std::string index = std::to_string(i);
            std::string text;
            switch (section.kind) {
                case RecordKind::Individual:
                    // Built by appending: GCC 12 misreads "I" + a temporary as an overlapping copy.
                    text = "I";
                    text += zeroPadded3(i);
                    text += ". ";
                    text += name(i, npAllGiven | npSurname);
                    break;
                case RecordKind::Family: {
                    const FamilyRecord& f = s.fam(i);
                    const int32_t flags = npSurname | npFirstGiven | npSecondGiven;
                    text = "F" + index + ". " + name(f.husbandIndex, flags) + " & " + name(f.wifeIndex, flags);
                    break;
                }
                case RecordKind::Source: text = "S" + index + ". " + s.sou(i).title; break;
                case RecordKind::Note: text = "N" + index + ". " + s.note(i).text; break;
            }
            r.lines.push_back({std::move(text), section.kind, j});
        }
    }
    if (state.FoundTotal == 0) r.lines.assign(1, {TOVEL_TR("Tovel", "-------NO RECORDS-------"), std::nullopt, 0});
    return r;
}

std::vector<std::string> FindResults::texts() const {
    std::vector<std::string> t;
    t.reserve(lines.size());
    for (const ResultLine& line : lines) t.push_back(line.text);
    return t;
}

std::optional<BrowserRequest> openResultLine(Tovel1& state, const std::vector<ResultLine>& lines, int32_t k) {
    if (k < 0 || k >= static_cast<int32_t>(lines.size())) return std::nullopt;
    const ResultLine& line = lines[static_cast<size_t>(k)];
    if (!line.kind) return std::nullopt;
    state.FoundPosition = line.position;
    return BrowserRequest::page(*line.kind, (state.*kindInfo(*line.kind).found).at(line.position), Opener::FindWindow);
}

std::optional<BrowserRequest> openOnlyResult(Tovel1& state) {
    if (state.FoundTotal != 1) return std::nullopt;
    for (const RecordKindInfo& k : kRecordKindTable) {
        const FoundList& list = state.*k.found;
        if (list.count != 1) continue;
        state.FoundPosition = 1;
        return BrowserRequest::page(k.kind, list.at(1), Opener::FindWindow);
    }
    return std::nullopt;
}

}  // namespace tovel
