// SPDX-License-Identifier: GPL-3.0-or-later
#include "webpage/DescendantsPage.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "dates/Ages.h"
#include "files/FileWrite.h"
#include "lineage/DescendentCounts.h"
#include "lineage/Partners.h"
#include "records/TextDecoding.h"

namespace tovel {

namespace {

// Also part of the text that take() searches for, so the head line and that search must go on
// using the same constant.
const char* const kLineEnd = "\r\n";

// k counts from 1, up to spouseFamiliesInUse(); the range is the caller's to keep, as nothing is
// checked here.
const FamilyRecord& spouseFamily(const RecordStore& store, const IndividualRecord& r, int32_t k) {
    return store.fam(r.spouseFamilyIndexes[static_cast<size_t>(k)]);
}

// Collects the page. Markup and numbers go in as they are; every text taken
// from the records passes through text(), the one place where stored bytes
// become page text. A page with any text beyond ASCII is written as UTF-8
// (texts of other character sets converted as the windows show them) and
// says so in its head, so browsers show the names right; a page of plain
// ASCII is left exactly as it always was.
class PageWriter {
public:
    explicit PageWriter(std::string characterSet) : characterSet_(std::move(characterSet)) {}

    void markup(std::string_view s) { out_ += s; }
    void number(int32_t n) { out_ += std::to_string(n); }
    void endLine() { out_ += kLineEnd; }
    void line(std::string_view s) {
        markup(s);
        endLine();
    }

    // A name must not be able to change the page's markup.
    void text(std::string_view stored) {
        const bool ascii =
            std::all_of(stored.begin(), stored.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        if (ascii) return escaped(stored);
        beyondAscii_ = true;
        escaped(displayUtf8(stored, characterSet_));
    }

    // Call once, after everything is written: the buffer is moved out. Whether the page needs its
    // character set declared is known only now, so the meta line is inserted afterwards, directly
    // behind the head line that build() wrote.
    std::string take() {
        if (beyondAscii_) {
            const std::string head = std::string("<head>") + kLineEnd;
            if (size_t at = out_.find(head); at != std::string::npos)
                out_.insert(at + head.size(), std::string("<meta charset=utf-8>") + kLineEnd);
        }
        return std::move(out_);
    }

private:
    void escaped(std::string_view shown) {
        for (char c : shown) {
            switch (c) {
                case '&': out_ += "&amp;"; break;
                case '<': out_ += "&lt;"; break;
                case '>': out_ += "&gt;"; break;
                default: out_ += c;
            }
        }
    }

    std::string characterSet_;
    std::string out_;
    bool beyondAscii_ = false;
};

class PageBuilder {
public:
    PageBuilder(const RecordStore& store, const DescendantList& list, const DateParts& today, MessageSink& sink)
        : store_(store), list_(list), today_(today), sink_(sink), w_(store.CharacterSet) {
        int32_t highest = 0;
        for (const DescendantEntry& e : list_) highest = std::max(highest, e.person);
        numberOf_.assign(static_cast<size_t>(highest) + 1, 0);
        for (int32_t n = 1; n <= list_.count(); ++n) numberOf_[static_cast<size_t>(list_[n].person)] = n;
    }

    std::string build(int32_t root) {
        w_.line("<html>");
        w_.line("<head>");
        w_.line("</head>");
        w_.line("<body topmargin= 40  leftmargin= 40  marginheight= 3  marginwidth= 40 >");
        w_.line("<font size=3>");
        w_.markup("<div align=center><h1><font face=arial><b>Descendants of ");
        w_.text(store_.ind(root).name);
        w_.line("</b></font></h1></div>");

        int32_t heading = 1;
        for (int32_t n = 1; n <= list_.count(); ++n) {
            const DescendantEntry& e = list_[n];
            if (e.generation != heading) {
                heading = e.generation;
                w_.markup("<hr><h2><b><div align=center><FONT FACE= ARIAL> ");
                w_.markup(generationOrdinal(heading));
                w_.line(" Generation</font></div></b></h2><p>");
            }
            if (store_.ind(e.person).spouseFamiliesInUse() >= 1) personLine(n, e.person);
            if (e.children > 0) childrenLine(n, e.person);
        }

        w_.line("</font></body>");
        w_.line("</html>");
        return w_.take();
    }

private:
    std::string lifeSpan(int32_t person) const { return lifeSpanText(store_, person, today_); }

    void nameAndSpan(int32_t person) {
        w_.text(store_.ind(person).name);
        w_.markup("&nbsp;&nbsp;<font size=2>");
        w_.text(lifeSpan(person));
        w_.markup("</font>");
    }

    void personLine(int32_t n, int32_t person) {
        const IndividualRecord& p = store_.ind(person);
        w_.number(n);
        w_.markup(". <b>");
        w_.text(p.name);
        w_.markup("</b>");
        std::string span = lifeSpan(person);
        if (!span.empty()) {
            w_.markup("&nbsp;&nbsp;<font size=2>");
            w_.text(span);
            w_.markup("</font>");
        }
        w_.markup("&nbsp;&nbsp;marr. ");
        const int32_t families = p.spouseFamiliesInUse();
        // The first marriage is numbered only when there are others: one family gives "marr. A",
        // two give "marr. (1) A (2) B".
        if (families > 1) w_.markup("(1) ");
        nameAndSpan(otherPartner(store_, spouseFamily(store_, p, 1), person));
        for (int32_t k = 2; k <= families; ++k) {
            w_.markup("&nbsp;&nbsp;(");
            w_.number(k);
            w_.markup(") ");
            nameAndSpan(otherPartner(store_, spouseFamily(store_, p, k), person));
        }
        w_.line("<p>");
    }

    // The child's number on the page: its entry, which lies after the
    // parent's unless the list met the child first through another line of
    // descent (cousins who married, an uncle and his niece), or 0 when the
    // list never reached the child (cut at its capacity).
    int32_t childNumber(int32_t child) const {
        size_t c = static_cast<size_t>(child);
        return c < numberOf_.size() ? numberOf_[c] : 0;
    }

    void childrenLine(int32_t n, int32_t person) {
        const IndividualRecord& p = store_.ind(person);
        const int32_t families = p.spouseFamiliesInUse();
        w_.markup("<ul>");
        int32_t j = 0;
        for (int32_t f = 1; f <= families; ++f) {
            const FamilyRecord& fam = spouseFamily(store_, p, f);
            const int32_t children = fam.childrenInUse();
            if (children == 0) continue;
            if (families > 1) {
                w_.markup("<i>Children (");
                w_.number(f);
                w_.markup("):</i><br>");
            } else {
                w_.markup("<i>Children:</i><br>");
            }
            for (int32_t c = 1; c <= children; ++c) {
                ++j;
                const int32_t child = fam.childIndexes[static_cast<size_t>(c)];
                int32_t m = childNumber(child);
                if (m == 0) {
                    sink_.message("Strange. Could not find person in rec(0 array");
                    m = list_.count() + 1;
                }
                if (list_[m].children > 0) w_.markup("+ ");
                w_.markup("&nbsp;&nbsp;&nbsp;");
                // A second line of descent to a child already listed above
                // points back to the one entry the child has.
                if (m <= n) w_.markup("see ");
                w_.number(m);
                w_.markup(". ");
                w_.markup(romanNumeral(j));
                w_.markup("  ");
                w_.text(store_.ind(child).name);
                w_.markup("  <font size=2>");
                std::string span = lifeSpan(child);
                if (!span.empty()) {
                    w_.markup("&nbsp;&nbsp;");
                    w_.text(span);
                }
                w_.markup("</font><br>");
            }
        }
        // Only a person with children gets here, so at least one was listed.
        w_.markup("</ul>");
        w_.line("<p>");
    }

    const RecordStore& store_;
    const DescendantList& list_;
    const DateParts& today_;
    MessageSink& sink_;
    PageWriter w_;
    std::vector<int32_t> numberOf_;  // RecordIndex -> number on the page, 0 when absent
};

}  // namespace

namespace {

// The same list for a file read whole, which may hold any number of
// descendants: each person is expanded only where first met. The entries a
// repeat would add are all repeats themselves, so the list is the one the
// walk below gives without its capacity, in time and memory linear in the
// descendants.
DescendantList buildWholeDescendantList(const RecordStore& store, int32_t person, int32_t generations) {
    DescendantList list;
    std::vector<bool> listed(static_cast<size_t>(std::max(store.individuals.filled(), 0)) + 1, false);
    auto add = [&](int32_t who, int32_t generation) {
        if (who < 0 || static_cast<size_t>(who) >= listed.size()) who = 0;
        if (listed[static_cast<size_t>(who)]) return;
        listed[static_cast<size_t>(who)] = true;
        list.append(DescendantEntry{who, getChildCount(store, who), generation});
    };
    add(person, 1);
    for (int32_t i = 1; i <= list.count(); ++i) {
        const DescendantEntry e = list[i];
        if (e.generation > generations) break;
        const IndividualRecord& r = store.ind(e.person);
        for (int32_t k = 1; k <= r.spouseFamiliesInUse(); ++k) {
            const FamilyRecord& f = spouseFamily(store, r, k);
            for (int32_t c = 1; c <= f.childrenInUse(); ++c)
                add(f.childIndexes[static_cast<size_t>(c)], e.generation + 1);
        }
    }
    return list;
}

}  // namespace

DescendantList buildDescendantList(const RecordStore& store, int32_t person, int32_t generations) {
    if (store.wholeFile) return buildWholeDescendantList(store, person, generations);
    // Every person may stand in the list several times until duplicates go.
    std::vector<DescendantEntry> all{DescendantEntry{}, DescendantEntry{person, 0, 1}};
    bool full = false;
    // The list grows generation by generation, so its entries stay in
    // generation order and the first entry deeper than asked ends the walk.
    for (size_t i = 1; i < all.size() && !full; ++i) {
        const DescendantEntry e = all[i];
        if (e.generation > generations) break;
        const IndividualRecord& r = store.ind(e.person);
        for (int32_t k = 1; k <= r.spouseFamiliesInUse() && !full; ++k) {
            const FamilyRecord& f = spouseFamily(store, r, k);
            for (int32_t c = 1; c <= f.childrenInUse(); ++c) {
                if (static_cast<int32_t>(all.size()) - 1 >= kDescendantListCapacity) {
                    full = true;
                    break;
                }
                all.push_back(DescendantEntry{f.childIndexes[static_cast<size_t>(c)], 0, e.generation + 1});
            }
        }
    }

    int32_t highest = 0;
    for (size_t i = 1; i < all.size(); ++i) highest = std::max(highest, all[i].person);
    std::vector<bool> listed(static_cast<size_t>(highest) + 1, false);
    DescendantList list;
    for (size_t i = 1; i < all.size(); ++i) {
        DescendantEntry e = all[i];
        if (e.person < 0) e.person = 0;
        if (listed[static_cast<size_t>(e.person)]) continue;
        listed[static_cast<size_t>(e.person)] = true;
        e.children = getChildCount(store, e.person);
        list.append(e);
    }
    return list;
}

std::string generationOrdinal(int32_t generation) {
    static const std::string letters = "stndrd";
    std::string n = std::to_string(generation);
    // Each ending takes two letters: generation 2 starts at offset 2 and gives "2nd".
    if (generation >= 1 && generation < 4) return n + letters.substr(static_cast<size_t>(generation - 1) * 2, 2);
    return n + "th";
}

std::string romanNumeral(int32_t ordinal) {
    static const std::string table = "i   ii  iii iv  v   vi  vii viiiix  x   xi  xii xiiixiv xv  xvi xvii";
    // Outside 1 to 17 the numeral is empty, so an eighteenth child is printed with a number alone.
    if (ordinal < 1 || ordinal > 17) return {};
    // Cells are four characters wide and padded with spaces: 9 starts at offset 32, reads "ix  "
    // and is trimmed to "ix". An added numeral must keep that width.
    std::string cell = table.substr(static_cast<size_t>(ordinal - 1) * 4, 4);
    cell.erase(std::remove(cell.begin(), cell.end(), ' '), cell.end());
    return cell;
}

std::optional<std::string> descendantsPage(RecordStore& store, int32_t person, const DateParts& today,
                                           MessageSink& sink) {
    const int32_t generations = getMaxGeneration(store, person);
    // Checked before the list is built, so a refused page costs no walk; the caller gets nullopt
    // after the message.
    if (generations > kMaxPageGenerations) {
        sink.message("Too many generations. Cannot generate.");
        return std::nullopt;
    }
    DescendantList list = buildDescendantList(store, person, generations);
    return PageBuilder(store, list, today, sink).build(person);
}

// NotMade means the page was refused and the path was not touched; NotWritten means the page was
// built but saving it failed. In both cases the sink has already had a message, so the caller need
// not report it again.
PageOutcome createDescendantsPage(RecordStore& store, int32_t person, const DateParts& today, MessageSink& sink,
                                  const std::string& path) {
    std::optional<std::string> page = descendantsPage(store, person, today, sink);
    if (!page) return PageOutcome::NotMade;
    std::string error = writeFileAtomically(path, *page);
    if (error.empty()) return PageOutcome::Written;
    sink.message("Could not write " + path + ": " + error);
    return PageOutcome::NotWritten;
}

std::string pageWrittenQuestion(const std::string& path) {
    return "The page is written to " + path + ".\n\nOpen it in your web browser?";
}

}  // namespace tovel
