// SPDX-License-Identifier: GPL-3.0-or-later
#include "tree/TreeCommands.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "dates/Ages.h"
#include "lineage/DescendentCounts.h"
#include "tree/TreeLayout.h"
#include "tree/TreeReroot.h"
#include "webpage/DescendantsPage.h"

namespace tovel {

namespace {}  // namespace

// A family's block is a run of consecutive person numbers, from indStart through indStart +
// childCount. With indStart 4 and childCount 3 it holds persons 4 to 7. The first family in number
// order that matches wins, and 0 means that no block holds p.
int32_t blockFamily(const TreeState& t, int32_t p) {
    for (int32_t f = 1; f <= familiesInUse(t); ++f) {
        const FamilyNode& n = t.family(f);
        // The sum is taken in 64 bits so that a large indStart cannot overflow, and a negative
        // childCount counts as 0, which leaves indStart alone in the block.
        if (p >= n.indStart && p <= static_cast<int64_t>(n.indStart) + std::max(n.childCount, 0)) return f;
    }
    return 0;
}

// A person's box comes first and brings its family along through blockFamily. The family boxes are
// tested at the same point when that gave no family, so a hit can hold a person, a family, both or
// neither.
TreeHit treeHit(const TreeState& t, double x, double y) {
    TreeHit h;
    h.person = personHit(t, x, y);
    if (h.person) h.family = blockFamily(t, h.person);
    if (!h.family) h.family = familyHit(t, x, y);
    return h;
}

// Without a valid person, as when a family box alone was hit, the menu comes back with its default
// values. A valid p may still come with f 0, so family(0) has to be readable.
PopUpMenu setPopUpMenu(const TreeState& t, const RecordStore& store, int32_t p, int32_t f) {
    PopUpMenu m;
    if (p < 1 || p > personsInUse(t)) return m;
    const PersonNode& n = t.person(p);
    const IndividualRecord& r = store.ind(n.individual);
    const FamilyNode& fn = t.family(f);

    // A spouse's own line is not this picture's line of descent.
    const bool hasFamily = r.spouseFamilyCount >= 1 && (r.spouseFamilyNumbers[1] >= 0 || r.spouseFamilyIndexes[1] > 0);
    m.mnuShowDesEldest = m.mnuShowDesMostDes = hasFamily && fn.indStart != p;
    // A child of the picture has its parents shown already.
    m.mnuShowParents = r.hasParentFamily() && !(p > 1 && n.childOrdinal != 0);
    // Only a person whose own family the picture shows can change it.
    m.mnuNextSpouse = (p == 1 || n.childOrdinal == fn.continuingChild) && r.spouseFamilyCount > 1;
    // These commands need nothing but a valid person, so they do not depend on the families tested
    // above.
    m.mnuSetTop = m.mnuFindRel = m.mnuCountDes = m.mnuCreateHTML = m.mnuTriangle = true;
    return m;
}

// Builds four lines for each child of the person's first spouse family: a stem from the top centre
// and the three sides of a triangle. Its base width follows the child's share of the descendants
// and its depth the generations below. The store is not const because the counts are cached in it
// on first use.
std::vector<ChartLine> descendantChart(const TreeState& t, RecordStore& store, int32_t p) {
    const IndividualRecord& r = store.ind(t.person(p).individual);
    const int32_t fam = r.spouseFamiliesInUse() >= 1 ? r.spouseFamilyIndexes[1] : 0;
    const FamilyRecord& fr = store.fam(fam);
    const int32_t n = fr.childrenInUse();

    // The tables have one place more than there are children, because they are indexed from 1 like
    // childIndexes.
    std::vector<int32_t> descendants(static_cast<size_t>(n) + 1), generations(static_cast<size_t>(n) + 1);
    // Each count can reach the 32-bit limit by itself, so the sum is kept in 64 bits.
    int64_t sum = 0;
    int32_t deepest = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const int32_t child = fr.childIndexes[static_cast<size_t>(i)];
        descendants[static_cast<size_t>(i)] = getDescendentCount(store, child);
        generations[static_cast<size_t>(i)] = getMaxGeneration(store, child);
        sum += descendants[static_cast<size_t>(i)];
        deepest = std::max(deepest, generations[static_cast<size_t>(i)]);
    }

    std::vector<ChartLine> lines;
    // Dividing by n + 1 leaves a margin at both ends of the range from -500 to 500. Three children
    // give a step of 250 and stand at x = -250, 0 and 250.
    const double step = 1000.0 / (n + 1);
    for (int32_t i = 1; i <= n; ++i) {
        const double x = roundUnits(step * i - 500);
        lines.push_back({0, t.toolbarHeight, x, 100});
        // With nobody below any child there is no depth or share to scale by.
        const double depth =
            deepest > 0 ? roundUnits(generations[static_cast<size_t>(i)] * 800.0 / deepest + 100) : 100;
        // The widths of all the children add up to about two steps. With a step of 250, a child
        // with 30 of 60 descendants gets 250 * 2 * 30 / 60 = 250.
        const double width =
            sum > 0 ? roundUnits(step * 2 * descendants[static_cast<size_t>(i)] / static_cast<double>(sum)) : 0;
        const double left = roundUnits(x - width / 2);
        // The sides run from the point at (x, 100) to the left end of the base, along it and back.
        // The deepest child has its base at 900, and one with half as many generations at 500.
        // With 0 generations the base lies at 100 and the triangle is flat.
        lines.push_back({x, 100, left, depth});
        lines.push_back({left, depth, left + width, depth});
        lines.push_back({left + width, depth, x, 100});
    }
    return lines;
}

// A null window is replaced by noWindow_, so the other methods can call through window_ without
// testing it.
TreeCommands::TreeCommands(Tovel1& state, MessageSink& sink, Canvas& canvas, TreeWindow* window)
    : state_(state), sink_(sink), canvas_(canvas), window_(window ? window : &noWindow_) {
    tree_.generationGap = 100;
    view_.greyBackground = state.settings.BackColour;
}

// Takes effect once; later calls return at the top. Until it has run, settingsChanged does
// nothing, because there are no labels to renew.
void TreeCommands::firstShowing(double toolbarHeight) {
    if (shown_) return;
    shown_ = true;
    tree_.toolbarHeight = toolbarHeight;
    // Notes the name settings in force as the first labels are made, for settingsChanged to
    // compare with later.
    labelsMadeFor_ = nameSettings();
    view_.language = window_->language();
    showFirstPicture(tree_, state_, view_, canvas_, state_.store.CurrentIndividual);
    // Set after the picture is built, so that the window starts with nothing to go back to.
    tree_.GoBackAvailable = false;
    chartShown_ = false;
    window_->stateChanged();
    window_->pictureChanged();
}

// Draws on the canvas passed in, which need not be the member canvas_. A chart is redrawn from the
// lines kept in chart_, without counting descendants again.
void TreeCommands::paint(Canvas& canvas) {
    TreeDrawing drawing(tree_, state_, view_, canvas);
    if (!chartShown_) {
        drawing.paintTree();
        return;
    }
    drawing.drawClearForm();
    for (const ChartLine& l : chart_) canvas.line(l.x1, l.y1, l.x2, l.y2, kTreeTextColour);
    // Boxes marked over the chart.
    drawing.replayMarks();
}

// Clearing chartShown_ first makes the next paint show the tree, so each command that ends here
// also leaves the chart.
void TreeCommands::drawWholeTree() {
    chartShown_ = false;
    TreeDrawing(tree_, state_, view_, canvas_).drawWholeTree();
    window_->stateChanged();
    window_->pictureChanged();
}

// Callers store the new size in the settings before the call; nothing is passed here.
void TreeCommands::setFontSize() {
    chartShown_ = false;
    TreeDrawing(tree_, state_, view_, canvas_).setFontSize();
    window_->stateChanged();
    window_->pictureChanged();
}

// The room for dates is measured before the layout, and the drawing comes last because it uses the
// places the layout gave. settingsChanged keeps the same order.
void TreeCommands::layoutAndDraw() {
    TreeDrawing(tree_, state_, view_, canvas_).measureDateRooms();
    layoutManager(tree_, state_.store, canvas_);
    drawWholeTree();
}

// Has to be called before a command alters tree_, since GoBack returns to what is saved here.
void TreeCommands::savePrevious() {
    treeSavePrev(tree_);
    window_->stateChanged();
}

// The selection is a number set by an earlier click, and the picture may have changed since. A
// number beyond the persons now in use is treated as no selection.
int32_t TreeCommands::selectedInUse() const {
    const int32_t p = tree_.selectedPerson;
    return p >= 1 && p <= personsInUse(tree_) ? p : 0;
}

void TreeCommands::markBox(int32_t p, int32_t f, bool erase) {
    TreeDrawing(tree_, state_, view_, canvas_).drawBox(p, f, erase);
    window_->pictureChanged();
}

// The shift state is compared as a whole: Ctrl marks a box, Ctrl with Shift erases the mark, no
// key opens the browser, and other combinations such as Shift alone do nothing. The right button
// selects for the menu commands.
void TreeCommands::Form_MouseDown(int button, int shift, double x, double y) {
    if (button == kLeftButton) {
        const int32_t p = personHit(tree_, x, y);
        const int32_t f = p ? 0 : familyHit(tree_, x, y);
        if (!p && !f) return;
        if (shift == 0) {
            window_->showBrowser(p ? BrowserRequest::page(RecordKind::Individual, tree_.person(p).individual)
                                   : BrowserRequest::page(RecordKind::Family, tree_.family(f).family));
        } else if (shift == kCtrlMask) {
            markBox(p, f, false);
        } else if (shift == (kCtrlMask | kShiftMask)) {
            markBox(p, f, true);
        }
    } else if (button == kRightButton) {
        const TreeHit h = treeHit(tree_, x, y);
        // Stored even when nothing was hit, so a click on an empty place clears the selection and
        // the menu commands then return early.
        tree_.selectedPerson = h.person;
        tree_.selectedFamily = h.family;
        if (h.person || h.family) window_->showPopupMenu(setPopUpMenu(tree_, state_.store, h.person, h.family));
    }
}

// True means the key was used. Left is used up even when there is nothing to go back to, while F
// without exactly Ctrl is left to the caller.
bool TreeCommands::Form_KeyDown(int keyCode, int shift) {
    switch (keyCode) {
        case keys::kDown: arrowClick(TreeButton::DownArrow); return true;
        case keys::kUp: arrowClick(TreeButton::UpArrow); return true;
        case keys::kLeft:
            if (tree_.GoBackAvailable) arrowClick(TreeButton::GoBack);
            return true;
        case keys::kEscape: window_->closeWindow(); return true;
        case 'F':
            if (shift != kCtrlMask) return false;
            Toolbar1_ButtonClick(TreeButton::Find);
            return true;
        default: return false;
    }
}

// The match is exact, including case. An unknown key gives no value, and the button click by name
// then does nothing.
std::optional<TreeButton> treeButtonNamed(std::string_view key) {
    static constexpr std::pair<std::string_view, TreeButton> kKeys[] = {
        {"Open", TreeButton::Open},           {"Save", TreeButton::Save},     {"Fonts", TreeButton::Fonts},
        {"Find", TreeButton::Find},           {"GoBack", TreeButton::GoBack}, {"UpArrow", TreeButton::UpArrow},
        {"DownArrow", TreeButton::DownArrow},
    };
    for (const auto& [name, button] : kKeys)
        if (key == name) return button;
    return std::nullopt;
}

void TreeCommands::Toolbar1_ButtonClick(std::string_view key) {
    if (const auto button = treeButtonNamed(key)) Toolbar1_ButtonClick(*button);
}

void TreeCommands::Toolbar1_ButtonClick(TreeButton button) {
    switch (button) {
        case TreeButton::Open: return mnuFileOpen_Click();
        case TreeButton::Save: return mnuFileSave_Click();
        case TreeButton::Fonts: {
            // A reference, so the new size goes straight into the settings that setFontSize draws
            // from. Repeated clicks give 1, 2, 3, 4 and 1 again.
            int32_t& size = state_.settings.FontSize;
            // A size the settings file made up starts the round again.
            size = size >= 1 && size < 4 ? size + 1 : 1;
            return setFontSize();
        }
        case TreeButton::Find: return window_->showFind();
        case TreeButton::GoBack:
            // arrowClick does not test GoBackAvailable itself, so the test is made here, as it is
            // for the Left key.
            if (tree_.GoBackAvailable) arrowClick(TreeButton::GoBack);
            return;
        case TreeButton::UpArrow:
        case TreeButton::DownArrow: return arrowClick(button);
    }
}

void TreeCommands::arrowClick(TreeButton arrow) {
    if (arrow == TreeButton::GoBack) {
        // Person and family numbers belong to the picture being left, so the selection goes back
        // to the first person with no family.
        tree_.selectedPerson = 1;
        tree_.selectedFamily = 0;
        treeGetPrev(tree_);
        // The view kept may be of another font, other View checks or other
        // name settings: it is laid out for what the window shows now.
        relabelTree(tree_, state_);
        // The labels now match the current settings; without this note settingsChanged would lay
        // the tree out again for no reason.
        labelsMadeFor_ = nameSettings();
        layoutAndDraw();
    } else if (arrow == TreeButton::UpArrow) {
        // The tree is laid out again only when the step returns true; otherwise the picture stays
        // as it is.
        if (upArrow(tree_, state_, sink_)) layoutAndDraw();
    } else if (arrow == TreeButton::DownArrow) {
        if (downArrow(tree_, state_)) layoutAndDraw();
    }
}

// Shared by two menu commands, which differ in the line followed below the person:
// prepareDescendents for the eldest, prepareDescendents3 for the other.
void TreeCommands::showDescendants(bool eldest) {
    const int32_t p = selectedInUse();
    if (!p) return;
    const int32_t f = tree_.selectedFamily;
    savePrevious();
    if (f >= 1) {
        // The family's line is made to continue through the selected child. An ordinal of 0, for
        // someone who is not drawn as a child, falls back to child 1.
        const int32_t ordinal = tree_.person(p).childOrdinal;
        tree_.family(f).continuingChild = ordinal != 0 ? ordinal : 1;
    }
    if (eldest)
        prepareDescendents(tree_, state_, p, f, 1);
    else
        prepareDescendents3(tree_, state_, p, f, 0);
    layoutAndDraw();
}

void TreeCommands::mnuShowDesEldest_Click() { showDescendants(true); }

void TreeCommands::mnuShowDesMostDes_Click() { showDescendants(false); }

void TreeCommands::mnuNextSpouse_Click() {
    const int32_t p = selectedInUse();
    if (!p) return;
    savePrevious();
    PersonNode& n = tree_.person(p);
    int32_t ordinal = n.spouseFamilyOrdinal + 1;
    // Past the last family the round starts again: with three families, ordinal 3 becomes 4 and
    // then 1.
    if (ordinal > state_.store.ind(n.individual).spouseFamiliesInUse()) ordinal = 1;
    n.spouseFamilyOrdinal = ordinal;
    prepareDescendents3(tree_, state_, p, tree_.selectedFamily, ordinal);
    layoutAndDraw();
}

void TreeCommands::mnuCountDes_Click() {
    const int32_t p = selectedInUse();
    if (!p) return;
    RecordStore& s = state_.store;
    // Counting also makes the person the current individual of the shared store, which outlasts
    // this command.
    s.CurrentIndividual = tree_.person(p).individual;
    sink_.message(countDescendentsMessage(s, s.CurrentIndividual));
}

std::string TreeCommands::lifeYears(int32_t p) const {
    if (p < 1 || p > tree_.treePersonCount) return std::string();
    return lifeSpanText(state_.store, tree_.person(p).individual, state_.today());
}

// Suggests a path, lets the user change it, writes the page and offers to open it. The file system
// calls take an error code, so that a folder that cannot be reached moves on to the next choice
// instead of throwing.
void TreeCommands::mnuCreateHTML_Click() {
    const int32_t p = selectedInUse();
    if (!p) return;
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path folder = state_.settings.dirPage;
    if (folder.empty() || !fs::is_directory(folder, ec)) {
        // The second choice is the folder of the open file, and the last is the current directory.
        // A bare file name has no parent path, so it ends at the current directory.
        folder = fs::path(state_.store.CurrentFilePath).parent_path();
        if (!folder.empty()) folder = fs::absolute(folder, ec);
        if (folder.empty() || !fs::is_directory(folder, ec)) folder = fs::current_path(ec);
    }
    const std::string suggested = (folder / kDescendantsPageFile).string();
    const std::optional<std::string> chosen = window_ ? window_->choosePagePath(suggested) : suggested;
    // No path or an empty one ends the command before anything is written.
    if (!chosen || chosen->empty()) return;
    // Made absolute so that the folder remembered below does not depend on the current directory;
    // if that fails the path is used as chosen.
    std::string path = fs::absolute(*chosen, ec).string();
    if (ec) path = *chosen;
    if (createDescendantsPage(state_.store, tree_.person(p).individual, state_.today(), sink_, path) !=
        PageOutcome::Written)
        return;
    // Remembered only after the page was written, so a failed attempt does not change the next
    // suggestion.
    state_.settings.dirPage = fs::path(path).parent_path().string();
    if (sink_.question(pageWrittenQuestion(path)) && window_) window_->openPage(path);
}

// tree_ itself is not altered: the chart is shown in its place until a command draws the tree
// again.
void TreeCommands::mnuTriangle_Click() {
    const int32_t p = selectedInUse();
    if (!p) return;
    savePrevious();
    // The lines are kept because paint needs them each time the window is redrawn.
    chart_ = descendantChart(tree_, state_.store, p);
    chartShown_ = true;
    // The chart is drawn on a cleared area: the boxes marked before are gone.
    view_.marks.clear();
    window_->pictureChanged();
}

void TreeCommands::mnuFindRel_Click() {
    const int32_t p = selectedInUse();
    if (!p) return;
    const std::optional<std::string> answer =
        findRel_.mnuFindRel_Click(state_, tree_.person(p).individual, window_ ? window_->language() : "en");
    // The window is refreshed whether or not there is an answer; the text viewer opens only when
    // there is one.
    window_->stateChanged();
    if (answer) window_->showText(kFindRelationshipTitle, *answer);
}

// The member pointers name one check in the view and its partner in the settings, so the View
// commands can share this code. The setting is given the new value instead of being flipped
// itself, which keeps the two equal.
void TreeCommands::toggleView(bool TreeViewOptions::*option, bool SettingsValues::*setting) {
    bool& checked = view_.options.*option;
    checked = !checked;
    state_.settings.*setting = checked;
    // Years take room of their own, and a spouse left out leaves its place:
    // the boxes are placed again for the new picture.
    layoutAndDraw();
}

void TreeCommands::mnuViewDates_Click() { toggleView(&TreeViewOptions::dates, &SettingsValues::ViewDates); }

void TreeCommands::mnuViewFamilySurnames_Click() {
    toggleView(&TreeViewOptions::familySurnames, &SettingsValues::ViewSurnames);
}

void TreeCommands::mnuViewDescendentMark_Click() {
    toggleView(&TreeViewOptions::descendentMark, &SettingsValues::ViewDescendentMark);
}

void TreeCommands::mnuViewBloodLine_Click() { toggleView(&TreeViewOptions::mainLine, &SettingsValues::ViewMainLine); }

void TreeCommands::mnuViewNoSpouse_Click() { toggleView(&TreeViewOptions::noSpouse, &SettingsValues::ViewNoSpouse); }

void TreeCommands::mnuViewOptions_Click() {
    window_->showOptions();
    // When the name settings changed, settingsChanged has already renewed the picture; otherwise
    // it is drawn here so that other options show.
    if (!settingsChanged()) drawWholeTree();
}

// The settings the labels are compared by. Another setting that alters the labels would have to
// join this pair to be noticed.
std::pair<int32_t, int32_t> TreeCommands::nameSettings() const {
    return {state_.settings.SurnameStyle, state_.settings.SurnamePosn};
}

// Returns true when the labels were renewed, and false before the first showing or when the name
// settings are the same.
bool TreeCommands::settingsChanged() {
    if (!shown_ || nameSettings() == labelsMadeFor_) return false;
    relabelTree(tree_, state_);
    labelsMadeFor_ = nameSettings();
    // The chart shows no names; the tree beneath it is ready for GoBack.
    TreeDrawing(tree_, state_, view_, canvas_).measureDateRooms();
    // layoutAndDraw is not used here because it would turn off a chart that is being shown.
    layoutManager(tree_, state_.store, canvas_);
    if (chartShown_) {
        window_->pictureChanged();
        return true;
    }
    drawWholeTree();
    return true;
}

void TreeCommands::mnuFontsSize_Click(int32_t index) {
    if (index < 0 || index > 3) return;
    // The menu lists the sizes in reverse: index 0 gives size 4 and index 3 gives size 1. The
    // range test above keeps the size within 1 to 4.
    state_.settings.FontSize = 4 - index;
    setFontSize();
}

void TreeCommands::mnuFileExit_Click() { window_->closeWindow(); }

}  // namespace tovel
