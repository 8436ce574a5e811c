#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/KeyCodes.h"
#include "session/MessageSink.h"
#include "session/RecordKinds.h"
#include "session/Requests.h"
#include "session/Tovel1.h"

namespace tovel {

// One grid row: the label or record number, the text, and the hidden link.
using GridRow = std::array<std::string, 3>;

// The toolbar buttons whose enabled state follows the view; the others are
// always enabled.
struct BrowserArrows {
    bool Back = false;
    bool Forward = false;
    bool FamTree = false;
    bool Previous = false;
    bool Next = false;
};

// The record an opener names for a page of the kind: a number outside 0 to
// the kind's capacity is the empty record 0. A store read whole has no
// capacity: any number from 0 up stands.
int32_t pageRecord(RecordKind kind, int32_t n, bool wholeFile = false);

// What the browser asks of the window that shows it. Every call has a
// default that does nothing, so the CLI and tests listen only to what they need.
class BrowserWindow {
public:
    virtual ~BrowserWindow() = default;
    // Around every load, so a view over the rows can be reset safely.
    virtual void gridAboutToLoad() {}
    // The caption and the rows are final; the window fits its height.
    virtual void gridLoaded() {}
    virtual void arrowsChanged() {}
    // The text viewer has its text (showText); it is to be shown.
    virtual void showText() {}
    virtual void showFind() {}
    virtual void showTree() {}
    virtual void hideWindow() {}
    // Keep-on-top on or off, with the "Top" button pressed while on.
    virtual void setTopmost(bool /*on*/) {}
};

// What a click on a row of a summary list opens.
enum class ListClick {
    IndividualPage,  // the page of the individual numbered in column 0
    FamilyPage,      // the page of the family numbered in column 0
    SourcePage,      // the page of the source of the row
    NoteMessage,     // the row's note in a message box
};

// The browser's toolbar buttons, and the button of a key ("Back" ... "Top").
enum class BrowserButton { Back, Forward, Find, ListAll, FamTree, Previous, Next, Top };
std::optional<BrowserButton> browserButtonNamed(std::string_view key);

// The record browser without its window: the lists and pages as rows, the
// caption, the history and every navigation rule. The window owns one and
// shows what it holds; tovel-cli drives the same object.
class Browser {
public:
    static constexpr int kHistoryEntryLength = 9;
    static constexpr int kLongValueLength = 101;  // shown in the text viewer from this length on

    // Shift state bits of key events (session/KeyCodes.h).
    static constexpr int kShiftMask = keys::kShiftMask;
    static constexpr int kCtrlMask = keys::kCtrlMask;
    static constexpr int kAltMask = keys::kAltMask;

    Browser(Tovel1& state, MessageSink& sink, BrowserWindow* window = nullptr);

    // Names as the browser shows them, under the settings and the file's
    // character set.
    struct Names {
        const SettingsValues& settings;
        const std::string& characterSet;
        std::string operator()(const std::string& stored, int32_t flags) const;
    };

    // Loads the request once per opening: openers clear BrowserLoaded.
    void Form_Activate();

    void gridLoad();
    void gridLoadAllSomething(const std::string& title, const std::string& header, int32_t count);
    void gridLoadInd();
    void gridLoadFam();
    void gridLoadSou();
    void gridLoadNote();

    // One of Back, Forward, Previous and Next; the other buttons do nothing here.
    void moveBackForward(BrowserButton action);
    void setArrows();
    void Grid1_Click(int32_t row);
    void Toolbar1_ButtonClick(BrowserButton button);
    // By the button's key, as the toolbar names it; an unknown key does nothing.
    void Toolbar1_ButtonClick(std::string_view key);
    // True when the key table acts on the key, so the window keeps it from its controls.
    bool Form_KeyDown(int keyCode, int shift);

    const std::string& caption() const { return caption_; }
    // The grid's rows, row 0 the column headers. A page holds its few rows;
    // a summary list holds only its kind and count, and makes a row when it
    // is asked for, from the store as it is then: the window asks for the
    // rows it paints, tovel-cli for every row. A row outside the count is
    // empty.
    int32_t rowCount() const;
    GridRow row(int32_t r) const;
    // One cell of a row (column 0, 1 or 2), made alone: the list's number
    // without its name.
    std::string cell(int32_t r, int32_t column) const;
    // A summary list is shown (rather than a page or nothing).
    bool showsList() const { return listCount_ >= 0; }
    const BrowserArrows& arrows() const { return arrows_; }

    const std::string& currentEntry() const { return current_; }
    const std::string& backList() const { return back_; }
    const std::string& forwardList() const { return forward_; }

private:
    // The three history steps every load starts with.
    void pushHistory(const std::string& entry);
    void beginLoad(const std::string& entry);
    void endLoad();
    // Back and Forward share everything but the direction.
    void moveThroughHistory(std::string& from, std::string& to);
    void stepInStore(bool forward);
    void stepInFound(bool forward);
    void loadPage(RecordKind kind);
    void showLongText(const std::string& text);
    void individualNoteClicked();
    void listAll();
    void famTree();
    // A list row clicked: number is the row's column 0.
    void listRowClicked(ListClick click, int32_t row, int32_t number);
    // The browser moving itself: the view (and its record) change, the opener stays.
    void moveTo(BrowserView view, std::optional<int32_t> record = std::nullopt);
    std::string name(const std::string& stored, int32_t flags) const;

    Tovel1& state_;
    MessageSink& sink_;
    BrowserWindow* window_;
    BrowserWindow noWindow_;

    std::string caption_;
    // A page's rows; empty while a list is shown.
    std::vector<GridRow> rows_;
    // The list shown: its view, its column header and its count of records
    // (rows 1 to listCount_); -1 while a page is shown.
    BrowserView listView_ = BrowserView::None;
    std::string listHeader_;
    int32_t listCount_ = -1;
    BrowserArrows arrows_;

    std::string current_;
    std::string back_;
    std::string forward_;
};

// The window height, in twips, that shows the whole grid. The window keeps
// it from view to view: one that shrank to a short page and grew for the
// next moved its buttons and rows under the pointer.
int32_t browserHeight(int32_t gridTop, int32_t gridHeight);

// The number forms of the pages.
std::string plainNumber(int32_t n);
std::string signPlaceNumber(int32_t n);
std::string prefixedNumber(char letter, RecordNumber n);

// The RecordNumber of the note a stored NOTE value points at, or -1 when the
// value is note text rather than a pointer.
RecordNumber notePointerNumber(const std::string& note);

}  // namespace tovel
