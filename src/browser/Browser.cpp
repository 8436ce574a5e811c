// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/Browser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <map>
#include <numeric>
#include <string_view>
#include <thread>
#include <utility>

#include "browser/FileIndex.h"
#include "browser/PageFacts.h"
#include "browser/TextSort.h"
#include "dates/Ages.h"
#include "dates/Dates.h"
#include "dates/NameDisplay.h"
#include "find/Matching.h"
#include "records/Collation.h"
#include "records/InParts.h"
#include "records/RecordLines.h"
#include "records/TextDecoding.h"
#include "records/TextValue.h"
#include "records/Tr.h"

namespace tovel {

namespace {

// Turns the loaded records into the rows of one grid, a summary list or the page of a single
// record, and answers clicks, buttons and keys. A request passes through receive, which notes the
// view and record in shared state, and then through a loader, which brackets its work with
// beginLoad and endLoad. A page stores its rows, while a list stores a count and makes its cells
// on demand from entry numbers. Sorting and filtering rearrange those numbers in arrangeRows. Back
// and Forward replay requests kept in two histories.
std::string joinDateAndPlace(std::string_view date, std::string_view place) {
    std::string joined;
    joined.reserve(date.size() + 2 + place.size());
    return joined.append(date).append("  ").append(place);
}

// The bit of a column in a list's set of columns.
constexpr uint32_t bit(GridColumn c) { return 1u << static_cast<unsigned>(c); }

// The columns every view has.
constexpr uint32_t kBaseColumns = bit(GridColumn::Label) | bit(GridColumn::Text) | bit(GridColumn::Link);
constexpr uint32_t kEventColumns = bit(GridColumn::Name) | bit(GridColumn::Date) | bit(GridColumn::Place);

// One summary list: its caption and column header, the records it counts
// (none for an index, which counts its own entries), what a click on a row
// does and the kind of page row i links to (the record i of that kind):
// from row 1 on, or from the header row on, which then links to the empty
// record 0. Its columns beyond the first three, and whether the window
// shows its text column (an event list shows its date and place apart).
struct ListKind {
    BrowserView view;
    const char* title;
    const char* header;
    int32_t RecordStore::*count;
    RowClick click;
    std::optional<RecordKind> links;
    int32_t firstLinkedRow;
    uint32_t columns;
    bool textShown;
};

// Looked up by view, so the order of the rows is free, but a list view without a row here is not
// loaded: gridLoad returns early. Titles that end in a blank, such as "Events at ", get the chosen
// place or surname appended. Repositories and media are absent because gridLoad handles them
// before the lookup.
constexpr ListKind kListKinds[] = {
    {BrowserView::AllIndividuals, TOVEL_TR("Tovel", "All individuals"), TOVEL_TR("Tovel", "Individual"),
     &RecordStore::IndividualCount, RowClick::Open, RecordKind::Individual, 1,
     bit(GridColumn::Born) | bit(GridColumn::Died), true},
    {BrowserView::AllFamilies, TOVEL_TR("Tovel", "All families"), TOVEL_TR("Tovel", "Family"),
     &RecordStore::FamilyCount, RowClick::Open, RecordKind::Family, 1, bit(GridColumn::Married), true},
    {BrowserView::AllSources, TOVEL_TR("Tovel", "All sources"), TOVEL_TR("Tovel", "Source"), &RecordStore::SourceCount,
     RowClick::Open, RecordKind::Source, 0, 0, true},
    {BrowserView::AllNotes, TOVEL_TR("Tovel", "All notes"), TOVEL_TR("Tovel", "Notes"), &RecordStore::NoteCount,
     RowClick::ListedNote, std::nullopt, 0, 0, true},
    {BrowserView::AllOccupations, TOVEL_TR("Tovel", "All occupations"), TOVEL_TR("Tovel", "Occupation"),
     &RecordStore::IndividualCount, RowClick::Open, RecordKind::Individual, 1, bit(GridColumn::Name), true},
    {BrowserView::AllBirths, TOVEL_TR("Tovel", "All births and places"), TOVEL_TR("Tovel", "Birth and place"),
     &RecordStore::IndividualCount, RowClick::Open, RecordKind::Individual, 1, kEventColumns, false},
    {BrowserView::AllDeaths, TOVEL_TR("Tovel", "All deaths and places"), TOVEL_TR("Tovel", "Deaths"),
     &RecordStore::IndividualCount, RowClick::Open, RecordKind::Individual, 1, kEventColumns, false},
    {BrowserView::AllMarriages, TOVEL_TR("Tovel", "All marriages and places"), TOVEL_TR("Tovel", "Marriage and place"),
     &RecordStore::FamilyCount, RowClick::Open, RecordKind::Family, 1, kEventColumns, false},
    {BrowserView::AllPlaces, TOVEL_TR("Tovel", "All places"), TOVEL_TR("Tovel", "Place"), nullptr, RowClick::Open,
     std::nullopt, 1, bit(GridColumn::Count), true},
    {BrowserView::AllSurnames, TOVEL_TR("Tovel", "All surnames"), TOVEL_TR("Tovel", "Surname"), nullptr, RowClick::Open,
     std::nullopt, 1, bit(GridColumn::Count), true},
    {BrowserView::AllEvents, TOVEL_TR("Tovel", "All events"), TOVEL_TR("Tovel", "Event"), nullptr, RowClick::Open,
     std::nullopt, 1, kEventColumns, true},
    {BrowserView::PlaceEvents, TOVEL_TR("Tovel", "Events at "), TOVEL_TR("Tovel", "Event"), nullptr, RowClick::Open,
     std::nullopt, 1, kEventColumns, true},
    {BrowserView::SurnamePeople, TOVEL_TR("Tovel", "Individuals named "), TOVEL_TR("Tovel", "Individual"), nullptr,
     RowClick::Open, RecordKind::Individual, 1, bit(GridColumn::Born) | bit(GridColumn::Died), true},
};

// Gives null for pages and for the repository and media lists, so callers test the result before
// using it.
const ListKind* findListKind(BrowserView view) {
    for (const auto& k : kListKinds)
        if (view == k.view) return &k;
    return nullptr;
}

// The kinds of event of the events index, in the order a person's are listed.
enum EventKind : int32_t { kBirthEvent, kOccupationEvent, kDeathEvent, kMarriageEvent };
// Indexed by EventKind, so the words must stand in the order of that enum.
constexpr const char* kEventWords[] = {"Birth", "Occupation", "Death", "Marriage"};

// The place of an event of the events index, without its blanks.
std::string_view eventPlace(const RecordStore& s, int32_t code) {
    // An event is one number, record * 4 + kind, which leaves room for exactly the four kinds 0 to
    // 3. Code 30 is record 7 with kind 2, the death of individual 7; code 31 is the marriage of
    // family 7.
    const int32_t record = code / 4;
    switch (code % 4) {
        case kBirthEvent: return trimBlanks(s.ind(record).birthPlace);
        case kDeathEvent: return trimBlanks(s.ind(record).deathPlace());
        case kMarriageEvent: return trimBlanks(s.fam(record).marriagePlace);
        // Occupations have no place. The empty text matches no entry of the place index, since
        // blank places are not entered there.
        default: return {};
    }
}

// The year a date text gives, or nothing.
std::string yearOf(const std::string& date) {
    const auto d = readDate(date);
    // A date can be readable and still have no year; year 0 stands for that and gives an empty
    // cell.
    return d && d->parts.year != 0 ? std::to_string(d->parts.year) : std::string();
}

// The text between a stored name's slashes, without its blanks.
std::string_view slashedSurname(std::string_view name) {
    // "John /Smith/ Jr" gives "Smith", and so does "John /Smith" with the closing slash missing. A
    // name without slashes, or with nothing between them, gives an empty text. The result is a
    // view into the given name and must not outlive it.
    const size_t a = name.find('/');
    if (a == std::string_view::npos) return {};
    const size_t b = name.find('/', a + 1);
    return trimBlanks(name.substr(a + 1, b == std::string_view::npos ? std::string_view::npos : b - a - 1));
}

// A number cell's value for its order; an empty or unreadable one after every number.
int64_t numberKey(const std::string& text) {
    const std::string_view t = trimBlanks(text);
    if (t.empty()) return INT64_MAX;
    bool negative = t.front() == '-';
    int64_t v = 0;
    // The bound stops the loop before v * 10 + 9 could overflow 64 bits; digits beyond it are not
    // read. A character other than a digit sends the whole cell behind the numbers, so "12a" sorts
    // with the empty cells.
    for (size_t i = negative ? 1 : 0; i < t.size() && v < INT64_MAX / 20; ++i) {
        if (t[i] < '0' || t[i] > '9') return INT64_MAX;
        v = v * 10 + (t[i] - '0');
    }
    return negative ? -v : v;
}

// A date cell's value for its order: year, month and day as one number, a
// missing month or day before the given ones; no date after every date.
int64_t dateKey(const std::string& text) {
    const auto d = readDate(text);
    if (!d) return INT64_MAX;
    // 1 JAN 1850 becomes 18500101, while 1850 alone becomes 18500000 and so comes before the dated
    // days of its year.
    return int64_t{d->parts.year} * 10000 + d->parts.month * 100 + d->parts.day;
}

// The history's entries: a page with its record, a list without one.
BrowserRequest pageEntry(BrowserView view, int32_t record) { return {view, record, std::nullopt}; }

// The last field, the opener, is empty in both forms of entry. Replaying one through receive
// therefore changes neither who opened the browser nor the loaded flag.
BrowserRequest listEntry(BrowserView view) { return {view, std::nullopt, std::nullopt}; }

// The link of a page row to the record of a kind, as the browser moves itself.
BrowserRequest pageLink(RecordKind kind, int32_t record) { return BrowserRequest::page(kind, record, std::nullopt); }

// A page row without a link.
PageRow textRow(std::string label, std::string text, RowClick click = RowClick::Nothing) {
    return {std::move(label), std::move(text), click, std::nullopt};
}

// The rows of the record's lines after a page's first rows; a row of a
// picture opens it among the page's pictures.
template <typename Append>
void appendFacts(std::vector<PageRow>& rows, const Browser::Names& names, const std::vector<PictureRef>& pictures,
                 Append append) {
    // The append callable writes neutral fact rows and gets a name formatter to do so; here they
    // become page rows with a click action. This keeps the code that reads record lines free of
    // the grid's click rules.
    std::vector<FactRow> facts;
    append(facts, [&names](std::string_view stored, int32_t flags) { return names(stored, flags); });
    for (FactRow& f : facts) {
        // A heading does nothing even if it carries a link, a linked fact opens its target, and
        // the remaining ones show their text.
        RowClick click = f.heading ? RowClick::Nothing : f.link ? RowClick::Open : RowClick::ShowText;
        int32_t picture = -1;
        if (!f.picture.empty() && !f.link) {
            // The picture number is a position in the page's picture list, so that list has to be
            // complete before the facts are appended and must not be reordered afterwards. A file
            // that is not in the list leaves the row as plain text with picture -1.
            const auto it = std::find_if(pictures.begin(), pictures.end(),
                                         [&](const PictureRef& p) { return p.file == f.picture; });
            if (it != pictures.end()) {
                click = RowClick::Picture;
                picture = static_cast<int32_t>(it - pictures.begin());
            }
        }
        rows.push_back({std::move(f.label), std::move(f.text), click, std::move(f.link), picture});
    }
}

// Whether the lines point at a media record, whose files only the file index knows.
bool pointsAtMedia(const std::vector<GedcomLine>& lines) {
    return std::any_of(lines.begin(), lines.end(),
                       [](const GedcomLine& l) { return l.tag == "OBJE" && !l.pointer.empty(); });
}

// The first note in file order with the number; 0 when there is none.
int32_t lookupNoteNumber(const RecordStore& s, RecordNumber number) {
    for (int32_t i = 1; i <= s.NoteCount; ++i)
        if (s.note(i).number == number) return i;
    return 0;
}

// A whole value of the form @X@: a pointer to a record.
bool isCrossReference(std::string_view text) {
    // "@N5@" passes. "@@" fails for its length, and "@A@B@" fails because its second @ is not the
    // last character.
    return text.size() >= 3 && text.front() == '@' && text.back() == '@' && text.find('@', 1) == text.size() - 1;
}

// An individual's note row. A pointer links to its note (none when the file
// lacks it); note text goes to the text viewer, whatever its length. A
// pointer names its note exactly; the digits-only rule below stays for notes
// whose cross-reference the pointer spells otherwise (@N05@, @N5@).
PageRow individualNoteRow(const RecordStore& s, const RecordText& note) {
    // The row starts as one to open, without a link. If the pointer leads to no note it stays that
    // way, and Grid1_Click then does nothing with it.
    PageRow row = textRow("Note ", note.str(), RowClick::Open);
    const std::string_view pointer = trimBlanks(note);
    int32_t index = isCrossReference(pointer) ? s.lookupNoteXref(pointer) : 0;
    if (index < 1) {
        // Reached when the exact cross-reference was not found or the text is no pointer at all. A
        // negative number marks ordinary note text, which goes to the viewer; otherwise the first
        // note with that number is taken.
        const RecordNumber number = notePointerNumber(note);
        if (number < 0) {
            row.click = RowClick::ViewerText;
            return row;
        }
        index = lookupNoteNumber(s, number);
    }
    if (index >= 1) row.link = pageLink(RecordKind::Note, index);
    return row;
}

}  // namespace

// Gives 0, the empty record, for a negative number and, unless the whole file is kept, for one
// beyond the kind's fixed capacity. The number is not compared with how many records are loaded.
int32_t pageRecord(RecordKind kind, int32_t n, bool wholeFile) {
    return n >= 0 && (wholeFile || n <= kindInfo(kind).capacity) ? n : 0;
}

std::string plainNumber(int32_t n) { return std::to_string(n); }

std::string prefixedNumber(char letter, RecordNumber n) {
    std::string text(1, letter);
    text += std::to_string(n);
    return text;
}

// Leaves a blank where a minus sign would stand: 7 gives " 7" and -1 gives "-1". Callers that join
// the result to a word rely on that blank.
std::string signPlaceNumber(int32_t n) {
    std::string text = n < 0 ? "" : " ";
    text += std::to_string(n);
    return text;
}

RecordNumber notePointerNumber(std::string_view note) {
    // Looks for the first pair of @ signs anywhere in the text, not just at its start. Fewer than
    // nine places may lie between the two signs' positions, which allows N and six more
    // characters: "@N123456@" is accepted and "@N1234567@" is not. The result -1 means there is no
    // such pointer.
    size_t p = note.find('@');
    if (p == std::string_view::npos) return -1;
    size_t q = note.find('@', p + 1);
    if (q == std::string_view::npos || q - p >= 9 || note[p + 1] != 'N') return -1;
    return digitsToNumber(note.substr(p + 1, q - p - 1));
}

int32_t browserHeight(int32_t gridTop, int32_t gridHeight) { return gridTop + 380 + gridHeight; }

// Without a window the browser talks to its own noWindow_, so window_ is not null and the calls
// through it need no test. This is how the command line and the tests can use the same class.
Browser::Browser(Tovel1& state, MessageSink& sink, BrowserWindow* window)
    : state_(state), sink_(sink), window_(window ? window : &noWindow_) {
    // This already calls arrowsChanged on the window, so a window that owns a browser must be able
    // to take that call while the browser is still being constructed.
    setArrows();
}

// Notes what to show but loads nothing; the caller has to follow with a load. A request without a
// record leaves the store's current record as it is, so a page view then shows the record that was
// current before.
void Browser::receive(const BrowserRequest& request) {
    if (request.record) {
        if (const auto kind = recordKindOf(request.view)) state_.store.*kindInfo(*kind).current = *request.record;
        if (request.view == BrowserView::Repository || request.view == BrowserView::Media)
            otherRecord_ = *request.record;
    }
    state_.BrowserRequest = request.view;
    // The number is a position in the place or surname index, not a record. A missing one becomes
    // 0, which chooses no entry and gives an empty list.
    if (request.view == BrowserView::PlaceEvents || request.view == BrowserView::SurnamePeople)
        listRecord_ = request.record.value_or(0);
    // A request with an opener comes from outside the browser and clears the loaded flag, so the
    // next Form_Activate loads it. Moves inside the browser have no opener and call a loader
    // themselves.
    if (request.opener) {
        state_.BrowserOpener = *request.opener;
        state_.BrowserLoaded = false;
    }
}

void Browser::Form_Activate() {
    if (state_.BrowserLoaded) return;
    // Set before the load, so that an activation arriving during the load returns at once and does
    // not start a second one.
    state_.BrowserLoaded = true;
    gridLoad();
}

void Browser::gridLoad() {
    const BrowserView view = state_.BrowserRequest;
    // The tests go from the special views to the table. recordKindOf may be dereferenced here
    // because isPageView has just confirmed a page of one of the record kinds.
    if (isPageView(view)) return loadPage(*recordKindOf(view));
    if (view == BrowserView::Repository || view == BrowserView::Media) return gridLoadOther();
    if (view == BrowserView::AllRepositories)
        return gridLoadAllSomething(TOVEL_TR("Tovel", "All repositories"), TOVEL_TR("Tovel", "Repository"),
                                    static_cast<int32_t>(fileIndex({false, {}}).repositories.size()));
    if (view == BrowserView::AllMedia)
        return gridLoadAllSomething(TOVEL_TR("Tovel", "All media"), TOVEL_TR("Tovel", "Media"),
                                    static_cast<int32_t>(fileIndex({false, {}}).media.size()));
    const ListKind* k = findListKind(view);
    if (!k) return;
    // Has to run before the title and the count are worked out, since both read the vectors it
    // fills.
    buildIndexes(view);
    std::string title = k->title;
    int32_t count = k->count ? state_.store.*k->count : 0;
    // Index numbers count from 1 and vector positions from 0. A number outside the index gives an
    // empty text, which leaves the title as "Events at " with nothing after it.
    const auto indexText = [this](const std::vector<IndexEntry>& index) {
        return listRecord_ >= 1 && listRecord_ <= static_cast<int32_t>(index.size())
                   ? index[static_cast<size_t>(listRecord_ - 1)].text
                   : std::string();
    };
    switch (view) {
        case BrowserView::AllPlaces: count = static_cast<int32_t>(places_.size()); break;
        case BrowserView::AllSurnames: count = static_cast<int32_t>(surnames_.size()); break;
        case BrowserView::AllEvents: count = static_cast<int32_t>(events_.size()); break;
        case BrowserView::PlaceEvents: title += indexText(places_); break;
        case BrowserView::SurnamePeople: title += indexText(surnames_); break;
        default: break;
    }
    // A list of one place or one surname counts its chosen entries; this replaces the 0 the
    // table's null count pointer gave.
    if (!baseAll_) count = static_cast<int32_t>(base_.size());
    gridLoadAllSomething(title, k->header, count);
}

// Clears the results of the list before and fills just what this view needs. The events of one
// place need both the places, to turn the number into a text, and the events. It runs for the
// plain record lists too, which need baseAll_ set back to true.
void Browser::buildIndexes(BrowserView view) {
    const RecordStore& s = state_.store;
    places_.clear();
    surnames_.clear();
    events_.clear();
    base_.clear();
    baseAll_ = true;
    const NameOrder order = nameOrder(state_.settings);
    // Each text once with its count, in the name order.
    const auto index = [order](std::map<std::string_view, int32_t>& counted, std::vector<IndexEntry>& into) {
        // The map hands over its texts in byte order. Each gets a sort key paired with its
        // position in the unsorted vector, and the stable sort keeps byte order where two keys are
        // equal. The entries are then moved out in the sorted order, so a place's number is its
        // position after this sort.
        std::vector<std::pair<std::string, size_t>> keyed;
        into.reserve(counted.size());
        for (const auto& [text, count] : counted) {
            keyed.emplace_back(nameOrderKey(text, order), into.size());
            into.push_back({std::string(text), count});
        }
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<IndexEntry> sorted;
        sorted.reserve(into.size());
        for (const auto& k : keyed) sorted.push_back(std::move(into[k.second]));
        into = std::move(sorted);
    };
    const bool places = view == BrowserView::AllPlaces || view == BrowserView::PlaceEvents;
    const bool events = view == BrowserView::AllEvents || view == BrowserView::PlaceEvents;
    const bool surnames = view == BrowserView::AllSurnames || view == BrowserView::SurnamePeople;
    if (places) {
        // The keys are views of the stored text; a text is copied once, when its entry is made,
        // however many records share it.
        std::map<std::string_view, int32_t> counted;
        // Trimming makes "Leeds" and "Leeds " one entry. Someone born and buried with the same
        // birth and death place adds two to its count, which is why that column counts events and
        // not people.
        const auto count = [&counted](std::string_view place) {
            place = trimBlanks(place);
            if (!place.empty()) ++counted[place];
        };
        for (int32_t i = 1; i <= s.IndividualCount; ++i) {
            count(s.ind(i).birthPlace);
            count(s.ind(i).deathPlace());
        }
        for (int32_t f = 1; f <= s.FamilyCount; ++f) count(s.fam(f).marriagePlace);
        index(counted, places_);
    }
    if (events) {
        // Packs record and kind into one number, which eventPlace, the cell makers and entryLink
        // take apart again. The value serves just to tell whether there is anything to list: a
        // birth with a date but no place is kept, because both texts are joined before the test.
        const auto add = [this](int32_t record, int32_t kind, std::string_view value) {
            if (!trimBlanks(value).empty()) events_.push_back(record * 4 + kind);
        };
        // The order made here is the list's own order: each person's birth, occupation and death
        // together, then the marriages by family.
        for (int32_t i = 1; i <= s.IndividualCount; ++i) {
            const IndividualRecord& r = s.ind(i);
            add(i, kBirthEvent, std::string(r.birthDate) + std::string(r.birthPlace));
            add(i, kOccupationEvent, r.occupation());
            add(i, kDeathEvent, std::string(r.deathDate) + std::string(r.deathPlace()));
        }
        for (int32_t f = 1; f <= s.FamilyCount; ++f) {
            const FamilyRecord& r = s.fam(f);
            add(f, kMarriageEvent, std::string(r.marriageDate) + std::string(r.marriagePlace));
        }
    }
    if (surnames) {
        // Surnames are compared exactly, so "Smith" and "SMITH" are two entries with counts of
        // their own. People without a surname between slashes are not counted.
        std::map<std::string_view, int32_t> counted;
        for (int32_t i = 1; i <= s.IndividualCount; ++i) {
            const std::string_view surname = slashedSurname(s.ind(i).name);
            if (!surname.empty()) ++counted[surname];
        }
        index(counted, surnames_);
    }
    // The pointer leads into the index vector. It stays good because nothing is added to that
    // vector after this point, and null means that no entry was chosen.
    const auto chosen = [this](const std::vector<IndexEntry>& from) -> const std::string* {
        return listRecord_ >= 1 && listRecord_ <= static_cast<int32_t>(from.size())
                   ? &from[static_cast<size_t>(listRecord_ - 1)].text
                   : nullptr;
    };
    if (view == BrowserView::PlaceEvents) {
        // Set even if nothing is found below. An empty base_ then means a list without entries and
        // is not taken for the whole list.
        baseAll_ = false;
        const std::string* place = chosen(places_);
        // base_ gets positions in events_, counted from 1, and not the packed codes; the cell
        // makers look the code up by that position.
        for (int32_t e = 1; place && e <= static_cast<int32_t>(events_.size()); ++e)
            if (eventPlace(s, events_[static_cast<size_t>(e - 1)]) == *place) base_.push_back(e);
    }
    if (view == BrowserView::SurnamePeople) {
        // Here base_ holds the numbers of individuals, so an entry can be used directly as the
        // record to show or open.
        baseAll_ = false;
        const std::string* surname = chosen(surnames_);
        for (int32_t i = 1; surname && i <= s.IndividualCount; ++i)
            if (slashedSurname(s.ind(i).name) == *surname) base_.push_back(i);
    }
}

std::string Browser::Names::operator()(std::string_view stored, int32_t flags) const {
    return nameDisplay(stored, flags, settings.SurnameStyle, settings.SurnamePosn, characterSet);
}

std::string Browser::name(std::string_view stored, int32_t flags) const {
    return Names{state_.settings, state_.store.CharacterSet}(stored, flags);
}

// Changes the view and perhaps the record without loading. With no record given, the store's
// current one stays chosen.
void Browser::moveTo(BrowserView view, std::optional<int32_t> record) { receive({view, record, std::nullopt}); }

void Browser::pushHistory(const BrowserRequest& entry) {
    // current_ is empty at the first load and while a history entry is being replayed, and then
    // nothing is added to the back history.
    if (current_) back_.push_back(*current_);
    setArrows();
    current_ = entry;
}

// Called first by each loader, while the window still has the old rows; endLoad reports the new
// ones once they are complete. It resets the sort and the filter, so a new list opens in its own
// order. The indexes and base_ must not be cleared here, because gridLoad has already built them
// for the list about to be shown.
void Browser::beginLoad(const BrowserRequest& entry) {
    window_->gridAboutToLoad();
    pushHistory(entry);
    // A page's load fills rows_; a list's sets its count again.
    rows_.clear();
    pictures_.clear();
    thumbnail_.reset();
    listView_ = BrowserView::None;
    listHeader_.clear();
    listCount_ = -1;
    rowsAll_ = true;
    shown_.clear();
    sorted_.clear();
    matches_.clear();
    sortColumn_ = 0;
    descending_ = false;
    filter_.clear();
    // The test for reusing a kept text order compares the column, the name settings and the number
    // of entries, but not the view. An order left over from another list of the same length would
    // pass it, so it has to go with each load.
    textOrder_ = TextOrder{};
}

void Browser::endLoad() { window_->gridLoaded(); }

void Browser::gridLoadAllSomething(const std::string& title, const std::string& header, int32_t count) {
    const BrowserView view = state_.BrowserRequest;
    const bool ofOne = view == BrowserView::PlaceEvents || view == BrowserView::SurnamePeople;
    // The lists of one place or one surname go into the history with their index number; without
    // it, going back could not tell which place was shown.
    beginLoad(ofOne ? pageEntry(view, listRecord_) : listEntry(view));
    caption_ = title;
    // The rows are made when asked for (row): a list of a million records
    // opens at once, and holds nothing per row.
    listView_ = view;
    listHeader_ = header;
    listCount_ = std::max(count, 0);
    // Needs listCount_ from the line before and the base_ that buildIndexes left. With no sort and
    // no filter set it merely marks the rows as complete.
    arrangeRows();
    endLoad();
}

int32_t Browser::rowCount() const {
    if (!showsList()) return static_cast<int32_t>(rows_.size());
    // A list has one row more than it has entries, for the header, so an empty list has one row. A
    // page holds its header among its stored rows.
    return 1 + (rowsAll_ ? listCount_ : static_cast<int32_t>(shown_.size()));
}

// Translates a row on screen into an entry number of the list, and gives 0 for the header, for a
// page and for a row out of range. If a filter leaves entries 4 and 9, row 2 gives 9. The cells,
// links and note texts of a list depend on this step once the rows are rearranged.
int32_t Browser::entryAt(int32_t r) const {
    if (!showsList() || r <= 0 || r >= rowCount()) return 0;
    return rowsAll_ ? r : shown_[static_cast<size_t>(r - 1)];
}

// Tells whether the present rows can have text in the column, shown or not. A page has the base
// columns alone, and so do the repository and media lists, which have no row in the table.
bool Browser::usesColumn(int32_t c) const {
    if (c < 0 || c >= kGridColumnCount) return false;
    const uint32_t b = bit(kGridColumns[static_cast<size_t>(c)].column);
    if (b & kBaseColumns) return true;
    if (!showsList()) return false;
    const ListKind* k = findListKind(listView_);
    return k && (k->columns & b);
}

// Narrower than usesColumn: a column can be in use and still be kept from the window. The filter
// searches the columns this accepts, so a change here also changes what a filter finds.
bool Browser::showsColumn(int32_t c) const {
    if (!usesColumn(c) || kGridColumns[static_cast<size_t>(c)].place == ColumnPlace::Hidden) return false;
    if (!showsList() || kGridColumns[static_cast<size_t>(c)].column != GridColumn::Text) return true;
    // The lists of records the load passes by show their titles as their text.
    if (isOtherRecordView(listView_)) return true;
    const ListKind* k = findListKind(listView_);
    return k && k->textShown;
}

// Joins three things: sorted_ gives an order of positions, matches_ tells by position what the
// filter lets through, and base_ turns a position into an entry. With base_ 4, 9, 12, sorted_ 2,
// 0, 1 and matches_ 1, 0, 1 the rows become 12 and 4.
void Browser::arrangeRows() {
    // A complete list in its own order needs no number per row, since row and entry are then the
    // same.
    if (baseAll_ && sorted_.empty() && matches_.empty()) {
        rowsAll_ = true;
        shown_.clear();
        return;
    }
    rowsAll_ = false;
    shown_.clear();
    const auto n = static_cast<size_t>(listCount_);
    for (size_t q = 0; q < n; ++q) {
        const size_t p = sorted_.empty() ? q : static_cast<size_t>(sorted_[q]);
        if (!matches_.empty() && !matches_[p]) continue;
        shown_.push_back(baseAll_ ? static_cast<int32_t>(p + 1) : base_[p]);
    }
}

void Browser::sortByColumn(int32_t c) {
    if (!showsList() || !usesColumn(c)) return;
    // Asking for the same column again turns the order round; another column starts ascending. A
    // new list counts as sorted ascending by column 0, so the first request for that column gives
    // descending order.
    descending_ = c == sortColumn_ ? !descending_ : false;
    sortColumn_ = c;
    const auto n = static_cast<size_t>(listCount_);
    // Announced directly and not through beginLoad, which would add a history entry and drop the
    // filter.
    window_->gridAboutToLoad();
    // Ascending by number means the list's own order, so forgetting the sort is enough.
    if (kGridColumns[static_cast<size_t>(c)].column == GridColumn::Label && !descending_) {
        sorted_.clear();
    } else {
        const auto entryOf = [this](size_t p) { return baseAll_ ? static_cast<int32_t>(p + 1) : base_[p]; };
        const GridColumn column = kGridColumns[static_cast<size_t>(c)].column;
        // Holds positions in the list, from 0, not entry numbers. arrangeRows later turns them
        // into entries, which keeps a sort valid when the filter changes.
        std::vector<int32_t> order(n);
        std::iota(order.begin(), order.end(), 0);
        // Keys made side by side, a part of the list each; the sort keeps
        // the list's own order among equal keys, either way round.
        const bool down = descending_;
        // Each part sorted on a thread of its own, then the parts merged
        // pairwise in order, which keeps the sort stable.
        const auto sortBy = [&](const auto& keys) {
            const auto less = [&](int32_t a, int32_t b) {
                const auto& x = keys[static_cast<size_t>(a)];
                const auto& y = keys[static_cast<size_t>(b)];
                // Descending swaps the operands and does not reverse the finished order; reversing
                // would also turn round the entries with equal keys.
                return down ? y < x : x < y;
            };
            // Each part writes its own slot, so no lock is needed. Parts arrive as first and last
            // counted from 1 with both included, and are kept as half-open ranges from 0: 1 to 500
            // becomes 0 and 500.
            std::array<std::pair<int32_t, int32_t>, kMaxParts> ranges{};
            const int32_t parts =
                inParts(state_.store.tuning, listCount_, [&](int32_t first, int32_t last, int32_t part) {
                    ranges[static_cast<size_t>(part)] = {first - 1, last};
                    std::stable_sort(order.begin() + first - 1, order.begin() + last, less);
                });
            // The width doubles with each round. Five parts merge as 0 with 1 and 2 with 3, then
            // 0-1 with 2-3, then 0-3 with 4; a part without a partner waits for a later round.
            // This relies on the parts lying next to each other in the order of their numbers.
            for (int32_t width = 1; width < parts; width *= 2)
                for (int32_t a = 0; a + width < parts; a += 2 * width) {
                    const int32_t b = std::min(a + 2 * width, parts) - 1;
                    std::inplace_merge(order.begin() + ranges[static_cast<size_t>(a)].first,
                                       order.begin() + ranges[static_cast<size_t>(a + width)].first,
                                       order.begin() + ranges[static_cast<size_t>(b)].second, less);
                }
        };
        if (kGridColumns[static_cast<size_t>(c)].sort == SortKey::Text) {
            const NameOrder nameOrderNow = nameOrder(state_.settings);
            TextOrder& kept = textOrder_;
            // Making name keys is the costly part, so the ascending order is kept. Turning the
            // same column round reuses it, as long as the name order, surname style and surname
            // position have not changed since.
            const bool keptFits = kept.column == c && kept.order == nameOrderNow &&
                                  kept.surnameStyle == state_.settings.SurnameStyle &&
                                  kept.surnamePosn == state_.settings.SurnamePosn && kept.ascending.size() == n;
            if (!keptFits) {
                kept = TextOrder{c, nameOrderNow, state_.settings.SurnameStyle, state_.settings.SurnamePosn, {}, {}};
                sortTextKeys(
                    state_.store.tuning, listCount_,
                    [&](int32_t p, std::string& buffer) {
                        // p counts from 0 here, unlike the positions inParts hands out, which
                        // start at 1.
                        appendNameOrderKey(entryCell(entryOf(static_cast<size_t>(p)), column), nameOrderNow, buffer);
                    },
                    kept.ascending, kept.tied);
            }
            // The ascending order cannot simply be read backwards, as equal texts would change
            // places; the record of ties goes along to prevent that.
            order = down ? descendingOrder(kept.ascending, kept.tied) : kept.ascending;
        } else {
            const bool date = kGridColumns[static_cast<size_t>(c)].sort == SortKey::Date;
            std::vector<int64_t> keys(n);
            // The threads write to separate elements of a vector that already has its full size,
            // so they need no lock.
            inParts(state_.store.tuning, listCount_, [&](int32_t first, int32_t last, int32_t) {
                for (int32_t p = first; p <= last; ++p) {
                    const std::string text = entryCell(entryOf(static_cast<size_t>(p - 1)), column);
                    keys[static_cast<size_t>(p - 1)] = date ? dateKey(text) : numberKey(text);
                }
            });
            sortBy(keys);
        }
        sorted_ = std::move(order);
    }
    arrangeRows();
    endLoad();
}

// Joins the cells of the shown columns with blanks, so a filter can match words from different
// columns of a row. Text in a column the window hides is not searched.
std::string Browser::filterText(int32_t entry) const {
    std::string text;
    for (int32_t c = 0; c < kGridColumnCount; ++c) {
        if (!showsColumn(c)) continue;
        if (!text.empty()) text += ' ';
        text += entryCell(entry, kGridColumns[static_cast<size_t>(c)].column);
    }
    return text;
}

void Browser::setFilter(std::string_view text) {
    if (!showsList()) return;
    // The old text is needed below to tell whether the new one merely adds to it.
    const std::string before = filter_;
    filter_ = std::string(text);
    window_->gridAboutToLoad();
    if (trimBlanks(filter_).empty()) {
        // A filter of blanks counts as none: empty marks mean that every entry is let through.
        matches_.clear();
    } else {
        // Typing on narrows the rows: only those the shorter text let
        // through are looked at again.
        const bool narrower = !matches_.empty() && !trimBlanks(before).empty() && filter_.starts_with(before) &&
                              filter_.find(' ', before.size() > 0 ? before.size() - 1 : 0) == std::string::npos;
        const auto n = static_cast<size_t>(listCount_);
        // Marks each entry as a candidate; the loop below can clear marks but not set a cleared
        // one. Going from "smi" to "smit" keeps the old marks. Going to "smi k" starts afresh
        // because a blank was added, and so does deleting a letter, since the new text no longer
        // begins with the old.
        if (!narrower) matches_.assign(n, 1);
        const auto entryOf = [this](size_t p) { return baseAll_ ? static_cast<int32_t>(p + 1) : base_[p]; };
        // Each part makes its own TextFilter, so the threads share none of its state.
        inParts(state_.store.tuning, listCount_, [&](int32_t first, int32_t last, int32_t) {
            // The search's own rules (accents folded, case ignored), on the
            // row's text as the window shows it.
            TextFilter match(filter_);
            const std::string& characterSet = state_.store.CharacterSet;
            for (int32_t p = first; p <= last; ++p) {
                // The marks are chars, each a memory location of its own. A vector of bool packs
                // several into one, and threads writing to neighbouring marks would then
                // interfere.
                char& m = matches_[static_cast<size_t>(p - 1)];
                if (m) m = match.matches(displayUtf8(filterText(entryOf(static_cast<size_t>(p - 1))), characterSet));
            }
        });
    }
    arrangeRows();
    endLoad();
}

std::string Browser::cell(int32_t r, GridColumn column) const { return cell(r, gridColumnIndex(column)); }

std::string Browser::cell(int32_t r, int32_t c) const {
    // Rows and columns out of range give an empty text, so a caller need not check them first.
    if (r < 0 || r >= rowCount() || c < 0 || c >= kGridColumnCount) return {};
    const GridColumn column = kGridColumns[static_cast<size_t>(c)].column;
    if (showsList() && !usesColumn(c)) return {};
    if (!showsList()) {
        const PageRow& row = rows_[static_cast<size_t>(r)];
        switch (column) {
            case GridColumn::Label: return row.label;
            case GridColumn::Text: return row.text;
            // Only a family's people show their link; the family rows of an
            // individual page show their family as the text itself.
            case GridColumn::Link:
                return row.click == RowClick::OpenPerson && row.link ? plainNumber(row.link->record.value_or(0)) : "";
            default: return {};
        }
        return {};
    }
    // Rows below the header go through entryAt, so the cells follow the present sort and filter.
    return r == 0 ? headerCell(column) : entryCell(entryAt(r), column);
}

std::string Browser::headerCell(GridColumn column) const {
    switch (column) {
        case GridColumn::Label: return TOVEL_TR("Tovel", "Number");
        case GridColumn::Text: return listHeader_;
        case GridColumn::Link: return {};
        case GridColumn::Name: return TOVEL_TR("Tovel", "Name");
        case GridColumn::Date: return TOVEL_TR("Tovel", "Date");
        case GridColumn::Place: return TOVEL_TR("Tovel", "Place");
        case GridColumn::Born: return TOVEL_TR("Tovel", "Born");
        case GridColumn::Died: return TOVEL_TR("Tovel", "Died");
        case GridColumn::Married: return TOVEL_TR("Tovel", "Married");
        case GridColumn::Count:
            return listView_ == BrowserView::AllPlaces ? TOVEL_TR("Tovel", "Events") : TOVEL_TR("Tovel", "People");
    }
    return {};
}

// Takes an entry number, not a row: sorting and filtering call this while the rows are still being
// worked out.
std::string Browser::entryCell(int32_t e, GridColumn column) const {
    // The cells of the long lists are written by appendEntryCell, for the
    // command line's printing and the window alike; the rest are made here.
    if (std::string out; appendEntryCell(out, e, column)) return out;
    const RecordStore& s = state_.store;
    const auto fullName = [this, &s](int32_t i) { return name(s.ind(i).name, npAllGiven | npSurname); };
    // Gives both partners as "husband & wife". A missing partner is individual 0, the empty
    // record, so the " & " is written even then.
    const auto couple = [this, &s](int32_t f) {
        const FamilyRecord& fam = s.fam(f);
        return name(s.ind(fam.husbandIndex).name, npFirstGiven | npSurname) + " & " +
               name(s.ind(fam.wifeIndex).name, npFirstGiven | npSurname);
    };
    // Serves both the places and the surnames, whose entries have the same shape. The number shown
    // is the position in the sorted index.
    const auto fromIndex = [e, column](const std::vector<IndexEntry>& index) -> std::string {
        if (e < 1 || e > static_cast<int32_t>(index.size())) return {};
        const IndexEntry& entry = index[static_cast<size_t>(e - 1)];
        if (column == GridColumn::Label) return plainNumber(e);
        if (column == GridColumn::Text) return entry.text;
        if (column == GridColumn::Count) return plainNumber(entry.count);
        return {};
    };
    switch (listView_) {
        case BrowserView::AllIndividuals:
        case BrowserView::SurnamePeople:
            // The number and the name were already written by appendEntryCell, so the years are
            // what remains here.
            switch (column) {
                case GridColumn::Born: return yearOf(s.ind(e).birthDate.str());
                case GridColumn::Died: return yearOf(s.ind(e).deathDate.str());
                default: return {};
            }
        case BrowserView::AllFamilies:
            switch (column) {
                case GridColumn::Label: return plainNumber(e);
                case GridColumn::Text: return couple(e);
                case GridColumn::Married: return yearOf(s.fam(e).marriageDate.str());
                default: return {};
            }
        case BrowserView::AllRepositories:
        case BrowserView::AllMedia: {
            // The records the load passes by, from the file's index.
            const FileIndex& index = fileIndex({false, {}});
            const auto& records = listView_ == BrowserView::AllRepositories ? index.repositories : index.media;
            if (column == GridColumn::Label) return plainNumber(e);
            if (column != GridColumn::Text || e < 1 || static_cast<size_t>(e) > records.size()) return {};
            return records[static_cast<size_t>(e - 1)].title;
        }
        case BrowserView::AllSources:
            return column == GridColumn::Label  ? plainNumber(e)
                   : column == GridColumn::Text ? std::string(s.sou(e).title)
                                                : std::string();
        case BrowserView::AllNotes:
            return column == GridColumn::Label  ? plainNumber(e)
                   : column == GridColumn::Text ? std::string(s.note(e).text)
                                                : std::string();
        case BrowserView::AllOccupations:
            switch (column) {
                case GridColumn::Label: return plainNumber(e);
                case GridColumn::Text: return s.ind(e).occupation().str();
                case GridColumn::Name: return fullName(e);
                default: return {};
            }
        case BrowserView::AllBirths:
        case BrowserView::AllDeaths: return {};
        case BrowserView::AllMarriages: {
            const FamilyRecord& f = s.fam(e);
            switch (column) {
                case GridColumn::Label: return plainNumber(e);
                case GridColumn::Text: return joinDateAndPlace(f.marriageDate, f.marriagePlace);
                case GridColumn::Name: return couple(e);
                case GridColumn::Date: return f.marriageDate.str();
                case GridColumn::Place: return f.marriagePlace.str();
                default: return {};
            }
        }
        case BrowserView::AllPlaces: return fromIndex(places_);
        case BrowserView::AllSurnames: return fromIndex(surnames_);
        case BrowserView::AllEvents:
        case BrowserView::PlaceEvents: {
            // The people's events are written by appendEntryCell: a marriage's here.
            if (e < 1 || e > static_cast<int32_t>(events_.size())) return {};
            const int32_t code = events_[static_cast<size_t>(e - 1)];
            const int32_t record = code / 4, kind = code % 4;
            // The other kinds of event get nothing here, since appendEntryCell has written their
            // columns.
            if (kind != kMarriageEvent) return {};
            const FamilyRecord& f = s.fam(record);
            switch (column) {
                case GridColumn::Text: return kEventWords[kind];
                case GridColumn::Name: return couple(record);
                case GridColumn::Date: return f.marriageDate.str();
                case GridColumn::Place: return f.marriagePlace.str();
                default: return {};
            }
        }
        default: return {};
    }
}

// Gives the same text as cell but adds it to the caller's string, which saves a temporary string
// for the long lists. The range tests stand before the calls that use r and c as indexes. Headers,
// pages and the cells appendEntryCell declines go through cell.
void Browser::appendCell(std::string& out, int32_t r, int32_t c) const {
    if (r <= 0 || r >= rowCount() || c < 0 || c >= kGridColumnCount || !showsList() || !usesColumn(c) ||
        !appendEntryCell(out, entryAt(r), kGridColumns[static_cast<size_t>(c)].column))
        out += cell(r, c);
}

// Returns false for a cell it does not make, and then must have left out untouched: appendCell
// goes on to add the text from cell to the same string.
bool Browser::appendEntryCell(std::string& out, int32_t e, GridColumn column) const {
    const RecordStore& s = state_.store;
    const auto number = [&out](int32_t n) {
        // The longest 32-bit number, -2147483648, has 11 characters, so 16 are enough and to_chars
        // cannot run out of room.
        char digits[16];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
    };
    const auto fullName = [this, &s, &out](int32_t i) {
        appendNameDisplay(out, s.ind(i).name, npAllGiven | npSurname, state_.settings.SurnameStyle,
                          state_.settings.SurnamePosn, s.CharacterSet);
    };
    switch (listView_) {
        case BrowserView::AllIndividuals:
        case BrowserView::SurnamePeople:
            switch (column) {
                case GridColumn::Label: number(e); return true;
                case GridColumn::Text: fullName(e); return true;
                default: return false;
            }
        case BrowserView::AllBirths:
        case BrowserView::AllDeaths: {
            const IndividualRecord& r = s.ind(e);
            const bool birth = listView_ == BrowserView::AllBirths;
            const auto date = [&] { return (birth ? r.birthDate : r.deathDate).view(); };
            const auto place = [&] { return (birth ? r.birthPlace : r.deathPlace()).view(); };
            switch (column) {
                case GridColumn::Label: number(e); return true;
                case GridColumn::Text: out.append(date()).append("  ").append(place()); return true;
                case GridColumn::Name: fullName(e); return true;
                case GridColumn::Date: out += date(); return true;
                case GridColumn::Place: out += place(); return true;
                default: return false;
            }
        }
        case BrowserView::AllEvents:
        case BrowserView::PlaceEvents: {
            if (e < 1 || e > static_cast<int32_t>(events_.size())) return false;
            const int32_t code = events_[static_cast<size_t>(e - 1)];
            const int32_t record = code / 4, kind = code % 4;
            // The number shown for an event is that of its person or family, not its place in the
            // list. It is written for marriages too, before they are handed back to entryCell.
            if (column == GridColumn::Label) {
                number(record);
                return true;
            }
            if (kind == kMarriageEvent) return false;
            const IndividualRecord& r = s.ind(record);
            switch (column) {
                case GridColumn::Text:
                    out += kEventWords[kind];
                    // An occupation reads "Occupation: Farmer". Its date and place stay empty but
                    // still count as made, so no second attempt follows.
                    if (kind == kOccupationEvent) out.append(": ").append(r.occupation().view());
                    return true;
                case GridColumn::Name: fullName(record); return true;
                case GridColumn::Date:
                    if (kind == kBirthEvent) out += r.birthDate.view();
                    if (kind == kDeathEvent) out += r.deathDate.view();
                    return true;
                case GridColumn::Place:
                    if (kind == kBirthEvent) out += r.birthPlace.view();
                    if (kind == kDeathEvent) out += r.deathPlace().view();
                    return true;
                default: return false;
            }
        }
        default: return false;
    }
}

std::optional<BrowserRequest> Browser::entryLink(int32_t e) const {
    switch (listView_) {
        // The entry number travels as the request's record. receive keeps it in listRecord_, and
        // buildIndexes turns it back into a text after sorting the places again, so both lists
        // must order the index alike.
        case BrowserView::AllPlaces: return BrowserRequest{BrowserView::PlaceEvents, e, std::nullopt};
        case BrowserView::AllSurnames: return BrowserRequest{BrowserView::SurnamePeople, e, std::nullopt};
        case BrowserView::AllEvents:
        case BrowserView::PlaceEvents: {
            if (e < 1 || e > static_cast<int32_t>(events_.size())) return std::nullopt;
            const int32_t code = events_[static_cast<size_t>(e - 1)];
            // A marriage belongs to a family and the other events to an individual; the number
            // alone would not tell which.
            return pageLink(code % 4 == kMarriageEvent ? RecordKind::Family : RecordKind::Individual, code / 4);
        }
        default: {
            const ListKind* k = findListKind(listView_);
            // The list of notes has no kind to link to, as a click there shows the note's text.
            if (!k || !k->links) return std::nullopt;
            return pageLink(*k->links, e);
        }
    }
}

namespace {

// Each cell made in its place: a list of a million rows is printed through here.
template <size_t... C>
GridRow cellsOf(const Browser& b, int32_t r, std::index_sequence<C...>) {
    // Expands to b.cell(r, 0), b.cell(r, 1) and so on through the last column.
    return {b.cell(r, static_cast<int32_t>(C))...};
}

}  // namespace

GridRow Browser::row(int32_t r) const { return cellsOf(*this, r, std::make_index_sequence<kGridColumnCount>()); }

RowClick Browser::click(int32_t r) const {
    if (r < 0 || r >= rowCount()) return RowClick::Nothing;
    if (!showsList()) return rows_[static_cast<size_t>(r)].click;
    if (isOtherRecordView(listView_)) return r >= 1 ? RowClick::Open : RowClick::Nothing;
    const ListKind* k = findListKind(listView_);
    // The header row of a table list has the same click as the others. For lists that link from
    // row 1 on nothing comes of it, because link gives the header no target.
    return k ? k->click : RowClick::Nothing;
}

std::optional<BrowserRequest> Browser::link(int32_t r) const {
    if (r < 0 || r >= rowCount()) return std::nullopt;
    if (!showsList()) return rows_[static_cast<size_t>(r)].link;
    if (isOtherRecordView(listView_)) {
        if (r < 1) return std::nullopt;
        return BrowserRequest{listView_ == BrowserView::AllRepositories ? BrowserView::Repository : BrowserView::Media,
                              r, std::nullopt};
    }
    const ListKind* k = findListKind(listView_);
    // The list of sources links from row 0. entryAt gives 0 for that row, so its header leads to
    // the empty source.
    if (!k || r < k->firstLinkedRow) return std::nullopt;
    return entryLink(entryAt(r));
}

// Builds the page from top to bottom: the fixed rows, the families, the age, the note, the facts
// from the record's lines and last the picture. The record number comes from the store, so it has
// to be set before this is called; 0 shows the empty individual.
void Browser::gridLoadInd() {
    const int32_t i = state_.store.CurrentIndividual;
    beginLoad(pageEntry(BrowserView::Individual, i));
    const RecordStore& s = state_.store;
    const IndividualRecord& ind = s.ind(i);
    caption_ = name(ind.name, npSurname | npFirstInitial | npSecondInitial) + " (" + plainNumber(i) + ")";
    rows_.reserve(25);
    // Every value row shows its text when clicked; the family rows open
    // their family, when there is one.
    const auto value = [this](std::string label, std::string text) {
        rows_.push_back(textRow(std::move(label), std::move(text), RowClick::ShowText));
    };
    const auto family = [this](std::string label, int32_t f, bool noneShownEmpty) {
        // Numbers below 1 get no link. A family slot with 0 is shown empty for the families as a
        // spouse, while the parent family shows the 0.
        std::optional<BrowserRequest> link;
        if (f >= 1) link = pageLink(RecordKind::Family, f);
        rows_.push_back(
            {std::move(label), f == 0 && noneShownEmpty ? std::string() : signPlaceNumber(f), RowClick::Open, link});
    };
    value(TOVEL_TR("Tovel", "Item"), TOVEL_TR("Tovel", "Details"));
    value(TOVEL_TR("Tovel", "No."), signPlaceNumber(i));
    value(TOVEL_TR("Tovel", "Name"), name(ind.name, npAllGiven | npSurname));
    value(TOVEL_TR("Tovel", "Sex"), ind.sex.str());
    value(TOVEL_TR("Tovel", "Occ"), ind.occupation().str());
    value(TOVEL_TR("Tovel", "Birth date"), ind.birthDate.str());
    value(TOVEL_TR("Tovel", "Birth place"), ind.birthPlace.str());
    value(TOVEL_TR("Tovel", "Death date"), ind.deathDate.str());
    const int32_t families = ind.spouseFamiliesInUse();
    // FAMS @VOID@ (or a family not in the file) holds the slot but leads nowhere.
    for (int32_t k = 1; k <= families; ++k)
        family("Fams " + plainNumber(k), ind.spouseFamilyIndexes[static_cast<size_t>(k)], true);
    if (ind.hasParentFamily()) family("Famc", ind.parentFamilyIndex, false);
    const PersonAge age = personAge(ind, state_.today());
    std::string ageText;
    // A word before a number: a negative one has no blank of its own.
    const auto after = [](const char* word, int32_t n) {
        return word + std::string(n < 0 ? " " : "") + signPlaceNumber(n);
    };
    // An exact age of -1 years is the sign that none was worked out. The basis then tells whether
    // the person is known to have died or the dates were of no use.
    if (age.bound == AgeBound::Exact && age.years == -1) {
        ageText = age.basis == kDeceasedBasis ? kDeceasedBasis : TOVEL_TR("Tovel", "Cannot calculate");
    } else if (age.bound == AgeBound::Over) {
        ageText = after("over", age.years) + " " + age.basis;
    } else if (age.bound == AgeBound::Under) {
        ageText = after("under", age.years) + " " + age.basis;
    } else if (age.bound == AgeBound::Between) {
        // The blank inside " and" is needed because the first number ends without one: 60 and 61
        // give "between 60 and 61" followed by the basis.
        ageText = after("between", age.years) + after(" and", age.upTo) + " " + age.basis;
    } else {
        ageText = signPlaceNumber(age.years) + " " + age.basis;
        // A positive number brings its own leading blank, so "about" and " 40" join correctly; a
        // negative one needs the blank written out.
        if (age.approximate) ageText = (age.years < 0 ? "about " : "about") + ageText;
    }
    value(TOVEL_TR("Tovel", "Age "), ageText);
    if (!ind.note().empty()) rows_.push_back(individualNoteRow(s, ind.note()));
    // Read once: the pictures and the facts come from the same lines.
    const RecordLines read = readRecordLines(s, ind.span);
    // Fills pictures_ before appendFacts looks up its rows there. A record without a known span
    // has no lines to read, so the pictures stay empty and no index is made.
    const FileIndex* index = ind.span.known() ? takePictures(read.lines) : nullptr;
    appendFacts(rows_, Names{state_.settings, s.CharacterSet}, pictures_,
                [&](std::vector<FactRow>& facts, const FactNames& names) {
                    appendIndividualFacts(facts, s, names, i, read, index);
                });
    // The picture beside the page, last: the rows above are the record's own.
    thumbnail_ = firstPicture(pictures_);
    if (thumbnail_) {
        // Finds the thumbnail's position in the page's list, so a click on its row opens the
        // viewer at that picture.
        const auto at = std::find_if(pictures_.begin(), pictures_.end(),
                                     [&](const PictureRef& p) { return p.file == thumbnail_->file; });
        // A picture file that is not found still gets a row, but as text, so a click shows the
        // name the record gives.
        if (findPicture(s.loadedFile, thumbnail_->file).found())
            rows_.push_back({TOVEL_TR("Tovel", "Picture"), thumbnail_->file, RowClick::Picture, std::nullopt,
                             static_cast<int32_t>(at - pictures_.begin())});
        else
            rows_.push_back(
                textRow(TOVEL_TR("Tovel", "Picture"), thumbnail_->file + " (file not found)", RowClick::ShowText));
    }
    endLoad();
}

void Browser::gridLoadFam() {
    const int32_t f = state_.store.CurrentFamily;
    beginLoad(pageEntry(BrowserView::Family, f));
    const RecordStore& s = state_.store;
    const FamilyRecord& fam = s.fam(f);
    caption_ = "Family (" + plainNumber(f) + ")";
    rows_.reserve(25);
    const auto value = [this](std::string label, std::string text) {
        // On this page a value goes to a message whatever its length, unlike on the individual's
        // page, where long values go to the text viewer.
        rows_.push_back(textRow(std::move(label), std::move(text), RowClick::MessageText));
    };
    // A missing person is the empty individual 0, and still the row's link.
    const auto person = [this, &s](std::string label, int32_t i, int32_t flags) {
        rows_.push_back(
            {std::move(label), name(s.ind(i).name, flags), RowClick::OpenPerson, pageLink(RecordKind::Individual, i)});
    };
    value(TOVEL_TR("Tovel", "Item"), TOVEL_TR("Tovel", "Details"));
    value(TOVEL_TR("Tovel", "No."), plainNumber(f));
    const int32_t partnerFlags = npSurname | npFirstGiven | npSecondGiven;
    person(TOVEL_TR("Tovel", "Husband"), fam.husbandIndex, partnerFlags);
    person(TOVEL_TR("Tovel", "Wife"), fam.wifeIndex, partnerFlags);
    const int32_t children = fam.childrenInUse();
    // The child slots are used from 1, so the slot number is also the number in the label.
    for (int32_t j = 1; j <= children; ++j)
        person("Child " + plainNumber(j), fam.childIndexes[static_cast<size_t>(j)], npFirstGiven | npSecondGiven);
    value(TOVEL_TR("Tovel", "Marr. date"), fam.marriageDate.str());
    value(TOVEL_TR("Tovel", "Marr. place"), fam.marriagePlace.str());
    value(TOVEL_TR("Tovel", "Divorce?"), fam.divorced ? "Yes" : "No");
    const FamilyLines read = readFamilyLines(s, f);
    // As on the individual's page, the pictures have to be gathered before the facts are appended.
    // Here they come from the family's own lines.
    const FileIndex* index = fam.span.known() ? takePictures(read.family.lines) : nullptr;
    appendFacts(rows_, Names{state_.settings, s.CharacterSet}, pictures_,
                [&](std::vector<FactRow>& facts, const FactNames& names) {
                    appendFamilyFacts(facts, s, names, f, read, index);
                });
    endLoad();
}

void Browser::gridLoadSou() {
    const int32_t i = state_.store.CurrentSource;
    beginLoad(pageEntry(BrowserView::Source, i));
    const SourceRecord& sou = state_.store.sou(i);
    // This is the source's own number, which can differ from i, its position in the store.
    const std::string number = prefixedNumber('S', sou.number);
    caption_ = "Source (" + number + ")";
    // Replaces the stored rows as a whole, so the facts have to be appended after it.
    rows_ = {
        textRow(TOVEL_TR("Tovel", "Item"), TOVEL_TR("Tovel", "Details")),
        textRow(TOVEL_TR("Tovel", "No."), number),
        textRow(TOVEL_TR("Tovel", "Title"), sou.title.str()),
        textRow(TOVEL_TR("Tovel", "Author"), sou.author.str()),
        textRow(TOVEL_TR("Tovel", "Publ"), sou.publication.str()),
        textRow(TOVEL_TR("Tovel", "Note"), sou.note.str(), RowClick::SourceNote),
    };
    const RecordStore& s = state_.store;
    if (sou.span.known()) {
        // Asks for an index that knows who points at this source, as the "Cited by" rows need it.
        // A source without a known span skips this and shows the fixed rows alone.
        const FileIndex& index = fileIndex({true, std::string(sou.xref)});
        appendFacts(rows_, Names{state_.settings, s.CharacterSet}, pictures_,
                    [&](std::vector<FactRow>& facts, const FactNames& names) {
                        appendSourceLines(facts, s, names, i, &index);
                        appendBacklinks(facts, s, names, "Cited by", index.backlinks(std::string(sou.xref)));
                    });
    }
    endLoad();
}

void Browser::gridLoadNote() {
    const int32_t i = state_.store.CurrentNote;
    beginLoad(pageEntry(BrowserView::Note, i));
    const NoteRecord& note = state_.store.note(i);
    // The caption has the note's position in the store and the row below the number it carries in
    // the file: the third note with number 12 shows "Note 3" and "N12".
    caption_ = "Note " + plainNumber(i);
    rows_ = {
        textRow(TOVEL_TR("Tovel", "Item"), TOVEL_TR("Tovel", "Details")),
        textRow(TOVEL_TR("Tovel", "No."), prefixedNumber('N', note.number)),
        textRow(TOVEL_TR("Tovel", "Note"), note.text.str(), RowClick::NoteText),
    };
    const RecordStore& s = state_.store;
    if (note.span.known()) {
        const FileIndex& index = fileIndex({true, std::string(note.xref)});
        appendFacts(rows_, Names{state_.settings, s.CharacterSet}, pictures_,
                    [&](std::vector<FactRow>& facts, const FactNames& names) {
                        appendStoredRecordLines(facts, s, names, note.span, &index);
                        appendBacklinks(facts, s, names, "Referred to by", index.backlinks(std::string(note.xref)));
                    });
    }
    endLoad();
}

void Browser::gridLoadOther() {
    const BrowserView view = state_.BrowserRequest;
    const bool repo = view == BrowserView::Repository;
    const int32_t n = otherRecord_;
    beginLoad(pageEntry(view, n));
    // Static, so that the lambda can return a reference to it for a number outside the index.
    static const OtherRecord kEmpty;
    const auto recordIn = [&](const FileIndex& index) -> const OtherRecord& {
        const auto& records = repo ? index.repositories : index.media;
        return n >= 1 && static_cast<size_t>(n) <= records.size() ? records[static_cast<size_t>(n - 1)] : kEmpty;
    };
    // The record's cross-reference first, then who points at it.
    const std::string xref = recordIn(fileIndex({false, {}})).xref;
    // This second call may replace the index the first one returned. The cross-reference was
    // therefore copied, and the record is looked up again in the index that now stands.
    const FileIndex& index = fileIndex({!xref.empty(), xref});
    const OtherRecord& record = recordIn(index);
    caption_ = std::string(repo ? "Repository (" : "Media (") + plainNumber(n) + ")";
    rows_ = {textRow("Item", "Details"), textRow("No.", record.xref), textRow(repo ? "Name" : "Title", record.title)};
    const RecordStore& s = state_.store;
    appendFacts(rows_, Names{state_.settings, s.CharacterSet}, pictures_,
                [&](std::vector<FactRow>& facts, const FactNames& names) {
                    if (!record.lines.empty()) appendRecordLines(facts, s, names, record.lines, &index);
                    // Without a cross-reference nothing can point at the record, so the list of
                    // references stays empty.
                    appendBacklinks(facts, s, names, "Referred to by",
                                    record.xref.empty() ? std::vector<Backlink>() : index.backlinks(record.xref));
                });
    endLoad();
}

// Asks for the file index just when a line points at a media record; otherwise the record's own
// lines are enough and null is returned. The pointer belongs to the browser's cached index, so it
// must not be kept beyond a later rebuild.
const FileIndex* Browser::takePictures(const std::vector<GedcomLine>& lines) {
    const FileIndex* index = pointsAtMedia(lines) ? &fileIndex({false, {}}) : nullptr;
    pictures_ = picturesOf(lines, [index](const std::string& xref) -> const std::vector<GedcomLine>* {
        // Media numbers count from 1 and 0 means unknown, so an unresolved pointer gives null and
        // not the first record.
        const int32_t m = index ? index->mediaRecord(xref) : 0;
        return m >= 1 ? &index->media[static_cast<size_t>(m - 1)].lines : nullptr;
    });
    return index;
}

// Keeps one index and builds it again when the loaded file's path, size or time of change differs,
// or when the kept one does not serve the need. The returned reference holds until the next
// rebuild, so take what is needed from it before asking with a different need.
const FileIndex& Browser::fileIndex(const IndexNeed& need) const {
    const LoadedFile& file = state_.store.loadedFile;
    if (!index_ || indexedFile_.path != file.path || indexedFile_.size != file.size ||
        indexedFile_.modifiedNs != file.modifiedNs || !index_->serves(need)) {
        // With singlePage_ set the index is built for the present need alone, and a later page may
        // have to build another. Otherwise it is built from the default need, whatever this caller
        // asked for.
        index_ = std::make_shared<const FileIndex>(buildFileIndex(state_.store, singlePage_ ? need : IndexNeed{}));
        indexedFile_ = file;
    }
    return *index_;
}

void Browser::setArrows() {
    const BrowserView r = state_.BrowserRequest;
    arrows_.Back = !back_.empty();
    arrows_.Forward = !forward_.empty();
    arrows_.FamTree = r == BrowserView::Individual || r == BrowserView::Family;
    // Both are enabled on each record page, even for the first and last record, because the
    // stepping code stops at the ends by itself.
    arrows_.Previous = arrows_.Next = isPageView(r);
    window_->arrowsChanged();
}

void Browser::loadPage(RecordKind kind) {
    switch (kind) {
        case RecordKind::Individual: return gridLoadInd();
        case RecordKind::Family: return gridLoadFam();
        case RecordKind::Source: return gridLoadSou();
        case RecordKind::Note: return gridLoadNote();
    }
}

void Browser::moveThroughHistory(History& from, History& to) {
    // With nothing to go back to there is no view to restore; the button is
    // disabled then, and the current view must not be lost.
    if (from.empty()) return;
    if (current_) to.push_back(*current_);
    // Emptied so that the load below does not push the page being left onto the back history as
    // well; it is already in the history named by to.
    current_.reset();
    // Copied before it is removed. receive then puts its record back into the store, where the
    // loaders look for it.
    const BrowserRequest entry = from.back();
    from.pop_back();
    receive(entry);
    gridLoad();
}

void Browser::stepInStore(bool forward) {
    RecordStore& s = state_.store;
    if (!isPageView(state_.BrowserRequest)) return;
    const auto kind = recordKindOf(state_.BrowserRequest);
    int32_t* value = &(s.*kindInfo(*kind).current);
    const int32_t count = s.*kindInfo(*kind).count;
    // Steps stop at the ends: from the last of 8 records forward stays at 8, and a number above
    // the count comes back to it. The page is loaded again even when the number did not change.
    if (forward)
        *value = *value >= count ? count : *value + 1;
    else
        *value = *value <= 1 ? 1 : *value - 1;
    loadPage(*kind);
}

// Walks through the found records of the four kinds as if they were one list. Each pass either
// loads a page, stops at the outer end, or moves on to the neighbouring kind and tries again, so
// kinds with nothing found are passed over.
void Browser::stepInFound(bool forward) {
    int32_t& pos = state_.FoundPosition;
    for (;;) {
        if (!isPageView(state_.BrowserRequest)) return;
        const auto kind = recordKindOf(state_.BrowserRequest);
        const RecordKindInfo& info = kindInfo(*kind);
        const size_t k = static_cast<size_t>(*kind);
        const FoundList& list = state_.*info.found;
        // Keeps the position within the slots a found list has, should its count say more.
        const int32_t count = std::clamp(list.count, 0, FoundList::kCapacity);
        if (forward) {
            pos = pos < count ? pos + 1 : count + 1;
            if (pos <= count) {
                state_.store.*info.current = list.at(pos);
                return loadPage(*kind);
            }
            if (*kind == RecordKind::Note) {
                pos = state_.FoundNotes.count;
                return;
            }
            // With three individuals, no families and one source found, going forward from
            // position 3 sets 0 and moves to the families. There 1 is already past the end, so it
            // sets 0 again, and position 1 among the sources is loaded.
            pos = 0;
            moveTo(pageView(kRecordKindTable[k + 1].kind));
        } else {
            pos = pos > 1 ? pos - 1 : 0;
            if (pos >= 1) {
                state_.store.*info.current = list.at(pos);
                return loadPage(*kind);
            }
            if (*kind == RecordKind::Individual) {
                pos = 1;
                return;
            }
            // Uses the kind's value as a position in the table, so the table has to follow the
            // order of the enum. The individuals, which have no kind before them, returned above.
            const RecordKindInfo& before = kRecordKindTable[k - 1];
            moveTo(pageView(before.kind));
            // One past the end, so that the next pass steps back onto the last found record of
            // that kind. If that list is empty the 1 becomes 0 and the walk goes on to the kind
            // before.
            pos = std::clamp((state_.*before.found).count, 0, FoundList::kCapacity) + 1;
        }
    }
}

// An unknown key gives nothing, and Toolbar1_ButtonClick then ignores the click.
std::optional<BrowserButton> browserButtonNamed(std::string_view key) {
    static constexpr std::pair<std::string_view, BrowserButton> kKeys[] = {
        {"Back", BrowserButton::Back},       {"Forward", BrowserButton::Forward}, {"Find", BrowserButton::Find},
        {"ListAll", BrowserButton::ListAll}, {"FamTree", BrowserButton::FamTree}, {"Previous", BrowserButton::Previous},
        {"Next", BrowserButton::Next},       {"Top", BrowserButton::Top},
    };
    for (const auto& [name, button] : kKeys)
        if (key == name) return button;
    return std::nullopt;
}

void Browser::moveBackForward(BrowserButton action) {
    if (action == BrowserButton::Back) {
        moveThroughHistory(back_, forward_);
    } else if (action == BrowserButton::Forward) {
        moveThroughHistory(forward_, back_);
    } else if (action == BrowserButton::Next || action == BrowserButton::Previous) {
        const bool forward = action == BrowserButton::Next;
        // Who opened the browser decides what next means: the following record of the file for the
        // main window, the following found record for the find window.
        if (state_.BrowserOpener == Opener::MainWindow)
            stepInStore(forward);
        else if (state_.BrowserOpener == Opener::FindWindow)
            stepInFound(forward);
    }
    setArrows();
}

void Browser::showLongText(const std::string& text) { window_->showLongText(text); }

void Browser::Grid1_Click(int32_t row) {
    // Copies: a load below replaces the rows.
    const std::optional<BrowserRequest> link = Browser::link(row);
    RecordStore& s = state_.store;
    switch (click(row)) {
        case RowClick::Nothing: return;
        case RowClick::Open:
            if (link) follow(*link);
            return;
        case RowClick::OpenPerson: {
            const int32_t n = link ? link->record.value_or(0) : 0;
            if (n >= 1) return follow(*link);
            // The slot of an absent husband, wife or child has number 0. The family page stays,
            // and just the store's current individual becomes the empty one.
            s.CurrentIndividual = n;
            return;
        }
        case RowClick::ShowText: {
            const std::string text = cell(row, GridColumn::Text);
            if (text.size() < kLongValueLength)
                sink_.message(text);
            else
                showLongText(text);
            return;
        }
        case RowClick::MessageText: sink_.message(cell(row, GridColumn::Text)); return;
        case RowClick::ViewerText: return showLongText(cell(row, GridColumn::Text));
        // Taken from the store's current source and not from the clicked cell, so the current
        // number must still be that of the page shown.
        case RowClick::SourceNote: sink_.message(s.sou(s.CurrentSource).note.str()); return;
        case RowClick::NoteText: sink_.message(s.note(s.CurrentNote).text.str()); return;
        // entryAt finds the right note even when the list is sorted or filtered.
        case RowClick::ListedNote: sink_.message(s.note(entryAt(row)).text.str()); return;
        case RowClick::Picture: {
            // The number was stored when the page was built; rows without a picture have -1, and
            // the range test below stops those.
            const int32_t p = showsList() ? -1 : rows_[static_cast<size_t>(row)].picture;
            if (p >= 0 && static_cast<size_t>(p) < pictures_.size())
                window_->showPictures(pictures_, static_cast<size_t>(p));
            return;
        }
    }
}

// Loads at once, whether or not the browser counts as loaded. receive has to come first, because
// the loaders read the view and the record from the state it sets.
void Browser::follow(const BrowserRequest& link) {
    receive(link);
    if (isPageView(link.view))
        loadPage(*recordKindOf(link.view));
    else if (link.view == BrowserView::Repository || link.view == BrowserView::Media)
        gridLoadOther();
    else
        gridLoad();
}

void Browser::Toolbar1_ButtonClick(std::string_view key) {
    if (const auto button = browserButtonNamed(key)) Toolbar1_ButtonClick(*button);
}

void Browser::Toolbar1_ButtonClick(BrowserButton button) {
    switch (button) {
        case BrowserButton::Back:
        case BrowserButton::Forward:
        case BrowserButton::Next:
        case BrowserButton::Previous: return moveBackForward(button);
        case BrowserButton::Find: return window_->showFind();
        case BrowserButton::ListAll: return listAll();
        case BrowserButton::FamTree: return famTree();
        case BrowserButton::Top:
            // The window is told the new value before the state takes it over, so both lines work
            // from the same old value.
            window_->setTopmost(!state_.BrowserOnTop);
            state_.BrowserOnTop = !state_.BrowserOnTop;
            return;
    }
}

// Opens the other of the two long lists as the main window would, whoever
// opened the browser.
void Browser::listAll() {
    // From the list of individuals this goes to the families; from any other view it goes to the
    // individuals.
    const bool individuals = state_.BrowserRequest == BrowserView::AllIndividuals;
    receive(BrowserRequest::list(individuals ? BrowserView::AllFamilies : BrowserView::AllIndividuals));
    // Loads just when the loaded flag is down, which receive sees to for a request that names an
    // opener.
    Form_Activate();
}

// Unlike listAll, this leaves the opener as it was, so Next and Previous keep their meaning on the
// pages opened afterwards. A view that is not a list is ignored.
void Browser::openList(BrowserView view) {
    if (!isListView(view)) return;
    moveTo(view);
    gridLoad();
    setArrows();
}

void Browser::famTree() {
    const RecordStore& s = state_.store;
    // A family's tree starts from its husband, whose number is 0 if the family has none. Views
    // other than a family or an individual open no tree.
    if (state_.BrowserRequest == BrowserView::Family)
        window_->showTree(s.fam(s.CurrentFamily).husbandIndex);
    else if (state_.BrowserRequest == BrowserView::Individual)
        window_->showTree(s.CurrentIndividual);
}

// Returns true when the key was used, so that the caller can pass on the others. F and L need Ctrl
// alone: with Shift held as well the mask differs and the key is not taken.
bool Browser::Form_KeyDown(int keyCode, int shift) {
    switch (keyCode) {
        case keys::kEscape: window_->hideWindow(); return true;
        case keys::kLeft: Toolbar1_ButtonClick(BrowserButton::Previous); return true;
        case keys::kRight: Toolbar1_ButtonClick(BrowserButton::Next); return true;
        case 'F':
            if (shift != kCtrlMask) return false;
            window_->showFind();
            return true;
        case 'L':
            if (shift != kCtrlMask) return false;
            Toolbar1_ButtonClick(BrowserButton::ListAll);
            return true;
        default: return false;
    }
}

}  // namespace tovel
