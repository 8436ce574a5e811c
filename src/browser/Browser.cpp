#include "browser/Browser.h"

#include <algorithm>
#include <string_view>

#include "dates/Ages.h"
#include "dates/NameDisplay.h"
#include "records/TextValue.h"

namespace tovel {

namespace {

std::string joinDateAndPlace(const std::string& date, const std::string& place) { return date + "  " + place; }

// One summary list: its caption and column header, the records it counts,
// the text of row i, and what a click on a row opens.
struct ListKind {
    BrowserView view;
    const char* title;
    const char* header;
    int32_t RecordStore::*count;
    std::string (*rowText)(const Browser::Names& name, const RecordStore& s, int32_t i);
    ListClick click;
};

constexpr ListKind kListKinds[] = {
    {BrowserView::AllIndividuals, "All individuals", "Individual", &RecordStore::IndividualCount,
     [](const Browser::Names& name, const RecordStore& s, int32_t i) {
         return name(s.ind(i).name, npAllGiven | npSurname);
     },
     ListClick::IndividualPage},
    {BrowserView::AllFamilies, "All families", "Family", &RecordStore::FamilyCount,
     [](const Browser::Names& name, const RecordStore& s, int32_t i) {
         const FamilyRecord& f = s.fam(i);
         return name(s.ind(f.husbandIndex).name, npFirstGiven | npSurname) + " & " +
                name(s.ind(f.wifeIndex).name, npFirstGiven | npSurname);
     },
     ListClick::FamilyPage},
    {BrowserView::AllSources, "All sources", "Source", &RecordStore::SourceCount,
     [](const Browser::Names&, const RecordStore& s, int32_t i) { return std::string(s.sou(i).title); },
     ListClick::SourcePage},
    {BrowserView::AllNotes, "All notes", "Notes", &RecordStore::NoteCount,
     [](const Browser::Names&, const RecordStore& s, int32_t i) { return std::string(s.note(i).text); },
     ListClick::NoteMessage},
    {BrowserView::AllOccupations, "All occupations", "Occupation", &RecordStore::IndividualCount,
     [](const Browser::Names&, const RecordStore& s, int32_t i) { return std::string(s.ind(i).occupation); },
     ListClick::IndividualPage},
    {BrowserView::AllBirths, "All births and places", "Birth and place", &RecordStore::IndividualCount,
     [](const Browser::Names&, const RecordStore& s, int32_t i) {
         return joinDateAndPlace(s.ind(i).birthDate, s.ind(i).birthPlace);
     },
     ListClick::IndividualPage},
    {BrowserView::AllDeaths, "All deaths and places", "Deaths", &RecordStore::IndividualCount,
     [](const Browser::Names&, const RecordStore& s, int32_t i) {
         return joinDateAndPlace(s.ind(i).deathDate, s.ind(i).deathPlace);
     },
     ListClick::IndividualPage},
    {BrowserView::AllMarriages, "All marriages and places", "Marriage and place", &RecordStore::FamilyCount,
     [](const Browser::Names&, const RecordStore& s, int32_t i) {
         return joinDateAndPlace(s.fam(i).marriageDate, s.fam(i).marriagePlace);
     },
     ListClick::FamilyPage},
};

const ListKind* findListKind(BrowserView view) {
    for (const auto& k : kListKinds)
        if (view == k.view) return &k;
    return nullptr;
}

bool startsWith(const std::string& text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Rounded textValue, with a value beyond 32 bits read as 0 (no record).
int32_t wholeOrZero(const std::string& text) { return wholeTextValue(text).value_or(0); }

// The history's entries: a page with its record, a list without one.
BrowserRequest pageEntry(BrowserView view, int32_t record) { return {view, record, std::nullopt}; }

BrowserRequest listEntry(BrowserView view) { return {view, std::nullopt, std::nullopt}; }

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

int32_t frmMinimizeSize(int32_t gridTop, int32_t gridHeight, int32_t rowHeight, int32_t rowCount) {
    int64_t h = int64_t{gridTop} + 430 + int64_t{rowHeight} * rowCount;
    if (h < 6000) return static_cast<int32_t>(h);
    return gridTop + 380 + gridHeight;
}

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

std::string Browser::cell(int32_t r, int32_t column) const {
    if (r < 0 || r >= rowCount() || column < 0 || column > 2) return {};
    if (!showsList()) return rows_[static_cast<size_t>(r)][static_cast<size_t>(column)];
    if (r == 0) return column == 0 ? "Number" : column == 1 ? listHeader_ : "";
    if (column == 0) return plainNumber(r);
    const ListKind* k = column == 1 ? findListKind(listView_) : nullptr;
    if (!k) return {};
    const RecordStore& s = state_.store;
    return k->rowText(Names{state_.settings, s.CharacterSet}, s, r);
}

GridRow Browser::row(int32_t r) const { return {cell(r, 0), cell(r, 1), cell(r, 2)}; }

void Browser::gridLoadInd() {
    const int32_t i = state_.store.CurrentIndividual;
    beginLoad(pageEntry(BrowserView::Individual, i));
    const RecordStore& s = state_.store;
    const IndividualRecord& ind = s.ind(i);
    caption_ = name(ind.name, npSurname | npFirstInitial | npSecondInitial) + " (" + plainNumber(i) + ")";
    rows_.reserve(25);
    rows_.push_back({"Item", "Details", ""});
    rows_.push_back({"No.", signPlaceNumber(i), ""});
    rows_.push_back({"Name", name(ind.name, npAllGiven | npSurname), ""});
    rows_.push_back({"Sex", ind.sex, ""});
    rows_.push_back({"Occ", ind.occupation, ""});
    rows_.push_back({"Birth date", ind.birthDate, ""});
    rows_.push_back({"Birth place", ind.birthPlace, ""});
    rows_.push_back({"Death date", ind.deathDate, ""});
    const int32_t families = ind.spouseFamiliesInUse();
    for (int32_t k = 1; k <= families; ++k)
        rows_.push_back(
            {"Fams " + plainNumber(k), signPlaceNumber(ind.spouseFamilyIndexes[static_cast<size_t>(k)]), ""});
    if (ind.hasParentFamily()) rows_.push_back({"Famc", signPlaceNumber(ind.parentFamilyIndex), ""});
    const PersonAge age = personAge(ind, state_.today());
    std::string ageText;
    if (age.years != -1) {
        ageText = signPlaceNumber(age.years) + " " + age.basis;
        if (age.approximate) ageText = (age.years < 0 ? "about " : "about") + ageText;
    } else {
        ageText = age.basis == kDeceasedBasis ? kDeceasedBasis : "Cannot calculate";
    }
    rows_.push_back({"Age ", ageText, ""});
    if (!ind.note.empty()) rows_.push_back({"Note ", ind.note, ""});
    endLoad();
}

void Browser::gridLoadFam() {
    const int32_t f = state_.store.CurrentFamily;
    beginLoad(pageEntry(BrowserView::Family, f));
    const RecordStore& s = state_.store;
    const FamilyRecord& fam = s.fam(f);
    caption_ = "Family (" + plainNumber(f) + ")";
    rows_.reserve(25);
    rows_.push_back({"Item", "Details", ""});
    rows_.push_back({"No.", plainNumber(f), ""});
    const int32_t husband = fam.husbandIndex;
    const int32_t wife = fam.wifeIndex;
    const int32_t partnerFlags = npSurname | npFirstGiven | npSecondGiven;
    rows_.push_back({"Husband", name(s.ind(husband).name, partnerFlags), plainNumber(husband)});
    rows_.push_back({"Wife", name(s.ind(wife).name, partnerFlags), plainNumber(wife)});
    const int32_t children = fam.childrenInUse();
    for (int32_t j = 1; j <= children; ++j) {
        const int32_t child = fam.childIndexes[static_cast<size_t>(j)];
        rows_.push_back(
            {"Child " + plainNumber(j), name(s.ind(child).name, npFirstGiven | npSecondGiven), plainNumber(child)});
    }
    rows_.push_back({"Marr. date", fam.marriageDate, ""});
    rows_.push_back({"Marr. place", fam.marriagePlace, ""});
    rows_.push_back({"Divorce?", fam.divorced ? "Yes" : "No", ""});
    endLoad();
}

void Browser::gridLoadSou() {
    const int32_t i = state_.store.CurrentSource;
    beginLoad(pageEntry(BrowserView::Source, i));
    const SourceRecord& sou = state_.store.sou(i);
    const std::string number = prefixedNumber('S', sou.number);
    caption_ = "Source (" + number + ")";
    rows_ = {
        {"Item", "Details", ""},    {"No.", number, ""},           {"Title", sou.title, ""},
        {"Author", sou.author, ""}, {"Publ", sou.publication, ""}, {"Note", sou.note, ""},
    };
    endLoad();
}

void Browser::gridLoadNote() {
    const int32_t i = state_.store.CurrentNote;
    beginLoad(pageEntry(BrowserView::Note, i));
    const NoteRecord& note = state_.store.note(i);
    caption_ = "Note " + plainNumber(i);
    rows_ = {
        {"Item", "Details", ""},
        {"No.", prefixedNumber('N', note.number), ""},
        {"Note", note.text, ""},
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

void Browser::individualNoteClicked() {
    const std::string& note = state_.store.ind(state_.store.CurrentIndividual).note;
    // A pointer names its note exactly; the digits-only rule below stays for
    // notes whose cross-reference the pointer spells otherwise (@N05@, @N5@).
    const std::string_view pointer = trimBlanks(note);
    int32_t index = isCrossReference(pointer) ? state_.store.lookupNoteXref(pointer) : 0;
    if (index < 1) {
        const RecordNumber number = notePointerNumber(note);
        if (number < 0) return showLongText(note);
        index = lookupNoteNumber(state_.store, number);
    }
    if (index < 1) return;
    moveTo(BrowserView::Note, index);
    gridLoadNote();
}

void Browser::Grid1_Click(int32_t row) {
    if (row < 0 || row >= rowCount()) return;
    // A copy: a load below replaces the rows.
    const GridRow cells = Browser::row(row);
    const std::string& label = cells[0];
    const BrowserView r = state_.BrowserRequest;
    RecordStore& s = state_.store;
    if (r == BrowserView::Individual) {
        if (startsWith(label, "Fams") || startsWith(label, "Famc")) {
            const int32_t n = wholeOrZero(cells[1]);
            if (n >= 1) {
                moveTo(BrowserView::Family, n);
                gridLoadFam();
            }
        } else if (startsWith(label, "Note")) {
            individualNoteClicked();
        } else if (cells[1].size() < kLongValueLength) {
            sink_.message(cells[1]);
        } else {
            showLongText(cells[1]);
        }
    } else if (r == BrowserView::Family) {
        if (startsWith(label, "Husb") || startsWith(label, "Wife") || startsWith(label, "Chil")) {
            // A row without a link still empties the current individual.
            s.CurrentIndividual = wholeOrZero(cells[2]);
            if (s.CurrentIndividual >= 1) {
                moveTo(BrowserView::Individual);
                gridLoadInd();
            }
        } else {
            sink_.message(cells[1]);
        }
    } else if (r == BrowserView::Source) {
        if (startsWith(label, "Note")) sink_.message(s.sou(s.CurrentSource).note);
    } else if (r == BrowserView::Note) {
        if (startsWith(label, "Note")) sink_.message(s.note(s.CurrentNote).text);
    } else if (const ListKind* k = findListKind(r)) {
        listRowClicked(k->click, row, wholeOrZero(cells[0]));
    }
}

void Browser::listRowClicked(ListClick click, int32_t row, int32_t number) {
    switch (click) {
        case ListClick::IndividualPage:
            if (number < 1) return;
            moveTo(BrowserView::Individual, number);
            return gridLoadInd();
        case ListClick::FamilyPage:
            if (number < 1) return;
            moveTo(BrowserView::Family, number);
            return gridLoadFam();
        case ListClick::SourcePage: moveTo(BrowserView::Source, row); return gridLoadSou();
        case ListClick::NoteMessage: sink_.message(state_.store.note(row).text); return;
    }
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
