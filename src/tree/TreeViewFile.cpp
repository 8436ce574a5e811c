// SPDX-License-Identifier: GPL-3.0-or-later
#include "tree/TreeViewFile.h"

#include "files/FileRead.h"
#include "files/FileWrite.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <system_error>
#include <vector>

namespace tovel {

namespace {

constexpr const char* kEnd = "\r\n";
// A view of full tables is well under a megabyte; anything this large is
// not one, and is not read into memory.
constexpr size_t kMaxViewFileSize = 64 * 1024 * 1024;

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char ch : text) {
        if (ch == '"') out += '"';
        out += ch;
    }
    out += '"';
    return out;
}

void appendNumbers(std::string& out, std::initializer_list<int32_t> values) {
    bool first = true;
    for (int32_t v : values) {
        if (!first) out += ',';
        out += std::to_string(v);
        first = false;
    }
}

// One value of the file, as the classic comma-separated reading gives it.
struct Value {
    std::string text;
    bool quoted = false;
    bool malformed = false;  // text after a closing quote before the separator
};

// Values are separated by commas and line ends; blanks around unquoted
// values are not part of them. A quoted value runs to the quote that is not
// doubled, line ends included.
class ValueReader {
public:
    explicit ValueReader(const std::string& text) : s_(text) {}

    std::optional<Value> next() {
        while (pos_ < s_.size() && isSpaceOrLineEnd(s_[pos_])) ++pos_;
        if (pos_ >= s_.size()) return std::nullopt;
        Value v;
        if (s_[pos_] == '"') {
            v.quoted = true;
            ++pos_;
            for (;;) {
                if (pos_ >= s_.size()) {
                    v.malformed = true;  // the closing quote is missing
                    return v;
                }
                const char ch = s_[pos_++];
                if (ch != '"') {
                    v.text += ch;
                } else if (pos_ < s_.size() && s_[pos_] == '"') {
                    v.text += '"';
                    ++pos_;
                } else {
                    break;
                }
            }
            while (pos_ < s_.size() && isBlank(s_[pos_])) ++pos_;
            if (pos_ < s_.size() && !isSeparator(s_[pos_])) {
                v.malformed = true;
                while (pos_ < s_.size() && !isSeparator(s_[pos_])) ++pos_;
            }
        } else {
            const size_t start = pos_;
            while (pos_ < s_.size() && !isSeparator(s_[pos_])) ++pos_;
            size_t end = pos_;
            while (end > start && isBlank(s_[end - 1])) --end;
            v.text = s_.substr(start, end - start);
        }
        if (pos_ < s_.size() && s_[pos_] == ',') ++pos_;
        return v;
    }

private:
    static bool isBlank(char c) { return c == ' ' || c == '\t'; }
    static bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
    static bool isSpaceOrLineEnd(char c) { return isBlank(c) || isLineEnd(c); }
    static bool isSeparator(char c) { return c == ',' || isLineEnd(c); }

    const std::string& s_;
    size_t pos_ = 0;
};

// Reads the view's values in their order; the first failure sticks.
class ViewParser {
public:
    explicit ViewParser(const std::string& text) : r_(text) {}

    bool ok() const { return ok_; }

    bool findMarker() {
        while (std::optional<Value> v = r_.next())
            if (!v->malformed && v->text == "TREEVIEW") return true;
        ok_ = false;
        return false;
    }

    std::string text() {
        std::optional<Value> v = value();
        return v ? v->text : std::string();
    }

    // A whole number from lo to hi written as this program writes numbers.
    int32_t number(int64_t lo = INT32_MIN, int64_t hi = INT32_MAX) {
        std::optional<Value> v = value();
        if (!v) return 0;
        const std::string& s = v->text;
        int64_t n = 0;
        const char* first = s.data();
        const char* last = s.data() + s.size();
        const auto [ptr, ec] = std::from_chars(first, last, n);
        const bool digitsOnly =
            !s.empty() && s[0] != '+' &&
            std::all_of(s.begin() + (s[0] == '-'), s.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (v->quoted || !digitsOnly || ec != std::errc() || ptr != last || n < lo || n > hi) {
            ok_ = false;
            return 0;
        }
        return static_cast<int32_t>(n);
    }

    void anyValue() { value(); }

private:
    std::optional<Value> value() {
        if (!ok_) return std::nullopt;
        std::optional<Value> v = r_.next();
        if (!v || v->malformed) {
            ok_ = false;
            return std::nullopt;
        }
        return v;
    }

    ValueReader r_;
    bool ok_ = true;
};

}  // namespace

std::string treeViewText(const TreeState& t, const std::string& gedcomPath) {
    const int32_t persons = std::clamp(t.treePersonCount, 0, TreeState::kMaxPersonNodes);
    const int32_t families = std::clamp(t.treeFamilyCount, 0, TreeState::kMaxFamilyNodes);
    std::string out = quoted("TREEVIEW") + kEnd + quoted(gedcomPath) + kEnd;
    appendNumbers(out, {persons, families});
    out += kEnd;
    for (int32_t p = 1; p <= persons; ++p) {
        const PersonNode& n = t.person(p);
        out += std::to_string(n.individual) + ',' + quoted(n.label) + ',';
        appendNumbers(out, {n.childOrdinal, n.spouseFamilyOrdinal, n.left, n.width, n.top, n.height});
        out += kEnd;
    }
    for (int32_t f = 1; f <= families; ++f) {
        const FamilyNode& n = t.family(f);
        appendNumbers(out, {n.family, n.head, n.indStart, n.continuingChild, n.rowLeft, n.rowWidth, n.lineTop,
                            n.continuingChild});
        out += kEnd;
    }
    out += quoted("ENDTREEVIEW") + kEnd;
    return out;
}

bool treeSaveToFile(const TreeState& t, const Tovel1& s, const std::string& path, MessageSink& sink) {
    if (writeFileAtomically(path, treeViewText(t, s.store.CurrentFilePath)).empty()) return true;
    sink.message(kViewNotSaved);
    return false;
}

bool treeViewFromText(TreeState& t, const Tovel1& s, const std::string& text) {
    ViewParser in(text);
    if (!in.findMarker()) return false;
    in.anyValue();  // the GEDCOM file the view was saved from
    const int32_t persons = in.number(1, TreeState::kMaxPersonNodes);
    const int32_t families = in.number(0, TreeState::kMaxFamilyNodes);
    if (!in.ok()) return false;

    constexpr int32_t maxChild = FamilyRecord::kMaxChildren;
    std::vector<PersonNode> ps(static_cast<size_t>(persons) + 1);
    for (int32_t p = 1; p <= persons && in.ok(); ++p) {
        PersonNode& n = ps[static_cast<size_t>(p)];
        n.individual = in.number();
        n.label = in.text();
        // Longer than any name the tree draws: a label of megabytes would
        // be measured and drawn again at every repaint.
        if (n.label.size() > kMaxViewLabelBytes) return false;
        n.childOrdinal = in.number(0, maxChild);
        n.spouseFamilyOrdinal = in.number(0, IndividualRecord::kMaxSpouseFamilies);
        n.left = in.number();
        n.width = in.number();
        n.top = in.number();
        n.height = in.number();
    }
    std::vector<FamilyNode> fs(static_cast<size_t>(families) + 1);
    for (int32_t f = 1; f <= families && in.ok(); ++f) {
        FamilyNode& n = fs[static_cast<size_t>(f)];
        n.family = in.number();
        n.head = in.number(0, TreeState::kMaxPersonNodes);
        n.indStart = in.number(0, TreeState::kMaxPersonNodes);
        n.continuingChild = in.number(0, maxChild);
        n.rowLeft = in.number();
        n.rowWidth = in.number();
        n.lineTop = in.number();
        n.continuingChild = in.number(0, maxChild);
    }
    in.anyValue();  // the end marker
    if (!in.ok()) return false;

    t.treePersonCount = persons;
    t.treeFamilyCount = families;
    for (int32_t p = 1; p <= persons; ++p) t.persons[p] = std::move(ps[static_cast<size_t>(p)]);
    for (int32_t f = 1; f <= families; ++f) {
        FamilyNode& n = fs[static_cast<size_t>(f)];
        // Not in the file, and read by the layout and the commands.
        n.childCount = std::clamp(s.store.fam(n.family).childCount, 0, maxChild);
        n.bandHeight = t.generationGap;
        t.families[f] = n;
    }
    return true;
}

// The view belongs to the GEDCOM file it was saved from: the entries are
// record numbers of that file, the labels its names.

std::optional<std::string> treeViewSavedFrom(const std::string& text) {
    ViewParser in(text);
    if (!in.findMarker()) return std::nullopt;
    std::string path = in.text();
    if (!in.ok()) return std::nullopt;
    return path;
}

bool sameGedcomFile(const std::string& a, const std::string& b) {
    if (a == b) return true;
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

std::string viewOfAnotherFile(const std::string& savedFrom) {
    return "The saved view in temp.gds was saved from " + savedFrom + ", not from the open file, and is not shown.";
}

bool treeReadFromFile(TreeState& t, const Tovel1& s, const std::string& path, MessageSink& sink) {
    // A link to a device or a FIFO in place of the file would never end, or
    // never begin: anything but a regular file is no view.
    const FileContents file = readRegularFile(path, kMaxViewFileSize);
    if (file.status == OpenStatus::Missing || file.status == OpenStatus::Failed) {
        sink.message(kViewNotFound);
        return false;
    }
    if (file.status == OpenStatus::Opened && !file.tooLarge && !file.readFailed) {
        if (const std::optional<std::string> from = treeViewSavedFrom(file.bytes);
            from && !sameGedcomFile(*from, s.store.CurrentFilePath)) {
            sink.message(viewOfAnotherFile(*from));
            return false;
        }
    }
    if (file.status != OpenStatus::Opened || file.tooLarge || file.readFailed || !treeViewFromText(t, s, file.bytes)) {
        sink.message(kViewDamaged);
        return false;
    }
    return true;
}

}  // namespace tovel
