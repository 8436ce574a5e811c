// SPDX-License-Identifier: GPL-3.0-or-later
// Every window under German: no English word left in a caption, tooltip,
// accessible name, heading or fixed label. The file's own words (names,
// places, the values of a page) are not looked at: only what the program
// writes around them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include "MainWindowFixture.h"
#include "RecordingSink.h"
#include "TempGedcom.h"
#include "browser/ui/frmList.h"
#include "charts/ui/frmCharts.h"
#include "check/ui/frmCheck.h"
#include "find/ui/frmFind.h"
#include "pictures/ui/PictureWindow.h"
#include "platform/Translate.h"
#include "session/Requests.h"
#include "shell/ui/frmOptions.h"
#include "tree/ui/frmTree.h"

using namespace tovel;

namespace {

// Words that are English and no German word in the windows' texts ("Filter",
// "Text", "Links", "Zoom" are German too, so are left out), each matched as a
// whole word with its case.
const char* const kEnglishWords[] = {
    "the",         "and",      "of",       "with",       "without",     "from",      "Previous",     "Next",
    "Back",        "Forward",  "Find",     "Individual", "individual",  "Family",    "family",       "Families",
    "Sources",     "Source",   "Note",     "Notes",      "Match",       "case",      "Ignore",       "accents",
    "Options",     "Picture",  "Pictures", "Fit",        "Severity",    "Line",      "line",         "Record",
    "Finding",     "finding",  "findings", "Ancestors",  "Hourglass",   "Fan",       "Relationship", "Keep",
    "Show",        "Open",     "Save",     "Cancel",     "Close",       "Print",     "View",         "Language",
    "spelled",     "Spelled",  "sound",    "sounds",     "Sounds",      "death",     "birth",        "born",
    "died",        "married",  "error",    "warning",    "note",        "Structure", "Chronology",   "Repositories",
    "Charts",      "Chart",    "Tree",     "tree",       "Generations", "Parents",   "Children",     "Spouse",
    "Citations",   "Facts",    "Date",     "Place",      "File",        "Help",      "Copy",         "Select",
    "years",       "people",   "person",   "nothing",    "found",       "Threshold", "Down",         "Largest",
    "Large",       "Medium",   "Small",    "zoom",       "Zoom in",     "Zoom out",  "or",           "Move",
    "through",     "More",     "Less",     "alive",      "all",         "Display",   "Draw",         "All media",
    "individuals", "families",
};

// Texts pass through two static helpers: collect() flattens a window into lines such as "Open
// tooltip: Datei öffnen", and english() keeps those to be reported. Both rely on the first ": " of
// a line parting where a text stands from the text itself.
class WindowWordsTest : public tovel::test::MainWindowFixture<tovel::test::RecordingSink> {
protected:
    void TearDown() override {
        // The options window is built on the fixture's state_ and sink_, so it goes before the
        // fixture is torn down. English is loaded again at the end, because the language would
        // otherwise stay German for the next test.
        options_.reset();
        MainWindowFixture::TearDown();
        loadTranslations("en");
    }

    // What a window shows that the program wrote, each with where it is.
    static void collect(QWidget* top, QStringList& out) {
        // A blank text is dropped here, so callers may pass whatever a widget returns. The three
        // strings go into one arg() call, which leaves a "%1" inside a shown text as it is.
        const auto add = [&out](const QObject* o, const char* what, const QString& text) {
            if (!text.trimmed().isEmpty()) out << QString("%1 %2: %3").arg(o->objectName(), what, text);
        };
        QList<QWidget*> widgets = top->findChildren<QWidget*>();
        // findChildren() leaves out the widget it is called on, so the window itself is added for
        // its own tooltip and accessible name.
        widgets.prepend(top);
        add(top, "title", top->windowTitle());
        for (QWidget* w : widgets) {
            add(w, "tooltip", w->toolTip());
            add(w, "name", w->accessibleName());
            add(w, "description", w->accessibleDescription());
            if (auto* l = qobject_cast<QLabel*>(w); l && !l->objectName().isEmpty()) add(w, "label", l->text());
            if (auto* b = qobject_cast<QAbstractButton*>(w)) add(w, "button", b->text());
            // A caption longer in the language than in English must still fit its button.
            if (auto* b = qobject_cast<QPushButton*>(w); b && b->isVisible()) {
                // The & of a shortcut is not drawn, so it is taken out of a copy before measuring.
                // Six pixels are added for the edges: a caption 60 pixels wide needs 66, and a
                // button of 65 is reported. Hidden buttons are not measured.
                const int needed = b->fontMetrics().horizontalAdvance(QString(b->text()).remove('&')) + 6;
                if (b->width() < needed)
                    out << QString("%1 clipped: %2 (%3 of %4 pixels)")
                               .arg(b->objectName(), b->text())
                               .arg(b->width())
                               .arg(needed);
            }
            if (auto* g = qobject_cast<QGroupBox*>(w)) add(w, "frame", g->title());
            if (auto* e = qobject_cast<QLineEdit*>(w)) add(w, "placeholder", e->placeholderText());
            if (auto* m = qobject_cast<QMenu*>(w)) add(w, "menu", m->title());
            // Items are read from Combo3 alone. Other boxes can hold the file's words, like the
            // search results in Combo1, whose headings the test picks out itself.
            if (auto* c = qobject_cast<QComboBox*>(w); c && c->objectName() == "Combo3")
                for (int i = 0; i < c->count(); ++i) add(w, "item", c->itemText(i));
            if (auto* t = qobject_cast<QTabBar*>(w))
                for (int i = 0; i < t->count(); ++i) add(w, "tab", t->tabText(i));
            if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model()) {
                // Only the column headings are taken, since the cells can hold the file's own
                // words. The row headings of a record page are read in the test.
                const QAbstractItemModel* m = v->model();
                for (int c = 0; c < m->columnCount(); ++c)
                    add(w, "heading", m->headerData(c, Qt::Horizontal).toString());
            }
            for (QAction* a : w->actions()) {
                add(a, "action", a->text());
                // An action without a tooltip of its own returns one made from its text. That
                // would only repeat the line above, so it is passed as an empty string, which
                // add() drops.
                add(a, "tooltip", a->toolTip() == QString(a->text()).remove('&') ? QString() : a->toolTip());
            }
        }
    }
    // The lines of what was collected that hold an English word.
    static QStringList english(const QStringList& texts) {
        QStringList misses;
        for (const QString& t : texts) {
            // An & inside a word, as in "Ca&ncel", would hide the word from the match.
            const QString shown = QString(t).remove('&');
            // Only what follows the first ": " is judged. The part before it holds English object
            // names and words such as "finding", which is itself in the list.
            const QString text = shown.mid(shown.indexOf(": ") + 2);
            // A clipped caption is reported whatever its language, so it skips the word test,
            // which good German would pass.
            if (t.contains(" clipped: ")) {
                misses << t;
                continue;
            }
            for (const char* word : kEnglishWords) {
                // The word must stand alone, with neither a letter nor a hyphen beside it: "Date"
                // is not found in "Datei", nor "File" in "File-Manager". Case counts, so the tag
                // NOTE is neither "Note" nor "note".
                const QRegularExpression re("(^|[^\\w-])" + QRegularExpression::escape(word) + "($|[^\\w-])");
                if (re.match(text).hasMatch()) {
                    misses << t;
                    break;
                }
            }
        }
        return misses;
    }

    std::unique_ptr<frmOptions> options_;
};

TEST_F(WindowWordsTest, EveryWindowInGermanHasNoEnglishWord) {
    // A language that cannot be loaded falls back to English, and then nearly every text would be
    // reported. The test stops here instead.
    ASSERT_EQ(loadTranslations("de"), "de");
    start(TOVEL_FIXTURES "/media.ged");
    WindowHub& hub = window_->windows();
    QStringList texts;
    collect(window_.get(), texts);

    hub.showFind();
    frmFind* find = hub.find().window();
    collect(find, texts);
    // A search's caption and the headings of its results, then one that finds nothing.
    for (const char* words : {"Lane", "Nobody"}) {
        // The caption and the results are read right after the click, without waiting for events,
        // so the search has to be finished when click() returns.
        find->findChild<QLineEdit*>("Text1")->setText(words);
        find->findChild<QPushButton*>("Command1")->click();
        // Lines added by hand need a prefix ending in ": " too. Without one, a text like "Treffer:
        // 3" would be judged by its "3" alone.
        texts << "results: " + find->findChild<QLabel*>("Label2")->text();
        auto* results = find->findChild<QComboBox*>("Combo1");
        for (int i = 0; i < results->count(); ++i)
            if (results->itemText(i).startsWith("---")) texts << "results: " + results->itemText(i);
    }

    frmList* list = hub.list().show(BrowserRequest::page(RecordKind::Individual, 1));
    collect(list, texts);
    // The page's own labels (the row headings), not its values.
    const QAbstractItemModel* page = list->grid1()->model();
    // Stays -1 when no row is labelled as a picture; the assertion after the loop then stops the
    // test before a click on an invalid index.
    int pictureRow = -1;
    for (int r = 0; r < page->rowCount(); ++r) {
        const QString label = page->headerData(r, Qt::Vertical).toString();
        texts << "page label: " + label;
        // The age, which the page builds around its numbers.
        if (label.startsWith(tx("Age ").trimmed()) || label == tx("Picture"))
            texts << "page value: " + page->index(r, 1).data().toString();
        // The labels are shown in German, so the row is looked for by the translated word; a plain
        // "Picture" would match none.
        if (label == tx("Picture")) pictureRow = r;
    }
    ASSERT_GE(pictureRow, 0);
    QTableView* g = list->grid1();
    // The click goes to the viewport, because visualRect() gives viewport coordinates and an item
    // view takes its mouse events there.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(page->index(pictureRow, 1)).center());
    ASSERT_NE(list->pictureWindow(), nullptr);
    collect(list->pictureWindow(), texts);
    for (BrowserView view : {BrowserView::AllIndividuals, BrowserView::AllFamilies, BrowserView::AllSources,
                             BrowserView::AllEvents, BrowserView::AllMedia}) {
        // Each view is collected through the list pointer obtained above, so show() has to refill
        // that same window.
        hub.list().show(BrowserRequest::list(view));
        collect(list, texts);
    }

    hub.showTree(1);
    collect(hub.tree().window(), texts);
    for (ChartKind kind : {ChartKind::Ancestors, ChartKind::Hourglass, ChartKind::Fan, ChartKind::Relationship}) {
        hub.showCharts(1);
        hub.charts().window()->setKind(kind);
        collect(hub.charts().window(), texts);
    }

    action("mnuViewFileCheck")->trigger();
    auto* check = window_->findChild<frmCheck*>("frmCheck");
    ASSERT_NE(check, nullptr);
    collect(check, texts);
    // Its findings' severities and messages, and the summary above them.
    for (QTreeWidgetItemIterator it(check->findings()); *it; ++it)
        texts << "finding: " + (*it)->text(0) + " " + (*it)->text(3);

    // Kept in a member so that TearDown() can destroy it at the right moment, even when an
    // assertion ends the test early. It is shown before collecting, as only visible buttons are
    // measured.
    options_ = std::make_unique<frmOptions>(state_, sink_);
    options_->show();
    collect(options_.get(), texts);

    hub.showText(std::nullopt, "Hilfe");
    collect(hub.text().window(), texts);

    // All windows are judged together at the end, so one failure lists every miss with its place.
    const QStringList misses = english(texts);
    EXPECT_TRUE(misses.isEmpty()) << misses.join('\n').toStdString();
}

// The file check's findings under German: each kind of fault of a small file,
// its message built around tags, cross-references and numbers.
TEST_F(WindowWordsTest, TheFileChecksFindingsInGerman) {
    // Among the faults: a sex of Q, a death in 1850 before a birth in 1900, the unknown tag FOO, a
    // link to a family F9 that does not exist, a level jumping from 1 to 3, and a date that is no
    // date. I2 names F1 as its parents' family, which does not list it as a child, F1 names a
    // husband who does not point back, and F2 is empty. The names avoid the listed English words,
    // as a message may quote them.
    const tovel::test::TempGedcom file(tovel::test::TempGedcom::lines(
        {"0 HEAD",         "1 GEDC",      "2 VERS 5.5.1", "1 CHAR UTF-8", "0 @I1@ INDI",      "1 NAME Al /Oak/",
         "1 SEX Q",        "1 BIRT",      "2 DATE 1900",  "1 DEAT",       "2 DATE 1850",      "1 FOO bar",
         "1 _CUSTOM x",    "1 FAMS @F9@", "3 NOTE jump",  "0 @I2@ INDI",  "1 NAME Bea /Oak/", "1 BIRT",
         "2 DATE someday", "1 FAMC @F1@", "0 @F1@ FAM",   "1 HUSB @I3@",  "0 @I3@ INDI",      "1 NAME Cy /Elm/",
         "0 @F2@ FAM",     "0 TRLR"}));
    ASSERT_EQ(loadTranslations("de"), "de");
    start(file.path());
    action("mnuViewFileCheck")->trigger();
    auto* check = window_->findChild<frmCheck*>("frmCheck");
    ASSERT_NE(check, nullptr);
    QStringList texts{"summary: " + check->findChild<QLabel*>("Summary")->text()};
    int findings = 0;
    for (QTreeWidgetItemIterator it(check->findings()); *it; ++it) {
        texts << "finding: " + (*it)->text(0) + " " + (*it)->text(2) + " " + (*it)->text(3);
        // Top-level items are the groups, so only items with a parent count: a group with three
        // findings adds 3, not 4.
        findings += (*it)->parent() ? 1 : 0;
    }
    // Without this floor, a check that found nothing would pass, having no message to hold an
    // English word.
    EXPECT_GE(findings, 10);
    const QStringList misses = english(texts);
    EXPECT_TRUE(misses.isEmpty()) << misses.join('\n').toStdString();
}

}  // namespace
