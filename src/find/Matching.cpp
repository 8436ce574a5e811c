// SPDX-License-Identifier: GPL-3.0-or-later
#include "find/Matching.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <mutex>

#include "records/Casing.h"
#include "records/TextDecoding.h"

namespace tovel {

namespace {

// ICU builds a compound transliterator from its rule data, which is slow
// next to a search: each is built once and cloned for every folder.
struct Transliterators {
    Transliterators() {
        UErrorCode status = U_ZERO_ERROR;
        plain.reset(icu::Transliterator::createInstance("Any-Latin; Latin-ASCII", UTRANS_FORWARD, status));
        if (U_FAILURE(status)) plain.reset();
        status = U_ZERO_ERROR;
        german.reset(icu::Transliterator::createInstance("Any-Latin; de-ASCII", UTRANS_FORWARD, status));
        if (U_FAILURE(status)) german.reset();
    }
    std::unique_ptr<icu::Transliterator> plain, german;
    std::mutex lock;
};

Transliterators& sharedTransliterators() {
    static Transliterators t;
    return t;
}

// The Daitch-Mokotoff rules as generated from the published table.
struct DmRule {
    const char* letters;
    const char* start;
    const char* beforeVowel;
    const char* other;
};
constexpr DmRule kDmRules[] = {
#include "DaitchMokotoffRules.inc"
};

// The rules longest letters first, which is the order they are tried in.
const std::vector<DmRule>& dmRulesByLength() {
    static const std::vector<DmRule> rules = [] {
        std::vector<DmRule> r(std::begin(kDmRules), std::end(kDmRules));
        std::stable_sort(r.begin(), r.end(), [](const DmRule& a, const DmRule& b) {
            return std::string_view(a.letters).size() > std::string_view(b.letters).size();
        });
        return r;
    }();
    return rules;
}

// The letters the table has rules of their own for, beyond ASCII: kept as
// they are (lowered) where every other letter is folded.
bool dmKeepsLetter(UChar32 c) {
    switch (c) {
        case 0x0163:  // ţ
        case 0x021B:  // ț
        case 0x0119:  // ę
        case 0x0105:  // ą
            return true;
        default: return false;
    }
}

UChar32 dmLower(UChar32 c) {
    switch (c) {
        case 0x0162: return 0x0163;
        case 0x021A: return 0x021B;
        case 0x0118: return 0x0119;
        case 0x0104: return 0x0105;
        default: return c;
    }
}

bool dmVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

struct DmBranch {
    std::string digits, last;
    bool operator==(const DmBranch&) const = default;
};

}  // namespace

struct AccentFolder::Impl {
    struct Folds {
        std::string plain, german;
        bool known = false;
    };
    // The folds of the code points below U+0800 (the two-byte characters of
    // nearly every name), of each as it is and of its case fold, shared by
    // every folder of the process: a search in parts would otherwise ask ICU
    // for each character once a part. Each is written once, by the first
    // thread to meet it, and only read after.
    struct SmallFolds {
        std::array<Folds, 0x1000> folds;
        std::array<std::atomic<bool>, 0x1000> known{};
        std::mutex lock;
    };
    static SmallFolds& smallFolds() {
        static SmallFolds s;
        return s;
    }
    std::unique_ptr<icu::Transliterator> plain, german;
    bool ready = false;
    // The characters from U+0800 on, as met by this folder.
    std::unordered_map<UChar32, Folds> large;

    const Folds& of(UChar32 c, bool caseFolded) {
        if (c >= 0x800) {
            Folds& f = large[c | (caseFolded ? 0x40000000 : 0)];
            if (!f.known) make(c, caseFolded, f);
            return f;
        }
        SmallFolds& shared = smallFolds();
        const size_t k = static_cast<size_t>(c) | (caseFolded ? 0x800u : 0u);
        if (shared.known[k].load(std::memory_order_acquire)) return shared.folds[k];
        Folds made;
        make(c, caseFolded, made);
        std::lock_guard<std::mutex> hold(shared.lock);
        if (!shared.known[k].load(std::memory_order_relaxed)) {
            shared.folds[k] = std::move(made);
            shared.known[k].store(true, std::memory_order_release);
        }
        return shared.folds[k];
    }

    void make(UChar32 c, bool caseFolded, Folds& f) {
        if (!ready) {
            Transliterators& shared = sharedTransliterators();
            std::lock_guard<std::mutex> hold(shared.lock);
            if (shared.plain) plain.reset(shared.plain->clone());
            if (shared.german) german.reset(shared.german->clone());
            ready = true;
        }
        // The casing helper's fold, as the rest of the text has.
        icu::UnicodeString from(c);
        if (caseFolded) {
            std::string utf8;
            from.toUTF8String(utf8);
            from = icu::UnicodeString::fromUTF8(foldCase(utf8, CharMode::Utf8));
        }
        auto run = [&from](icu::Transliterator* t, std::string& out) {
            icu::UnicodeString u(from);
            if (t) t->transliterate(u);
            out.clear();
            u.toUTF8String(out);
        };
        run(plain.get(), f.plain);
        if (german)
            run(german.get(), f.german);
        else
            f.german = f.plain;
        f.known = true;
    }
};

void AccentFolder::prepare() { sharedTransliterators(); }

AccentFolder::AccentFolder() : impl_(std::make_unique<Impl>()) {}
AccentFolder::~AccentFolder() = default;

bool AccentFolder::fold(std::string_view text, std::string& plain, std::string& german) {
    bool valid = true;
    return foldCased(text, false, plain, &german, valid);
}

bool AccentFolder::foldCased(std::string_view text, bool caseFolded, std::string& plain, std::string* german,
                             bool& valid) {
    valid = true;
    plain.clear();
    bool differs = false;
    size_t germanFrom = 0;  // german holds plain up to here, in its own form, once they differ
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const int32_t n = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < n;) {
        // ASCII is its own form: copied a run at a time.
        int32_t run = i;
        for (uint64_t eight; run + 8 <= n; run += 8) {
            std::memcpy(&eight, bytes + run, 8);
            if (eight & 0x8080808080808080u) break;
        }
        while (run < n && bytes[run] < 0x80) ++run;
        plain.append(text.data() + i, static_cast<size_t>(run - i));
        i = run;
        if (i >= n) break;
        // Valid as the casing helper has it, which decides how the rest of
        // the search reads a text.
        const size_t len = utf8SequenceLength(text, static_cast<size_t>(i));
        if (len == 0) {
            valid = false;
            plain.push_back(static_cast<char>(bytes[i++]));
            continue;
        }
        UChar32 c = 0;
        U8_NEXT_UNSAFE(bytes, i, c);
        const Impl::Folds& f = impl_->of(c, caseFolded);
        if (f.german != f.plain) {
            if (german) {
                if (!differs) german->clear();
                german->append(plain, germanFrom, std::string::npos);
                *german += f.german;
            }
            differs = true;
            plain += f.plain;
            germanFrom = plain.size();
            continue;
        }
        plain += f.plain;
    }
    if (differs && german) german->append(plain, germanFrom, std::string::npos);
    return differs;
}

std::string AccentFolder::fold(std::string_view text) {
    std::string plain, german;
    fold(text, plain, german);
    return plain;
}

std::vector<std::string> SoundCoder::daitchMokotoff(std::string_view name) {
    // The name's letters, lowered, folded but for those the table names.
    letters_.clear();
    const auto* bytes = reinterpret_cast<const uint8_t*>(name.data());
    const int32_t n = static_cast<int32_t>(name.size());
    std::string folded;
    for (int32_t i = 0; i < n;) {
        UChar32 c = 0;
        U8_NEXT(bytes, i, n, c);
        if (c < 0) continue;
        if (c < 0x80) {
            const char a = static_cast<char>(c | 0x20);
            if (a >= 'a' && a <= 'z' && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) letters_.push_back(a);
            continue;
        }
        if (dmKeepsLetter(dmLower(c))) {
            char buf[4];
            int32_t len = 0;
            U8_APPEND_UNSAFE(buf, len, dmLower(c));
            letters_.append(buf, static_cast<size_t>(len));
            continue;
        }
        char buf[4];
        int32_t len = 0;
        U8_APPEND_UNSAFE(buf, len, c);
        folded = folder_.fold(std::string_view(buf, static_cast<size_t>(len)));
        for (char a : folded) {
            const char l = static_cast<char>(a | 0x20);
            if (l >= 'a' && l <= 'z') letters_.push_back(l);
        }
    }
    if (letters_.empty()) return {};

    std::vector<DmBranch> branches(1);
    std::vector<DmBranch> next;
    const std::string_view s = letters_;
    for (size_t pos = 0; pos < s.size();) {
        const DmRule* rule = nullptr;
        for (const DmRule& r : dmRulesByLength())
            if (s.substr(pos).starts_with(r.letters)) {
                rule = &r;
                break;
            }
        if (!rule) {  // a byte of a letter the table has no rule for
            ++pos;
            continue;
        }
        const size_t after = pos + std::string_view(rule->letters).size();
        const std::string_view cell = pos == 0                                ? rule->start
                                      : after < s.size() && dmVowel(s[after]) ? rule->beforeVowel
                                                                              : rule->other;
        next.clear();
        for (const DmBranch& b : branches) {
            std::string_view rest = cell;
            while (true) {
                const size_t bar = rest.find('|');
                const std::string_view code = rest.substr(0, bar);
                DmBranch nb = b;
                if (code.empty())
                    nb.last.clear();
                else if (code != nb.last) {
                    nb.digits += code;
                    nb.last = code;
                }
                if (std::find(next.begin(), next.end(), nb) == next.end()) next.push_back(std::move(nb));
                if (bar == std::string_view::npos) break;
                rest = rest.substr(bar + 1);
            }
        }
        branches.swap(next);
        pos = after;
    }
    std::vector<std::string> codes;
    for (DmBranch& b : branches) {
        b.digits.resize(6, '0');
        codes.push_back(std::move(b.digits));
    }
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    return codes;
}

std::string SoundCoder::soundex(std::string_view name) {
    std::string plain = folder_.fold(name);
    // a e i o u y h w code nothing; h and w also do not part two letters
    // of one code.
    static constexpr std::array<char, 26> kCodes = {'0', '1', '2', '3', '0', '1', '2', 'h', '0', '2', '2', '4', '5',
                                                    '5', '0', '1', '2', '6', '2', '3', '0', '1', 'h', '2', '0', '2'};
    std::string code;
    char previous = 0;
    for (char a : plain) {
        const char l = static_cast<char>(a | 0x20);
        if (l < 'a' || l > 'z' || !((a >= 'A' && a <= 'Z') || (a >= 'a' && a <= 'z'))) continue;
        const char c = kCodes[static_cast<size_t>(l - 'a')];
        if (code.empty()) {
            code.push_back(static_cast<char>(l - 'a' + 'A'));
            previous = c;
            continue;
        }
        if (c == 'h') continue;
        if (c != '0' && c != previous) code.push_back(c);
        previous = c;
        if (code.size() == 4) break;
    }
    if (!code.empty()) code.resize(4, '0');
    return code;
}

std::vector<std::string> SoundCoder::codes(std::string_view name, SoundsLike how) {
    switch (how) {
        case SoundsLike::DaitchMokotoff: return daitchMokotoff(name);
        case SoundsLike::Soundex: {
            std::string code = soundex(name);
            if (code.empty()) return {};
            return {std::move(code)};
        }
        case SoundsLike::Off: break;
    }
    return {};
}

std::string_view surnameOf(std::string_view name) {
    const size_t open = name.find('/');
    if (open != std::string_view::npos) {
        const size_t close = name.find('/', open + 1);
        return name.substr(open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1);
    }
    const size_t end = name.find_last_not_of(' ');
    if (end == std::string_view::npos) return {};
    const size_t blank = name.find_last_of(' ', end);
    return name.substr(blank == std::string_view::npos ? 0 : blank + 1,
                       end - (blank == std::string_view::npos ? 0 : blank + 1) + 1);
}

namespace {

// Whether a name beginning with the letter can have one of the codes: by the
// first letter in Soundex; by the first digit the rules for letters that
// begin so give at the start in Daitch-Mokotoff (any, for a rule that gives
// none there).
bool mayBeginCodes(char letter, const std::vector<std::string>& codes, SoundsLike how) {
    for (const std::string& code : codes) {
        if (how == SoundsLike::Soundex) {
            if (code[0] == letter - 'a' + 'A') return true;
            continue;
        }
        for (const DmRule& r : kDmRules) {
            if (r.letters[0] != letter) continue;
            std::string_view start = r.start;
            while (true) {
                const size_t bar = start.find('|');
                const std::string_view branch = start.substr(0, bar);
                if (branch.empty() || branch[0] == code[0]) return true;
                if (bar == std::string_view::npos) break;
                start = start.substr(bar + 1);
            }
        }
    }
    return false;
}

}  // namespace

WordForms::WordForms(std::vector<std::string> words, const MatchOptions& options) : options_(options) {
    if (words.size() > kMaxWords) words.resize(kMaxWords);
    for (std::string& w : words) {
        Word word;
        if (options_.fold) {
            if (!folder_.fold(w, word.plain, word.german)) word.german.clear();
            // A match there that holds an e the second form put in begins
            // at that e or holds the a, o or u before it.
            word.mayBeInGerman = !word.plain.empty() && (word.plain[0] | 0x20) == 'e';
            for (size_t i = 0; i + 1 < word.plain.size(); ++i) {
                const char a = static_cast<char>(word.plain[i] | 0x20), e = static_cast<char>(word.plain[i + 1] | 0x20);
                word.mayBeInGerman |= (a == 'a' || a == 'o' || a == 'u') && e == 'e';
            }
        } else {
            word.plain = std::move(w);
        }
        if (options_.sounds != SoundsLike::Off) {
            // A word of one letter would sound like every name it begins.
            size_t letters = 0;
            for (char c : word.plain) letters += (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
            if (letters >= 2) word.codes = coder_.codes(word.plain, options_.sounds);
            if (!word.codes.empty()) soundWords_ |= 1u << words_.size();
            for (int l = 0; l < 26; ++l)
                if (mayBeginCodes(static_cast<char>('a' + l), word.codes, options_.sounds))
                    byFirstLetter_[static_cast<size_t>(l)] |= 1u << words_.size();
        }
        words_.push_back(std::move(word));
    }
    // The words no name can make up for first: a record missing one is given
    // up at once.
    for (int pass = 0; pass < 2; ++pass)
        for (size_t k = 0; k < words_.size(); ++k)
            if (((soundsOn() && (soundWords_ >> k & 1u)) ? 1 : 0) == pass) order_.push_back(k);
}

uint32_t WordForms::found(std::string_view text, bool ascii, bool stopEarly) {
    if (!options_.fold || ascii) return look(text, false, text, stopEarly);
    bool valid = true;
    const bool differs = folder_.foldCased(text, false, plain_, nullptr, valid);
    return look(plain_, differs, text, stopEarly);
}

bool WordForms::foundInJoined(std::string_view text, bool stopEarly, uint32_t& mask) {
    bool valid = true;
    const bool differs = folder_.foldCased(text, !options_.matchCase, plain_, nullptr, valid);
    if (!valid) return false;
    mask = look(plain_, differs, text, stopEarly, !options_.matchCase);
    return true;
}

uint32_t WordForms::look(std::string_view plain, bool germanDiffers, std::string_view original, bool stopEarly,
                         bool caseFolded) {
    // The second form is made only for a word that could be in it and not in
    // the first: one that begins with e or holds a, o or u before e, as the
    // letters ä, ö and ü become there.
    bool germanMade = false;
    uint32_t mask = 0;
    for (size_t k : order_) {
        const Word& w = words_[k];
        bool hit = holds(plain, w.plain) || (!w.german.empty() && holds(plain, w.german));
        if (!hit && germanDiffers && w.mayBeInGerman) {
            if (!germanMade) {
                bool valid = true;
                std::string ignored;
                folder_.foldCased(original, caseFolded, ignored, &german_, valid);
                germanMade = true;
            }
            hit = holds(german_, w.plain);
        }
        if (hit)
            mask |= 1u << k;
        else if (stopEarly && !(soundsOn() && (soundWords_ >> k & 1u)))
            return mask;  // no name can make up for it
    }
    return mask;
}

uint32_t WordForms::soundsLike(std::string_view name, std::string_view characterSet) {
    if (!soundsOn() || name.empty()) return 0;
    // Names repeat (a file has far fewer surnames than people, and a family's
    // come together): each is coded once a search.
    if (haveLast_ && name == lastName_) return lastMask_;
    for (char c : name) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u >= 0x80) break;  // folded only when coded
        const char l = static_cast<char>(u | 0x20);
        if (l < 'a' || l > 'z' || !((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))) continue;
        if (byFirstLetter_[static_cast<size_t>(l - 'a')] == 0) return 0;
        break;
    }
    uint32_t mask = 0;
    if (auto known = sounds_.find(name); known != sounds_.end()) {
        mask = known->second;
    } else {
        bool ascii = true;
        for (char c : name) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        const std::vector<std::string> codes =
            coder_.codes(ascii ? std::string(name) : comparisonForm(name, characterSet, true), options_.sounds);
        for (size_t k = 0; k < words_.size(); ++k)
            for (const std::string& c : words_[k].codes)
                if (std::find(codes.begin(), codes.end(), c) != codes.end()) mask |= 1u << k;
        if (sounds_.size() < 1u << 18) sounds_.emplace(name, mask);
    }
    lastName_.assign(name);
    lastMask_ = mask;
    haveLast_ = true;
    return mask;
}

TextFilter::TextFilter(std::string_view query, const MatchOptions& options) : matchCase_(options.matchCase) {
    std::vector<std::string> words;
    for (size_t from = 0; from < query.size();) {
        const size_t blank = std::min(query.find(' ', from), query.size());
        if (blank > from)
            words.push_back(comparisonForm(query.substr(from, blank - from), "UTF-8", !options.matchCase));
        from = blank + 1;
    }
    forms_ = std::make_unique<WordForms>(std::move(words), options);
}

bool TextFilter::matches(std::string_view text) {
    WordForms& f = *forms_;
    if (f.count() == 0) return true;
    const std::string form = comparisonForm(text, "UTF-8", !matchCase_);
    uint32_t mask = f.found(form, false, true);
    if (mask == f.all() || !f.soundsOn()) return mask == f.all();
    // Any word of the text may be a name.
    std::string_view rest = form;
    while (!rest.empty() && mask != f.all()) {
        const size_t start = rest.find_first_not_of(" ,/");
        if (start == std::string_view::npos) break;
        rest = rest.substr(start);
        const size_t end = std::min(rest.find_first_of(" ,/"), rest.size());
        mask |= f.soundsLike(rest.substr(0, end));
        rest = rest.substr(end);
    }
    return mask == f.all();
}

bool textMatches(std::string_view text, std::string_view query, const MatchOptions& options) {
    return TextFilter(query, options).matches(text);
}

}  // namespace tovel
