// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ReportText.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <unordered_map>

#include "dates/NameDisplay.h"
#include "records/Casing.h"
#include "records/Collation.h"
#include "records/InParts.h"
#include "records/TextValue.h"

namespace tovel {

namespace {

// The exchange sort the reports' orders are defined by: for each position i,
// every later entry j is compared with the entry now at i and the two are
// exchanged when the one at j has the smaller key. Its treatment of equal
// keys is part of what the reports show, so no other sort may stand in for
// it where keys are equal. Most of its comparisons find nothing to do, and
// those are skipped a block at a time. Each block keeps a bound below its
// keys from the current position on; it stays a bound, since an exchange
// only ever puts a larger key where it takes one out, and the places before
// the current position are never looked at again.
void exchangeSort(std::vector<int32_t>& keys, std::vector<int32_t>& ids) {
    constexpr size_t kBlock = 64;
    const size_t n = keys.size();
    // Where no two keys are equal, the outcome is simply the ascending order,
    // found far faster than by the many exchanges the sort makes on the way.
    std::vector<size_t> byKey(n);
    std::iota(byKey.begin(), byKey.end(), size_t{0});
    std::sort(byKey.begin(), byKey.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
    bool distinct = true;
    for (size_t p = 1; p < n && distinct; ++p) distinct = keys[byKey[p - 1]] != keys[byKey[p]];
    if (distinct) {
        std::vector<int32_t> k(n), d(n);
        for (size_t p = 0; p < n; ++p) k[p] = keys[byKey[p]], d[p] = ids[byKey[p]];
        keys = std::move(k);
        ids = std::move(d);
        return;
    }

    std::vector<int32_t> low((n + kBlock - 1) / kBlock, INT32_MAX);
    for (size_t p = 0; p < n; ++p) low[p / kBlock] = std::min(low[p / kBlock], keys[p]);
    for (size_t i = 0; i < n; ++i) {
        int32_t key = keys[i], id = ids[i];
        for (size_t j = i + 1; j < n;) {
            const size_t b = j / kBlock;
            const size_t end = std::min(n, (b + 1) * kBlock);
            if (low[b] >= key) {
                j = end;
                continue;
            }
            int32_t least = INT32_MAX;
            for (; j < end; ++j) {
                if (keys[j] < key) {
                    std::swap(key, keys[j]);
                    std::swap(id, ids[j]);
                }
                least = std::min(least, keys[j]);
            }
            low[b] = least;
        }
        keys[i] = key;
        ids[i] = id;
    }
}

// The same sort for an order that has no keys: exchange(a, b) says whether
// entry a, at the earlier position, and entry b are to be exchanged.
template <typename Exchange>
void exchangeSortBy(std::vector<int32_t>& ids, Exchange exchange) {
    const size_t n = ids.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (exchange(ids[i], ids[j])) std::swap(ids[i], ids[j]);
}

// The exchange sort by ranks: equal texts share a rank.
void exchangeSortByText(std::vector<int32_t>& ids, const std::vector<std::string>& texts) {
    const size_t n = ids.size();
    std::vector<int32_t> byText(n);
    for (size_t p = 0; p < n; ++p) byText[p] = static_cast<int32_t>(p + 1);
    std::sort(byText.begin(), byText.end(),
              [&](int32_t a, int32_t b) { return texts[static_cast<size_t>(a)] < texts[static_cast<size_t>(b)]; });
    std::vector<int32_t> rank(n + 1);
    int32_t r = 0;
    for (size_t p = 0; p < n; ++p) {
        if (p > 0 && texts[static_cast<size_t>(byText[p])] != texts[static_cast<size_t>(byText[p - 1])]) ++r;
        rank[static_cast<size_t>(byText[p])] = r;
    }
    std::vector<int32_t> keys(n);
    for (size_t p = 0; p < n; ++p) keys[p] = rank[static_cast<size_t>(ids[p])];
    exchangeSort(keys, ids);
}

// Sorts a tally ascending by name by the exchange sort: in the reader's
// alphabet, or by the bytes of the names with case ignored.
void sortTally(NameTally& tally, NameOrder order) {
    const int32_t n = tally.count();
    if (n < 2) return;
    std::vector<int32_t> ids(static_cast<size_t>(n));
    for (int32_t k = 1; k <= n; ++k) ids[static_cast<size_t>(k - 1)] = k;
    if (order == NameOrder::Alphabet) {
        std::vector<std::string> keys(static_cast<size_t>(n) + 1);
        for (int32_t k = 1; k <= n; ++k) keys[static_cast<size_t>(k)] = collationKey(tally[k].name);
        exchangeSortByText(ids, keys);
        NameTally sorted;
        sorted.reserve(n);
        for (int32_t id : ids) sorted.append(std::move(tally.at(id)));
        tally = std::move(sorted);
        return;
    }
    std::vector<char> utf8(static_cast<size_t>(n) + 1);
    bool allUtf8 = true, noUtf8 = true;
    for (int32_t k = 1; k <= n; ++k) {
        utf8[static_cast<size_t>(k)] = isValidUtf8(tally[k].name);
        (utf8[static_cast<size_t>(k)] ? noUtf8 : allUtf8) = false;
    }
    if (allUtf8 || noUtf8) {
        // One way of folding for every pair: the folded names are totally
        // ordered, so their ranks compare exactly as the names do.
        const CharMode mode = allUtf8 ? CharMode::Utf8 : CharMode::Bytes;
        std::vector<std::string> folded(static_cast<size_t>(n) + 1);
        for (int32_t k = 1; k <= n; ++k) folded[static_cast<size_t>(k)] = foldCase(tally[k].name, mode);
        exchangeSortByText(ids, folded);
    } else {
        // A pair is folded as UTF-8 only when both names are UTF-8, so the
        // order depends on the pair: compare pair by pair.
        std::vector<std::string> asUtf8(static_cast<size_t>(n) + 1), asBytes(static_cast<size_t>(n) + 1);
        for (int32_t k = 1; k <= n; ++k) {
            const std::string& name = tally[k].name;
            if (utf8[static_cast<size_t>(k)]) asUtf8[static_cast<size_t>(k)] = foldCase(name, CharMode::Utf8);
            asBytes[static_cast<size_t>(k)] = foldCase(name, CharMode::Bytes);
        }
        exchangeSortBy(ids, [&](int32_t a, int32_t b) {
            const size_t x = static_cast<size_t>(a), y = static_cast<size_t>(b);
            return utf8[x] && utf8[y] ? asUtf8[x] > asUtf8[y] : asBytes[x] > asBytes[y];
        });
    }
    NameTally sorted;
    sorted.reserve(n);
    for (int32_t id : ids) sorted.append(std::move(tally.at(id)));
    tally = std::move(sorted);
}

// Counts a name in a tally: the entry with exactly this name gets count
// more, or a new entry is appended. where maps names to their entries.
template <typename Where, typename Name>
void tallyName(NameTally& tally, Where& where, const Name& name, int32_t count = 1) {
    auto [it, added] = where.try_emplace(name, tally.count() + 1);
    if (added)
        tally.append({std::string(name), count});
    else
        tally.at(it->second).count += count;
}

bool startsWithQuestionMark(std::string_view s) { return !s.empty() && s.front() == '?'; }

// The surnames of a run of people with how many carry each, in the order
// first met.
struct SurnamePart {
    std::unordered_map<std::string_view, int32_t> where;
    std::vector<std::pair<std::string_view, int32_t>> met;
};

void countSurnames(Tovel1& state) {
    RecordStore& store = state.store;
    // A large file's people are counted in parts side by side; the parts'
    // names, taken in order, come first where one pass meets them first.
    std::array<SurnamePart, kMaxParts> parts;
    const int32_t partCount =
        inParts(store.tuning, store.IndividualCount, [&](int32_t first, int32_t last, int32_t part) {
            SurnamePart& p = parts[static_cast<size_t>(part)];
            for (int32_t i = first; i <= last; ++i) {
                const std::string_view s = bareSurnameView(store.ind(i).name);
                if (s.empty() || startsWithQuestionMark(s)) continue;
                const auto [it, added] = p.where.try_emplace(s, static_cast<int32_t>(p.met.size()));
                if (added)
                    p.met.emplace_back(s, 1);
                else
                    ++p.met[static_cast<size_t>(it->second)].second;
            }
        });
    std::unordered_map<std::string_view, int32_t> where;
    for (int32_t k = 0; k < partCount; ++k)
        for (const auto& [name, count] : parts[static_cast<size_t>(k)].met)
            tallyName(store.surnameTally, where, name, count);
    sortTally(store.surnameTally, nameOrder(state.settings));
}

void countGivenNames(Tovel1& state) {
    RecordStore& store = state.store;
    const int32_t style = state.settings.SurnameStyle, posn = state.settings.SurnamePosn;
    std::unordered_map<std::string, int32_t> firstWhere, secondWhere;
    for (int32_t i = 1; i <= store.IndividualCount; ++i) {
        const std::string& name = store.ind(i).name;
        const std::string f = nameDisplay(name, npFirstGiven, style, posn);
        const std::string_view ft = trimBlanks(f);
        if (ft.empty() || startsWithQuestionMark(ft)) continue;
        tallyName(store.firstNameTally, firstWhere, f);
        const std::string s = nameDisplay(name, npSecondGiven, style, posn);
        const std::string_view st = trimBlanks(s);
        if (st.empty() || st == "?") continue;
        tallyName(store.secondNameTally, secondWhere, s);
    }
    sortTally(store.firstNameTally, nameOrder(state.settings));
    sortTally(store.secondNameTally, nameOrder(state.settings));
}

}  // namespace

std::string countText(int32_t n) {
    std::string digits = std::to_string(n);
    return n >= 0 ? " " + digits : digits;
}

std::string patternText(double value, NumberPattern pattern) {
    const size_t decimals = pattern == NumberPattern::Whole ? 0 : pattern == NumberPattern::UpToTwo ? 2 : 1;
    if (!std::isfinite(value)) value = 0;
    const bool negative = std::signbit(value);
    if (negative) value = -value;

    // The value's 15 significant digits, then the place of the decimal point
    // among them, so that rounding is judged on the decimal digits the value
    // shows (1.005 rounds up) rather than on its binary form.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", value);
    std::string digits;
    digits += buf[0];
    digits.append(buf + 2, 14);
    const int point = std::atoi(std::strchr(buf, 'e') + 1) + 1;
    std::string whole, frac;
    if (point <= 0) {
        frac = std::string(static_cast<size_t>(-point), '0') + digits;
    } else if (point >= static_cast<int>(digits.size())) {
        whole = digits + std::string(static_cast<size_t>(point) - digits.size(), '0');
    } else {
        whole = digits.substr(0, static_cast<size_t>(point));
        frac = digits.substr(static_cast<size_t>(point));
    }
    const bool roundUp = decimals < frac.size() && frac[decimals] >= '5';
    frac.resize(decimals, '0');
    if (roundUp) {
        bool carry = true;
        for (size_t k = frac.size(); carry && k-- > 0;) {
            if (frac[k] == '9') {
                frac[k] = '0';
            } else {
                ++frac[k];
                carry = false;
            }
        }
        for (size_t k = whole.size(); carry && k-- > 0;) {
            if (whole[k] == '9') {
                whole[k] = '0';
            } else {
                ++whole[k];
                carry = false;
            }
        }
        if (carry) whole.insert(whole.begin(), '1');
    }
    whole.erase(0, whole.find_first_not_of('0') == std::string::npos ? whole.size() : whole.find_first_not_of('0'));

    std::string out = whole;
    switch (pattern) {
        case NumberPattern::Whole: break;
        case NumberPattern::OneOrNone:
            out += '.';
            if (frac != "0") out += frac;
            break;
        case NumberPattern::One:
            out += '.';
            out += frac;
            break;
        case NumberPattern::UpToTwo:
            while (!frac.empty() && frac.back() == '0') frac.pop_back();
            out += '.';
            out += frac;
            break;
    }
    const bool zero = whole.empty() && frac.find_first_not_of('0') == std::string::npos;
    return negative && !zero ? "-" + out : out;
}

std::string percentText(int32_t count, int32_t whole) {
    const double value = whole == 0 ? 0 : static_cast<double>(static_cast<int64_t>(count) * 100) / whole;
    std::string text = patternText(value, NumberPattern::One);
    // A value below one has its zero before the point ("0.5", "-0.5").
    const size_t digits = !text.empty() && text.front() == '-' ? 1 : 0;
    if (digits < text.size() && text[digits] == '.') return text.substr(0, digits) + '0' + text.substr(digits);
    return text;
}

std::string bareSurname(const std::string& name) { return std::string(bareSurnameView(name)); }

std::string_view bareSurnameView(std::string_view name) {
    const std::string_view text = trimBlanks(name);
    const std::string_view part = splitName(text).surname;
    if (part.empty()) return {};
    // The part starts with its slash; only a last character beyond ASCII is
    // cut by the name's character mode, so most names need not be checked.
    const bool asciiLast = static_cast<unsigned char>(part.back()) < 0x80;
    return trimBlanks(withoutFirstAndLast(part, asciiLast ? CharMode::Bytes : charModeOf(text)));
}

GivenNameParts givenNameParts(std::string_view name) {
    GivenNameParts g;
    const std::string_view text = trimBlanks(name);
    if (text.empty()) return g;
    g.unnamed = false;
    const std::string_view given = text.substr(0, std::min(text.find('/'), text.size()));
    const size_t p = std::min(given.find(' '), given.size());
    g.first = given.substr(0, p);
    // The second name counts only when a blank ends it.
    if (p + 1 <= given.size()) {
        const size_t p2 = given.find(' ', p + 1);
        if (p2 != std::string_view::npos) g.second = given.substr(p + 1, p2 - p - 1);
    }
    return g;
}

std::vector<const NameTallyEntry*> frequencyOrder(const NameTally& tally) {
    const int32_t n = tally.count();
    // Descending by count: the larger count is the smaller key (counts are
    // positive, so they negate safely).
    std::vector<int32_t> keys, ids;
    for (int32_t k = 1; k <= n; ++k) {
        keys.push_back(-std::max(tally[k].count, -INT32_MAX));
        ids.push_back(k);
    }
    exchangeSort(keys, ids);
    std::vector<const NameTallyEntry*> order;
    order.reserve(ids.size());
    for (int32_t id : ids) order.push_back(&tally[id]);
    return order;
}

void appendNameList(std::string& text, const NameTally& tally, const std::string& lineBreak) {
    for (const NameTallyEntry& e : tally) {
        text += e.name;
        text += ", ";
    }
    text += lineBreak;
}

void appendFrequencyLines(std::string& text, const NameTally& tally, const std::string& lineBreak) {
    for (const NameTallyEntry* e : frequencyOrder(tally)) {
        text += e->name;
        text += " (";
        text += std::to_string(e->count);
        text += ")";
        text += lineBreak;
    }
}

void namesCount(const std::string& kind, Tovel1& state, MessageSink& sink) {
    RecordStore& store = state.store;
    // The surnames are counted in any file; the given names only up to the
    // limit, beyond which their report has no names.
    if (kind != "Surnames" && store.IndividualCount > kNamesCountLimit) {
        sink.message(kTooManyIndividuals);
        return;
    }
    store.surnameTally.clear();
    store.firstNameTally.clear();
    store.secondNameTally.clear();
    if (kind == "Surnames")
        countSurnames(state);
    else if (kind == "GivenNames")
        countGivenNames(state);
}

}  // namespace tovel
