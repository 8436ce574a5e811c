// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/Browser.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "browser/PageFacts.h"
#include "dates/Ages.h"
#include "dates/NameDisplay.h"
#include "records/TextValue.h"
#include "records/Tr.h"

namespace tovel {

namespace {

std::string joinDateAndPlace(const std::string& date, const std::string& place) { return date + "  " + place; }

// One summary list: its caption and column header, the records it counts,
// the text of row i, what a click on a row does and the kind of page row i
// links to (the record i of that kind): from row 1 on, or from the header
// row on, which then links to the empty record 0.
struct ListKind {
    BrowserView view;
    const char* title;
    const char* header;
    int32_t RecordStore::*count;
    std::string (*rowText)(const Browser::Names& name, const RecordStore& s, int32_t i);
    RowClick click;
    std::optional<RecordKind> links;
    int32_t firstLinkedRow;
};

constexpr ListKind kListKinds[] = {
    {BrowserView::AllIndividuals, TOVEL_TR("Tovel", "All individuals"), TOVEL_TR("Tovel", "Individual"),
     &RecordStore::IndividualCount,
     [](const Browser::Names& name, const RecordStore& s, int32_t i) {
         return name(s.ind(i).name, npAllGiven | npSurname);
     },
     RowClick::Open, RecordKind::Individual, 1},
    {BrowserView::AllFamilies, TOVEL_TR("Tovel", "All families"), TOVEL_TR("Tovel", "Family"),
     &RecordStore::FamilyCount,
     [](const Browser::Names& name, const RecordStore& s, int32_t i) {
         const FamilyRecord& f = s.fam(i);
         return name(s.ind(f.husbandIndex).name, npFirstGiven | npSurname) + " & " +
                name(s.ind(f.wifeIndex).name, npFirstGiven | npSurname);
     },
     RowClick::Open, RecordKind::Family, 1},
    {BrowserView::AllSources, TOVEL_TR("Tovel", "All sources"), TOVEL_TR("Tovel", "Source"), &RecordStore::SourceCount,
     [](const Browser::Names&, const RecordStore& s, int32_t i) { return std::string(s.sou(i).title); }, RowClick::Open,
     RecordKind::Source, 0},
    {BrowserView::AllNotes, TOVEL_TR("Tovel", "All notes"), TOVEL_TR("Tovel", "Notes"), &RecordStore::NoteCount,
     [](const Browser::Names&, const RecordStore& s, int32_t i) { return std::string(s.note(i).text); },
     RowClick::ListedNote, std::nullopt, 0},
    {BrowserView::AllOccupations, TOVEL_TR("Tovel", "All occupations"), TOVEL_TR("Tovel", "Occupation"),
     &RecordStore::IndividualCount,
     [](const Browser::Names&, const RecordStore& s, int32_t i) { return std::string(s.ind(i).occupation); },
     RowClick::Open, RecordKind::Individual, 1},
    {BrowserView::AllBirths, TOVEL_TR("Tovel", "All births and places"), TOVEL_TR("Tovel", "Birth and place"),
     &RecordStore::IndividualCount,
     [](const Browser::Names&, const RecordStore& s, int32_t i) {
         return joinDateAndPlace(s.ind(i).birthDate, s.ind(i).birthPlace);
     },
     RowClick::Open, RecordKind::Individual, 1},
    {BrowserView::AllDeaths, TOVEL_TR("Tovel", "All deaths and places"), TOVEL_TR("Tovel", "Deaths"),
     &RecordStore::IndividualCount,
     [](const Browser::Names&, const RecordStore& s, int32_t i) {
         return joinDateAndPlace(s.ind(i).deathDate, s.ind(i).deathPlace);
     },
     RowClick::Open, RecordKind::Individual, 1},
    {BrowserView::AllMarriages, TOVEL_TR("Tovel", "All marriages and places"), TOVEL_TR("Tovel", "Marriage and place"),
     &RecordStore::FamilyCount,
     [](const Browser::Names&, const RecordStore& s, int32_t i) {
         return joinDateAndPlace(s.fam(i).marriageDate, s.fam(i).marriagePlace);
     },
     RowClick::Open, RecordKind::Family, 1},
};

const ListKind* findListKind(BrowserView view) {
    for (const auto& k : kListKinds)
        if (view == k.view) return &k;
    return nullptr;
}

// The history's entries: a page with its record, a list without one.
BrowserRequest pageEntry(BrowserView view, int32_t record) { return {view, record, std::nullopt}; }

BrowserRequest listEntry(BrowserView view) { return {view, std::nullopt, std::nullopt}; }

// The link of a page row to the record of a kind, as the browser moves itself.
BrowserRequest pageLink(RecordKind kind, int32_t record) { return BrowserRequest::page(kind, record, std::nullopt); }

// A page row without a link.
PageRow textRow(std::string label, std::string text, RowClick click = RowClick::Nothing) {
    return {std::move(label), std::move(text), click, std::nullopt};
}

// The rows of the record's lines after a page's first rows.
template <typename Append>
void appendFacts(std::vector<PageRow>& rows, const Browser::Names& names, Append append) {
    std::vector<FactRow> facts;
    append(facts, [&names](const std::string& stored, int32_t flags) { return names(stored, flags); });
    for (FactRow& f : facts) {
        const RowClick click = f.heading ? RowClick::Nothing : f.link ? RowClick::Open : RowClick::ShowText;
        rows.push_back({std::move(f.label), std::move(f.text), click, std::move(f.link)});
    }
}

// The first note in file order with the number; 0 when there is none.
int32_t lookupNoteNumber(const RecordStore& s, RecordNumber number) {
    for (int32_t i = 1; i <= s.NoteCount; ++i)
        if (s.note(i).number == number) return i;
    return 0;
}

// A whole value of the form @X@: a pointer to a record.
bool isCrossReference(std::string_view text) {
    return text.size() >= 3 && text.front() == '@' && text.back() == '@' && text.find('@', 1) == text.size() - 1;
}

// An individual's note row. A pointer links to its note (none when the file
// lacks it); note text goes to the text viewer, whatever its length. A
// pointer names its note exactly; the digits-only rule below stays for notes
// whose cross-reference the pointer spells otherwise (@N05@, @N5@).
PageRow individualNoteRow(const RecordStore& s, const std::string& note) {
    PageRow row = textRow("Note ", note, RowClick::Open);
    const std::string_view pointer = trimBlanks(note);
    int32_t index = isCrossReference(pointer) ? s.lookupNoteXref(pointer) : 0;
    if (index < 1) {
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

int32_t pageRecord(RecordKind kind, int32_t n, bool wholeFile) {
    return n >= 0 && (wholeFile || n <= kindInfo(kind).capacity) ? n : 0;
}

std::string plainNumber(int32_t n) { return std::to_string(n); }

std::string prefixedNumber(char letter, RecordNumber n) {
    std::string text(1, letter);
    text += std::to_string(n);
    return text;
}

std::string signPlaceNumber(int32_t n) {
    std::string text = n < 0 ? "" : " ";
    text += std::to_string(n);
    return text;
}

RecordNumber notePointerNumber(const std::string& note) {
    size_t p = note.find('@');
    if (p == std::string::npos) return -1;
    size_t q = note.find('@', p + 1);
    if (q == std::string::npos || q - p >= 9 || note[p + 1] != 'N') return -1;
    return digitsToNumber(note.substr(p + 1, q - p - 1));
}

int32_t browserHeight(int32_t gridTop, int32_t gridHeight) { return gridTop + 380 + gridHeight; }

Browser::Browser(Tovel1& state, MessageSink& sink, BrowserWindow* window)
    : state_(state), sink_(sink), window_(window ? window : &noWindow_) {
    setArrows();
}

void Browser::receive(const BrowserRequest& request) {
    if (request.record) {
        if (const auto kind = recordKindOf(request.view)) state_.store.*kindInfo(*kind).current = *request.record;
    }
    state_.BrowserRequest = request.view;
    if (request.opener) {
        state_.BrowserOpener = *request.opener;
        state_.BrowserLoaded = false;
    }
}

void Browser::Form_Activate() {
    if (state_.BrowserLoaded) return;
    state_.BrowserLoaded = true;
    gridLoad();
}

void Browser::gridLoad() {
    const BrowserView view = state_.BrowserRequest;
    if (isPageView(view)) return loadPage(*recordKindOf(view));
    const ListKind* k = findListKind(view);
    if (!k) return;
    gridLoadAllSomething(k->title, k->header, state_.store.*k->count);
}

std::string Browser::Names::operator()(const std::string& stored, int32_t flags) const {
    return nameDisplay(stored, flags, settings.SurnameStyle, settings.SurnamePosn, characterSet);
}

std::string Browser::name(const std::string& stored, int32_t flags) const {
    return Names{state_.settings, state_.store.CharacterSet}(stored, flags);
}

void Browser::moveTo(BrowserView view, std::optional<int32_t> record) { receive({view, record, std::nullopt}); }

void Browser::pushHistory(const BrowserRequest& entry) {
    if (current_) back_.push_back(*current_);
    setArrows();
    current_ = entry;
}

void Browser::beginLoad(const BrowserRequest& entry) {
    window_->gridAboutToLoad();
    pushHistory(entry);
    // A page's load fills rows_; a list's sets its count again.
    rows_.clear();
    listView_ = BrowserView::None;
    listHeader_.clear();
    listCount_ = -1;
}

void Browser::endLoad() { window_->gridLoaded(); }

void Browser::gridLoadAllSomething(const std::string& title, const std::string& header, int32_t count) {
    const BrowserView view = state_.BrowserRequest;
    beginLoad(listEntry(view));
    caption_ = title;
    // The rows are made when asked for (row): a list of a million records
    // opens at once, and holds nothing per row.
    listView_ = view;
    listHeader_ = header;
    listCount_ = std::max(count, 0);
    endLoad();
}

int32_t Browser::rowCount() const { return showsList() ? listCount_ + 1 : static_cast<int32_t>(rows_.size()); }

std::string Browser::cell(int32_t r, GridColumn column) const { return cell(r, gridColumnIndex(column)); }

std::string Browser::cell(int32_t r, int32_t c) const {
    if (r < 0 || r >= rowCount() || c < 0 || c >= kGridColumnCount) return {};
    const GridColumn column = kGridColumns[static_cast<size_t>(c)].column;
    if (!showsList()) {
        const PageRow& row = rows_[static_cast<size_t>(r)];
        switch (column) {
            case GridColumn::Label: return row.label;
            case GridColumn::Text: return row.text;
            // Only a family's people show their link; the family rows of an
            // individual page show their family as the text itself.
            case GridColumn::Link:
                return row.click == RowClick::OpenPerson && row.link ? plainNumber(row.link->record.value_or(0)) : "";
        }
        return {};
    }
    switch (column) {
        case GridColumn::Label: return r == 0 ? TOVEL_TR("Tovel", "Number") : plainNumber(r);
        case GridColumn::Text: {
            if (r == 0) return listHeader_;
            const ListKind* k = findListKind(listView_);
            if (!k) return {};
            const RecordStore& s = state_.store;
            return k->rowText(Names{state_.settings, s.CharacterSet}, s, r);
        }
        case GridColumn::Link: return {};
    }
    return {};
}

namespace {

// Each cell made in its place: a list of a million rows is printed through here.
template <size_t... C>
GridRow cellsOf(const Browser& b, int32_t r, std::index_sequence<C...>) {
    return {b.cell(r, static_cast<int32_t>(C))...};
}

}  // namespace

GridRow Browser::row(int32_t r) const { return cellsOf(*this, r, std::make_index_sequence<kGridColumnCount>()); }

RowClick Browser::click(int32_t r) const {
    if (r < 0 || r >= rowCount()) return RowClick::Nothing;
    if (!showsList()) return rows_[static_cast<size_t>(r)].click;
    const ListKind* k = findListKind(listView_);
    return k ? k->click : RowClick::Nothing;
}

std::optional<BrowserRequest> Browser::link(int32_t r) const {
    if (r < 0 || r >= rowCount()) return std::nullopt;
    if (!showsList()) return rows_[static_cast<size_t>(r)].link;
    const ListKind* k = findListKind(listView_);
    if (!k || !k->links || r < k->firstLinkedRow) return std::nullopt;
    return pageLink(*k->links, r);
}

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
        std::optional<BrowserRequest> link;
        if (f >= 1) link = pageLink(RecordKind::Family, f);
        rows_.push_back(
            {std::move(label), f == 0 && noneShownEmpty ? std::string() : signPlaceNumber(f), RowClick::Open, link});
    };
    value(TOVEL_TR("Tovel", "Item"), TOVEL_TR("Tovel", "Details"));
    value(TOVEL_TR("Tovel", "No."), signPlaceNumber(i));
    value(TOVEL_TR("Tovel", "Name"), name(ind.name, npAllGiven | npSurname));
    value(TOVEL_TR("Tovel", "Sex"), ind.sex);
    value(TOVEL_TR("Tovel", "Occ"), ind.occupation);
    value(TOVEL_TR("Tovel", "Birth date"), ind.birthDate);
    value(TOVEL_TR("Tovel", "Birth place"), ind.birthPlace);
    value(TOVEL_TR("Tovel", "Death date"), ind.deathDate);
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
    if (age.bound == AgeBound::Exact && age.years == -1) {
        ageText = age.basis == kDeceasedBasis ? kDeceasedBasis : "Cannot calculate";
    } else if (age.bound == AgeBound::Over) {
        ageText = after("over", age.years) + " " + age.basis;
    } else if (age.bound == AgeBound::Under) {
        ageText = after("under", age.years) + " " + age.basis;
    } else if (age.bound == AgeBound::Between) {
        ageText = after("between", age.years) + after(" and", age.upTo) + " " + age.basis;
    } else {
        ageText = signPlaceNumber(age.years) + " " + age.basis;
        if (age.approximate) ageText = (age.years < 0 ? "about " : "about") + ageText;
    }
    value(TOVEL_TR("Tovel", "Age "), ageText);
    if (!ind.note.empty()) rows_.push_back(individualNoteRow(s, ind.note));
    appendFacts(
        rows_, Names{state_.settings, s.CharacterSet},
        [&](std::vector<FactRow>& facts, const FactNames& names) { appendIndividualFacts(facts, s, names, i); });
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
    for (int32_t j = 1; j <= children; ++j)
        person("Child " + plainNumber(j), fam.childIndexes[static_cast<size_t>(j)], npFirstGiven | npSecondGiven);
    value(TOVEL_TR("Tovel", "Marr. date"), fam.marriageDate);
    value(TOVEL_TR("Tovel", "Marr. place"), fam.marriagePlace);
    value(TOVEL_TR("Tovel", "Divorce?"), fam.divorced ? "Yes" : "No");
    appendFacts(rows_, Names{state_.settings, s.CharacterSet},
                [&](std::vector<FactRow>& facts, const FactNames& names) { appendFamilyFacts(facts, s, names, f); });
    endLoad();
}

void Browser::gridLoadSou() {
    const int32_t i = state_.store.CurrentSource;
    beginLoad(pageEntry(BrowserView::Source, i));
    const SourceRecord& sou = state_.store.sou(i);
    const std::string number = prefixedNumber('S', sou.number);
    caption_ = "Source (" + number + ")";
    rows_ = {
        textRow(TOVEL_TR("Tovel", "Item"), TOVEL_TR("Tovel", "Details")),
        textRow(TOVEL_TR("Tovel", "No."), number),
        textRow(TOVEL_TR("Tovel", "Title"), sou.title),
        textRow(TOVEL_TR("Tovel", "Author"), sou.author),
        textRow(TOVEL_TR("Tovel", "Publ"), sou.publication),
        textRow(TOVEL_TR("Tovel", "Note"), sou.note, RowClick::SourceNote),
    };
    endLoad();
}

void Browser::gridLoadNote() {
    const int32_t i = state_.store.CurrentNote;
    beginLoad(pageEntry(BrowserView::Note, i));
    const NoteRecord& note = state_.store.note(i);
    caption_ = "Note " + plainNumber(i);
    rows_ = {
        textRow(TOVEL_TR("Tovel", "Item"), TOVEL_TR("Tovel", "Details")),
        textRow(TOVEL_TR("Tovel", "No."), prefixedNumber('N', note.number)),
        textRow(TOVEL_TR("Tovel", "Note"), note.text, RowClick::NoteText),
    };
    endLoad();
}

void Browser::setArrows() {
    const BrowserView r = state_.BrowserRequest;
    arrows_.Back = !back_.empty();
    arrows_.Forward = !forward_.empty();
    arrows_.FamTree = r == BrowserView::Individual || r == BrowserView::Family;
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
    current_.reset();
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
    if (forward)
        *value = *value >= count ? count : *value + 1;
    else
        *value = *value <= 1 ? 1 : *value - 1;
    loadPage(*kind);
}

void Browser::stepInFound(bool forward) {
    int32_t& pos = state_.FoundPosition;
    for (;;) {
        if (!isPageView(state_.BrowserRequest)) return;
        const auto kind = recordKindOf(state_.BrowserRequest);
        const RecordKindInfo& info = kindInfo(*kind);
        const size_t k = static_cast<size_t>(*kind);
        const FoundList& list = state_.*info.found;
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
            const RecordKindInfo& before = kRecordKindTable[k - 1];
            moveTo(pageView(before.kind));
            pos = std::clamp((state_.*before.found).count, 0, FoundList::kCapacity) + 1;
        }
    }
}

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
        case RowClick::SourceNote: sink_.message(s.sou(s.CurrentSource).note); return;
        case RowClick::NoteText: sink_.message(s.note(s.CurrentNote).text); return;
        case RowClick::ListedNote: sink_.message(s.note(row).text); return;
    }
}

void Browser::follow(const BrowserRequest& link) {
    receive(link);
    if (isPageView(link.view)) loadPage(*recordKindOf(link.view));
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
            window_->setTopmost(!state_.BrowserOnTop);
            state_.BrowserOnTop = !state_.BrowserOnTop;
            return;
    }
}

// Opens the other of the two long lists as the main window would, whoever
// opened the browser.
void Browser::listAll() {
    const bool individuals = state_.BrowserRequest == BrowserView::AllIndividuals;
    receive(BrowserRequest::list(individuals ? BrowserView::AllFamilies : BrowserView::AllIndividuals));
    Form_Activate();
}

void Browser::famTree() {
    const RecordStore& s = state_.store;
    if (state_.BrowserRequest == BrowserView::Family)
        window_->showTree(s.fam(s.CurrentFamily).husbandIndex);
    else if (state_.BrowserRequest == BrowserView::Individual)
        window_->showTree(s.CurrentIndividual);
}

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
