#include "browser/Browser.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "dates/Ages.h"
#include "dates/NameDisplay.h"
#include "records/TextValue.h"

namespace tovel {

namespace {

struct ListKind {
    const char* request;
    const char* title;
    const char* header;
};

constexpr ListKind kListKinds[] = {
    {"ALLINDS", "All individuals", "Individual"},   {"ALLFAMS", "All families", "Family"},
    {"ALLSOUR", "All sources", "Source"},           {"ALLNOTS", "All notes", "Notes"},
    {"ALLOCCU", "All occupations", "Occupation"},   {"ALLBIRT", "All births and places", "Birth and place"},
    {"ALLDEAT", "All deaths and places", "Deaths"}, {"ALLMARR", "All marriages and places", "Marriage and place"},
};

const ListKind* findListKind(const std::string& request) {
    for (const auto& k : kListKinds)
        if (request == k.request) return &k;
    return nullptr;
}

bool startsWith(const std::string& text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Rounded textValue, with a value beyond 32 bits read as 0 (no record).
int32_t wholeOrZero(const std::string& text) { return wholeTextValue(text).value_or(0); }

std::string pageEntry(const char* kind, int32_t value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "*%s%05d", kind, static_cast<int>(value));
    return buf;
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

std::string joinDateAndPlace(const std::string& date, const std::string& place) { return date + "  " + place; }

}  // namespace

bool isListKind(const std::string& request) { return findListKind(request) != nullptr; }

bool isPageKind(const std::string& request) { return pageKindOf(request).has_value(); }

void setPageRecord(RecordStore& store, const std::string& request, int32_t n) {
    const auto kind = pageKindOf(request);
    if (!kind) return;
    const RecordKindInfo& k = kindInfo(*kind);
    store.*k.current = n >= 0 && n <= k.capacity ? n : 0;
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

void Browser::Form_Activate() {
    if (state_.BrowserLoaded) return;
    state_.BrowserLoaded = true;
    gridLoad();
}

void Browser::gridLoad() {
    const std::string& r = state_.BrowserRequest;
    const RecordStore& s = state_.store;
    if (auto kind = pageKindOf(r)) return loadPage(*kind);
    const ListKind* k = findListKind(r);
    if (!k) return;
    int32_t count = 0;
    if (r == "ALLINDS" || r == "ALLOCCU" || r == "ALLBIRT" || r == "ALLDEAT")
        count = s.IndividualCount;
    else if (r == "ALLFAMS" || r == "ALLMARR")
        count = s.FamilyCount;
    else if (r == "ALLSOUR")
        count = s.SourceCount;
    else
        count = s.NoteCount;
    gridLoadAllSomething(k->title, k->header, count);
}

std::string Browser::name(const std::string& stored, int32_t flags) const {
    return nameDisplay(stored, flags, state_.settings.SurnameStyle, state_.settings.SurnamePosn,
                       state_.store.CharacterSet);
}

void Browser::pushHistory(const std::string& entry) {
    back_ += current_;
    setArrows();
    current_ = entry;
}

void Browser::beginLoad(const std::string& entry) {
    window_->gridAboutToLoad();
    pushHistory(entry);
}

void Browser::endLoad() { window_->gridLoaded(); }

void Browser::gridLoadAllSomething(const std::string& title, const std::string& header, int32_t count) {
    const std::string kind = state_.BrowserRequest;
    beginLoad("*" + kind + " ");
    caption_ = title;
    count = std::max(count, 0);
    const RecordStore& s = state_.store;
    rows_.assign(static_cast<size_t>(count) + 1, GridRow{});
    rows_[0] = {"Number", header, ""};
    for (int32_t i = 1; i <= count; ++i) {
        GridRow& row = rows_[static_cast<size_t>(i)];
        row[0] = plainNumber(i);
        std::string& text = row[1];
        if (kind == "ALLINDS") {
            text = name(s.ind(i).name, npAllGiven | npSurname);
        } else if (kind == "ALLFAMS") {
            const FamilyRecord& f = s.fam(i);
            text = name(s.ind(f.husbandIndex).name, npFirstGiven | npSurname) + " & " +
                   name(s.ind(f.wifeIndex).name, npFirstGiven | npSurname);
        } else if (kind == "ALLSOUR") {
            text = s.sou(i).title;
        } else if (kind == "ALLNOTS") {
            text = s.note(i).text;
        } else if (kind == "ALLOCCU") {
            text = s.ind(i).occupation;
        } else if (kind == "ALLBIRT") {
            text = joinDateAndPlace(s.ind(i).birthDate, s.ind(i).birthPlace);
        } else if (kind == "ALLDEAT") {
            text = joinDateAndPlace(s.ind(i).deathDate, s.ind(i).deathPlace);
        } else if (kind == "ALLMARR") {
            text = joinDateAndPlace(s.fam(i).marriageDate, s.fam(i).marriagePlace);
        }
    }
    endLoad();
}

void Browser::gridLoadInd() {
    const int32_t i = state_.store.CurrentIndividual;
    beginLoad(pageEntry("IND", i));
    const RecordStore& s = state_.store;
    const IndividualRecord& ind = s.ind(i);
    caption_ = name(ind.name, npSurname | npFirstInitial | npSecondInitial) + " (" + plainNumber(i) + ")";
    rows_.clear();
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
    std::string basis;
    const int32_t age = ageCalc(ind.birthDate, ind.deathDate, basis, state_.today());
    rows_.push_back({"Age ", age == -1 ? "Cannot calculate" : signPlaceNumber(age) + " " + basis, ""});
    if (!ind.note.empty()) rows_.push_back({"Note ", ind.note, ""});
    endLoad();
}

void Browser::gridLoadFam() {
    const int32_t f = state_.store.CurrentFamily;
    beginLoad(pageEntry("FAM", f));
    const RecordStore& s = state_.store;
    const FamilyRecord& fam = s.fam(f);
    caption_ = "Family (" + plainNumber(f) + ")";
    rows_.clear();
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
    beginLoad(pageEntry("SOU", i));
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
    beginLoad(pageEntry("NOT", i));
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
    const std::string& r = state_.BrowserRequest;
    arrows_.Back = !back_.empty();
    arrows_.Forward = !forward_.empty();
    arrows_.FamTree = r == "IND" || r == "FAM";
    arrows_.Previous = arrows_.Next = isPageKind(r);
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

void Browser::moveThroughHistory(std::string& from, std::string& to) {
    // With nothing to go back to there is no view to restore; the button is
    // disabled then, and the current view must not be lost.
    if (from.size() < kHistoryEntryLength) return;
    to += current_;
    current_.clear();
    const std::string entry = from.substr(from.size() - kHistoryEntryLength);
    const std::string request = entry.substr(1, 3);
    state_.BrowserRequest = request;
    if (auto kind = pageKindOf(request)) {
        state_.store.*kindInfo(*kind).current = wholeOrZero(entry.substr(4, 5));
        from.erase(from.size() - kHistoryEntryLength);
        loadPage(*kind);
    } else if (request == "ALL") {
        state_.BrowserRequest = entry.substr(1, 7);
        from.erase(from.size() - kHistoryEntryLength);
        gridLoad();
    }
}

void Browser::stepInStore(bool forward) {
    RecordStore& s = state_.store;
    const auto kind = pageKindOf(state_.BrowserRequest);
    if (!kind) return;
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
        const auto kind = pageKindOf(state_.BrowserRequest);
        if (!kind) return;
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
            state_.BrowserRequest = kRecordKindTable[k + 1].request;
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
            state_.BrowserRequest = before.request;
            pos = std::clamp((state_.*before.found).count, 0, FoundList::kCapacity) + 1;
        }
    }
}

void Browser::moveBackForward(const std::string& action) {
    if (action == "Back") {
        moveThroughHistory(back_, forward_);
    } else if (action == "Forward") {
        moveThroughHistory(forward_, back_);
    } else if (action == "Next" || action == "Previous") {
        const bool forward = action == "Next";
        if (state_.BrowserOpener == "frmTovel")
            stepInStore(forward);
        else if (state_.BrowserOpener == "frmFind")
            stepInFound(forward);
    }
    setArrows();
}

void Browser::showLongText(const std::string& text) {
    state_.TextWindowText = text;
    window_->showText();
}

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
    state_.store.CurrentNote = index;
    state_.BrowserRequest = "NOT";
    gridLoadNote();
}

void Browser::Grid1_Click(int32_t row) {
    if (row < 0 || row >= static_cast<int32_t>(rows_.size())) return;
    // Copies: a load below replaces the rows.
    const GridRow cells = rows_[static_cast<size_t>(row)];
    const std::string& label = cells[0];
    const std::string r = state_.BrowserRequest;
    RecordStore& s = state_.store;
    if (r == "IND") {
        if (startsWith(label, "Fams") || startsWith(label, "Famc")) {
            const int32_t n = wholeOrZero(cells[1]);
            if (n >= 1) {
                s.CurrentFamily = n;
                state_.BrowserRequest = "FAM";
                gridLoadFam();
            }
        } else if (startsWith(label, "Note")) {
            individualNoteClicked();
        } else if (cells[1].size() < kLongValueLength) {
            sink_.message(cells[1]);
        } else {
            showLongText(cells[1]);
        }
    } else if (r == "FAM") {
        if (startsWith(label, "Husb") || startsWith(label, "Wife") || startsWith(label, "Chil")) {
            s.CurrentIndividual = wholeOrZero(cells[2]);
            if (s.CurrentIndividual >= 1) {
                state_.BrowserRequest = "IND";
                gridLoadInd();
            }
        } else {
            sink_.message(cells[1]);
        }
    } else if (r == "SOU") {
        if (startsWith(label, "Note")) sink_.message(s.sou(s.CurrentSource).note);
    } else if (r == "NOT") {
        if (startsWith(label, "Note")) sink_.message(s.note(s.CurrentNote).text);
    } else if (r == "ALLINDS" || r == "ALLOCCU" || r == "ALLBIRT" || r == "ALLDEAT") {
        const int32_t n = wholeOrZero(cells[0]);
        if (n >= 1) {
            s.CurrentIndividual = n;
            state_.BrowserRequest = "IND";
            gridLoadInd();
        }
    } else if (r == "ALLFAMS" || r == "ALLMARR") {
        const int32_t n = wholeOrZero(cells[0]);
        if (n >= 1) {
            s.CurrentFamily = n;
            state_.BrowserRequest = "FAM";
            gridLoadFam();
        }
    } else if (r == "ALLSOUR") {
        s.CurrentSource = row;
        state_.BrowserRequest = "SOU";
        gridLoadSou();
    } else if (r == "ALLNOTS") {
        sink_.message(s.note(row).text);
    }
}

void Browser::Toolbar1_ButtonClick(const std::string& key) {
    if (key == "Back" || key == "Forward" || key == "Next" || key == "Previous") {
        moveBackForward(key);
    } else if (key == "Find") {
        window_->showFind();
    } else if (key == "ListAll") {
        state_.BrowserRequest = state_.BrowserRequest == "ALLINDS" ? "ALLFAMS" : "ALLINDS";
        state_.BrowserOpener = "frmTovel";
        state_.BrowserLoaded = false;
        Form_Activate();
    } else if (key == "FamTree") {
        RecordStore& s = state_.store;
        if (state_.BrowserRequest == "FAM")
            s.CurrentIndividual = s.fam(s.CurrentFamily).husbandIndex;
        else if (state_.BrowserRequest != "IND")
            return;
        window_->showTree();
    } else if (key == "Top") {
        window_->setTopmost(!state_.BrowserOnTop);
        state_.BrowserOnTop = !state_.BrowserOnTop;
    }
}

bool Browser::Form_KeyDown(int keyCode, int shift) {
    switch (keyCode) {
        case keys::kEscape: window_->hideWindow(); return true;
        case keys::kLeft: Toolbar1_ButtonClick("Previous"); return true;
        case keys::kRight: Toolbar1_ButtonClick("Next"); return true;
        case 'F':
            if (shift != kCtrlMask) return false;
            window_->showFind();
            return true;
        case 'L':
            if (shift != kCtrlMask) return false;
            Toolbar1_ButtonClick("ListAll");
            return true;
        default: return false;
    }
}

}  // namespace tovel
