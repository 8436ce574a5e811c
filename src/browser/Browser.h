// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "browser/FileIndex.h"
#include "pictures/Pictures.h"
#include "session/KeyCodes.h"
#include "session/MessageSink.h"
#include "session/RecordKinds.h"
#include "session/Requests.h"
#include "session/Tovel1.h"

namespace tovel {

// The grid's columns, declared once: the window's model takes its columns
// from this table and tovel-cli prints one field per entry a view uses, in
// this order, so a new column is one entry here and its text in
// Browser::cell. Pages use the first three; each list the first three and
// its own (Browser::usesColumn).
enum class GridColumn {
    Label,    // the record's number on a list, the row's label on a page
    Text,     // what the row shows
    Link,     // the record a family page's husband, wife or child row names
    Name,     // whose the row's event is: the person or the couple
    Date,     // the event's date
    Place,    // the event's place
    Born,     // the year of birth
    Died,     // the year of death
    Married,  // the year of marriage
    Count,    // how many an index entry stands for
};
enum class ColumnPlace {
    Fixed,   // the grid's frozen first column
    Shown,   // an ordinary column
    Hidden,  // printed by tovel-cli, not shown in the window
};
// How a list is ordered by a column: by number, by date (by its calendar
// meaning: a year alone for its year), or by text in the name order.
enum class SortKey { Number, Date, Text };
struct GridColumnInfo {
    GridColumn column;
    ColumnPlace place;
    SortKey sort;
};
inline constexpr GridColumnInfo kGridColumns[] = {
    {GridColumn::Label, ColumnPlace::Fixed, SortKey::Number},
    {GridColumn::Text, ColumnPlace::Shown, SortKey::Text},
    {GridColumn::Link, ColumnPlace::Hidden, SortKey::Number},
    {GridColumn::Name, ColumnPlace::Shown, SortKey::Text},
    {GridColumn::Date, ColumnPlace::Shown, SortKey::Date},
    {GridColumn::Place, ColumnPlace::Shown, SortKey::Text},
    {GridColumn::Born, ColumnPlace::Shown, SortKey::Number},
    {GridColumn::Died, ColumnPlace::Shown, SortKey::Number},
    {GridColumn::Married, ColumnPlace::Shown, SortKey::Number},
    {GridColumn::Count, ColumnPlace::Shown, SortKey::Number},
};
inline constexpr int32_t kGridColumnCount = static_cast<int32_t>(std::size(kGridColumns));

// The position of a column in the grid.
constexpr int32_t gridColumnIndex(GridColumn column) {
    for (int32_t c = 0; c < kGridColumnCount; ++c)
        if (kGridColumns[static_cast<size_t>(c)].column == column) return c;
    return -1;
}

// One grid row's texts, one per column of kGridColumns.
using GridRow = std::array<std::string, std::size(kGridColumns)>;

// What a click on a row does. A row that opens a page carries that page as
// its link (Browser::link).
enum class RowClick {
    Nothing,
    Open,         // opens the link's page; a row without a link does nothing
    OpenPerson,   // the link's individual becomes current, even the empty individual
                  // 0 of a missing partner, and its page opens from 1 up
    ShowText,     // the row's text in a message box, a long one in the text viewer
    MessageText,  // the row's text in a message box
    ViewerText,   // the row's text in the text viewer
    SourceNote,   // the current source's note in a message box
    NoteText,     // the current note's text in a message box
    ListedNote,   // the text of the note numbered by the row, in a message box
    Picture,      // the row's picture in the picture window
};

// A page row: its texts, what a click on it does and the page it links to.
struct PageRow {
    PageRow(std::string l = {}, std::string t = {}, RowClick c = RowClick::Nothing,
            std::optional<BrowserRequest> to = std::nullopt, int32_t p = -1)
        : label(std::move(l)), text(std::move(t)), click(c), link(std::move(to)), picture(p) {}
    std::string label;
    std::string text;
    RowClick click = RowClick::Nothing;
    std::optional<BrowserRequest> link;
    int32_t picture = -1;  // a Picture row's place among the page's pictures
};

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
    // A long value for the text viewer, under the title the viewer has.
    virtual void showLongText(const std::string& /*text*/) {}
    // The page's pictures, the one at current first; Previous and Next step
    // through the others.
    virtual void showPictures(const std::vector<PictureRef>& /*pictures*/, size_t /*current*/) {}
    virtual void showFind() {}
    // The family tree from the individual.
    virtual void showTree(int32_t /*individual*/) {}
    virtual void hideWindow() {}
    // Keep-on-top on or off, with the "Top" button pressed while on.
    virtual void setTopmost(bool /*on*/) {}
};

// The browser's toolbar buttons, and the button of a key ("Back" ... "Top").
enum class BrowserButton { Back, Forward, Find, ListAll, FamTree, Previous, Next, Top };
std::optional<BrowserButton> browserButtonNamed(std::string_view key);

// The record browser without its window: the lists and pages as rows, the
// caption, the history and every navigation rule. The window owns one and
// shows what it holds; tovel-cli drives the same object.
class Browser {
public:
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
        std::string operator()(std::string_view stored, int32_t flags) const;
    };

    // A request as it arrives: the view into BrowserRequest, its record into
    // the current record of the view's kind, and for an opener BrowserOpener
    // with BrowserLoaded cleared, so that the next activation loads it.
    void receive(const BrowserRequest& request);
    // tovel-cli's browser shows one page and is gone: the file's index is
    // then read for that page alone, not kept ready for every other.
    void setSinglePage(bool single) { singlePage_ = single; }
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
    // The browser moving itself to a list (all repositories, all media).
    void openList(BrowserView view);
    // The page's pictures in file order, and the one shown beside a
    // person's page (none on other pages).
    const std::vector<PictureRef>& pictures() const { return pictures_; }
    const std::optional<PictureRef>& thumbnail() const { return thumbnail_; }
    // The grid's rows, row 0 the column headers. A page holds its few rows;
    // a summary list holds only its kind and count, and makes a row when it
    // is asked for, from the store as it is then: the window asks for the
    // rows it paints, tovel-cli for every row. A row outside the count is
    // empty.
    int32_t rowCount() const;
    GridRow row(int32_t r) const;
    // One cell of a row (a position in kGridColumns), made alone: the list's
    // number without its name.
    std::string cell(int32_t r, int32_t column) const;
    std::string cell(int32_t r, GridColumn column) const;
    // cell(r, column) written at the end of out: the rows of a large list are
    // written straight into the text printed.
    void appendCell(std::string& out, int32_t r, int32_t column) const;
    // What a click on the row does, and the page it opens (a request of the
    // browser moving itself, without an opener); nothing outside the rows.
    RowClick click(int32_t r) const;
    std::optional<BrowserRequest> link(int32_t r) const;
    // A summary list is shown (rather than a page or nothing).
    bool showsList() const { return listCount_ >= 0; }
    // The columns of the view shown: tovel-cli prints these, the window
    // shows those of them that are not hidden (shownColumn).
    bool usesColumn(int32_t column) const;
    bool showsColumn(int32_t column) const;

    // A list's order and filter. The rows are a permutation of the list's
    // entries (nothing is held per row but its number): sorted by a column
    // (its second sort the other way round; by the number column ascending
    // the list's own order again), and only those whose texts hold every
    // word of the filter, by the search's matching. Both are kept until the
    // next load; a page ignores them.
    void sortByColumn(int32_t column);
    void setFilter(std::string_view text);
    int32_t sortColumn() const { return sortColumn_; }
    bool sortDescending() const { return descending_; }
    const std::string& filter() const { return filter_; }
    // The number of the list's entry (a record, or a place, surname or event
    // of an index) row r shows; 0 for row 0 and outside the rows.
    int32_t entryAt(int32_t r) const;
    const BrowserArrows& arrows() const { return arrows_; }

    // The history: the view shown (none before the first load and between a
    // step back or forward and the load it makes), and the views Back and
    // Forward return to, the nearest last. Its entries name no opener: a step
    // through the history is the browser moving itself.
    using History = std::vector<BrowserRequest>;
    const std::optional<BrowserRequest>& currentEntry() const { return current_; }
    const History& backList() const { return back_; }
    const History& forwardList() const { return forward_; }

private:
    // The three history steps every load starts with.
    void pushHistory(const BrowserRequest& entry);
    void beginLoad(const BrowserRequest& entry);
    void endLoad();
    // Back and Forward share everything but the direction.
    void moveThroughHistory(History& from, History& to);
    void stepInStore(bool forward);
    void stepInFound(bool forward);
    void loadPage(RecordKind kind);
    // A repository's or media object's page, from the file index.
    void gridLoadOther();
    // Who points at what and the records the load passes by, made when a
    // page first needs them and again when another file has been loaded.
    // A browser kept for many pages reads every pointer at once; one that
    // shows a single page (setSinglePage) reads only what that page needs.
    const FileIndex& fileIndex(const IndexNeed& need = {}) const;
    void showLongText(const std::string& text);
    void listAll();
    void famTree();
    void follow(const BrowserRequest& link);
    // The browser moving itself: the view (and its record) change, the opener stays.
    void moveTo(BrowserView view, std::optional<int32_t> record = std::nullopt);
    std::string name(std::string_view stored, int32_t flags) const;
    // The indexes a list of the view needs, made at its load.
    void buildIndexes(BrowserView view);
    std::string entryCell(int32_t entry, GridColumn column) const;
    // entryCell written at the end of out, for the lists of people and
    // events; false, with nothing written, for the others.
    bool appendEntryCell(std::string& out, int32_t entry, GridColumn column) const;
    std::string headerCell(GridColumn column) const;
    std::optional<BrowserRequest> entryLink(int32_t entry) const;
    // The rows again from the entries, their order and the filter's matches.
    void arrangeRows();
    // The text the filter looks in: the row's shown cells.
    std::string filterText(int32_t entry) const;

    Tovel1& state_;
    MessageSink& sink_;
    BrowserWindow* window_;
    BrowserWindow noWindow_;

    std::string caption_;
    // A page's rows; empty while a list is shown.
    std::vector<PageRow> rows_;
    // The list shown: its view, its column header and its count of records
    // (rows 1 to listCount_); -1 while a page is shown.
    BrowserView listView_ = BrowserView::None;
    std::string listHeader_;
    int32_t listCount_ = -1;
    // The record of the request of a list of one place or surname.
    int32_t listRecord_ = 0;
    BrowserArrows arrows_;

    // The indexes: each place and surname once with how many name it (in
    // the name order), every event as its record times 4 plus its kind
    // (birth, occupation, death, marriage).
    struct IndexEntry {
        std::string text;
        int32_t count = 0;
    };
    std::vector<IndexEntry> places_;
    std::vector<IndexEntry> surnames_;
    std::vector<int32_t> events_;
    // The list's entries when it is not simply 1 to listCount_ (the events
    // of one place, the people of one surname).
    std::vector<int32_t> base_;
    bool baseAll_ = true;
    // The rows from 1 on when sorted, filtered or not the whole list: the
    // entries they show; empty and unused while rowsAll_.
    std::vector<int32_t> shown_;
    bool rowsAll_ = true;
    // The base's positions in the sort order (empty in the list's own), and
    // which of them the filter lets through (empty without a filter).
    std::vector<int32_t> sorted_;
    std::vector<char> matches_;
    // The open list's order by the text column sorted last, kept so that
    // sorting by it again, either way round, makes no keys: the positions
    // by key, and for each whether its key is the one before's. Made anew
    // when the order or the way names are written has changed since.
    struct TextOrder {
        int32_t column = -1;
        NameOrder order = NameOrder::Alphabet;
        int32_t surnameStyle = 0;
        int32_t surnamePosn = 0;
        std::vector<int32_t> ascending;
        std::vector<char> tied;
    };
    TextOrder textOrder_;
    int32_t sortColumn_ = 0;
    bool descending_ = false;
    std::string filter_;
    int32_t otherRecord_ = 0;
    std::vector<PictureRef> pictures_;
    std::optional<PictureRef> thumbnail_;
    // The pictures of a record's lines, for its page; the file index when
    // the lines point at a media record, which only it knows.
    const FileIndex* takePictures(const std::vector<GedcomLine>& lines);
    mutable std::shared_ptr<const FileIndex> index_;
    bool singlePage_ = false;
    mutable LoadedFile indexedFile_;

    std::optional<BrowserRequest> current_;
    History back_;
    History forward_;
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
RecordNumber notePointerNumber(std::string_view note);

}  // namespace tovel
