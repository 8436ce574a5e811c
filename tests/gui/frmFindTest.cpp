// SPDX-License-Identifier: GPL-3.0-or-later
// The find window driven through its real widgets on the offscreen platform,
// with the browser it opens.
#include "WindowTestFixture.h"
#include "find/ui/frmFind.h"
#include "platform/Translate.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include "../browser/BrowserTestSupport.h"
#include "shell/ui/WindowHub.h"
#include "shell/ui/frmTovel.h"

using namespace tovel;
using namespace tovel::test;

namespace {

// Drives the find window through its real widgets and follows what it opens in the browser. The
// Harness loads a small family into a fresh state and owns the WindowHub that makes both windows;
// its helpers reach controls by object name and act as the user would, by keys, clicks and picks.
// Call open() before any helper that touches a control, since w is null until then. Results, the
// browser's opener and the keep-on-top switch outlive a window, while its texts and check boxes do
// not, and several tests rest on that difference.
struct Harness {
    Tovel1 state;
    RecordingSink sink;
    WindowHub hub{state, sink};
    QPointer<frmFind> w;

    Harness() { loadFamily(state); }
    // Closes the windows in the destructor's body, before the members they work on are destroyed.
    ~Harness() { hub.closeAll(); }

    // Waits until the window is active, because focus and key handling depend on it. It also
    // serves to show a hidden window again or to make a new one after destroy().
    frmFind& open() {
        w = hub.find().show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.data()));
        return *w;
    }
    // EXPECT rather than ASSERT, because an ASSERT can only be used in a function returning void.
    // The name is printed, so a renamed control is easy to find.
    template <typename T = QWidget>
    T* control(const char* name) const {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Looks for a button first, which covers check boxes, then a label, then a group box's title.
    // An unknown name is a failure, not an empty caption that might match by chance.
    QString text(const char* name) const {
        if (auto* b = w->findChild<QAbstractButton*>(name)) return b->text();
        if (auto* l = w->findChild<QLabel*>(name)) return l->text();
        if (auto* g = w->findChild<QGroupBox*>(name)) return g->title();
        ADD_FAILURE() << name;
        return {};
    }
    // Every line of the results list in order, the header lines of each kind included.
    QStringList results() const {
        QStringList l;
        auto* c = control<QComboBox>("Combo1");
        for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
        return l;
    }
    bool checked(const char* name) const { return control<QCheckBox>(name)->isChecked(); }
    // Replaces the text rather than adding to it, and types key by key so that the box sees real
    // input.
    void type(const char* box, const QString& t) {
        auto* e = control<QLineEdit>(box);
        e->setFocus();
        e->clear();
        QTest::keyClicks(e, t);
    }
    // Sends the key where the user's would go, to the focused widget, but falls back to Text1 when
    // the focus is nowhere or in another window, such as a browser just opened.
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != w) target = control("Text1");
        QTest::keyClick(target, k, m);
    }
    void click(const char* button) { QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton); }
    // A pick of line k in a list, as the user makes it.
    void pick(const char* combo, int k) {
        auto* c = control<QComboBox>(combo);
        c->setCurrentIndex(k);
        // Qt sends activated only for a user's choice, not for setCurrentIndex, so it is emitted
        // by hand.
        emit c->activated(k);
    }
    frmList* browser() { return hub.list().window(); }
    FindWindowLogic& logic() { return w->logic(); }
    // An empty caption stands for no browser, so a comparison fails instead of reading through
    // null.
    QString browserCaption() { return browser() ? browser()->windowTitle() : QString(); }
    void browserButton(const char* key) {
        QWidget* b = browser()->Toolbar1()->widgetForAction(browser()->button(key));
        ASSERT_NE(b, nullptr) << key;
        QTest::mouseClick(b, Qt::LeftButton);
    }
};

// A mnemonic presses its button a moment after the key.
template <typename Condition>
bool waitUntil(Condition done) {
    // Gives up after 100 waits of 10 ms, about a second, and asks the condition a last time for
    // the answer.
    for (int i = 0; i < 100 && !done(); ++i) QTest::qWait(10);
    return done();
}

// Closing alone may only hide a window or post its deletion. Sending the deferred deletes here
// makes it happen now, so that the QPointer in the Harness is null afterwards.
void destroy(QWidget* w) {
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(frmFind, ControlsCaptionsAndDefaults) {
    Harness t;
    frmFind& w = t.open();
    EXPECT_EQ(w.objectName(), "frmFind");
    EXPECT_EQ(w.windowTitle(), "Find");
    const std::pair<const char*, const char*> captions[] = {
        {"Label1", "Find what (max 4 words)"},
        {"Frame1", "Find in"},
        {"Check2", "&Individual"},
        {"Check3", "Famil&y"},
        {"Check4", "Sources"},
        {"Check5", "Note"},
        {"Frame3", "Options"},
        {"Check1", "Match &case"},
        {"Command1", "&Find"},
        {"Command2", "&Cancel"},
        {"Label2", "Results"},
        {"Command4", "&More >>>"},
        {"Command5", "Go >>"},
    };
    for (const auto& [name, caption] : captions) EXPECT_EQ(t.text(name), caption) << name;
    // The parent matters as well as the caption: the four kinds to search belong to the "Find in"
    // frame, Match case to the options.
    for (const char* box : {"Check2", "Check3", "Check4", "Check5"})
        EXPECT_EQ(t.control(box)->parentWidget()->objectName(), "Frame1") << box;
    EXPECT_EQ(t.control("Check1")->parentWidget()->objectName(), "Frame3");
    // Individuals and families are searched by default; sources, notes and matching by case must
    // be asked for.
    EXPECT_TRUE(t.checked("Check2") && t.checked("Check3"));
    EXPECT_FALSE(t.checked("Check4") || t.checked("Check5") || t.checked("Check1"));
    EXPECT_FALSE(t.control("Text2")->isEnabled());
    EXPECT_EQ(t.control<QComboBox>("Combo1")->count(), 0);
    auto* combo2 = t.control<QComboBox>("Combo2");
    ASSERT_EQ(combo2->count(), 15);
    EXPECT_EQ(combo2->currentIndex(), 0);
    EXPECT_EQ(combo2->itemText(13), "Families with twins");
    EXPECT_EQ(t.state.FoundTotal, 0);  // picking the first question at creation ran nothing

    QList<QAction*> buttons = w.Toolbar1()->actions();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->objectName(), "Top");
    EXPECT_EQ(buttons[0]->toolTip(), "Keeps this screen on top all the time");

    const int dy = w.logicalDpiY();
    // The heights are in twips, 1440 to the inch: at 96 dpi 4230 gives 282 pixels, and 4965 with
    // the questions shown gives 331.
    EXPECT_EQ(w.frameGeometry().height(), qRound(4230 * dy / 1440.0));
    t.click("Command4");
    EXPECT_EQ(t.text("Command4"), "<<< &Less");
    EXPECT_EQ(w.frameGeometry().height(), qRound(4965 * dy / 1440.0));
    t.click("Command4");
    EXPECT_EQ(t.text("Command4"), "&More >>>");
}

// A search typed and picked, then the browser's Next and Previous through
// the results of two kinds.
TEST(frmFind, SearchPickAndStepThroughTwoKinds) {
    Harness t;
    t.open();
    t.type("Text1", "smith");
    t.key(Qt::Key_Return);
    // Three items in a list of five lines: the two headers are not counted.
    EXPECT_EQ(t.text("Label2"), "Results (3 items found)");
    EXPECT_EQ(t.results(),
              (QStringList{"-------INDIVIDUALS-------", "I001. SMITH, John William", "I003. SMITH, Ann Eliza",
                           "-------FAMILIES-------", "F1. SMITH, John William & JONES, Mary"}));
    // With more than one result the search waits for a pick.
    EXPECT_EQ(t.browser(), nullptr);
    t.pick("Combo1", 0);  // a header opens nothing
    EXPECT_EQ(t.browser(), nullptr);

    t.pick("Combo1", 1);
    ASSERT_NE(t.browser(), nullptr);
    EXPECT_TRUE(t.browser()->isVisible());
    EXPECT_EQ(t.browserCaption(), "SMITH, J. W. (1)");
    EXPECT_EQ(t.state.BrowserOpener, Opener::FindWindow);

    // The second Next runs past the family and leaves it shown, so the first Previous only comes
    // back onto it and the second reaches Ann. At the front, a Previous too many leaves John in
    // place.
    const char* steps[][2] = {
        {"Next", "SMITH, A. E. (3)"},     {"Next", "Family (1)"},           {"Next", "Family (1)"},  // past the end
        {"Previous", "Family (1)"},       {"Previous", "SMITH, A. E. (3)"}, {"Previous", "SMITH, J. W. (1)"},
        {"Previous", "SMITH, J. W. (1)"},
    };
    for (const auto& [button, caption] : steps) {
        t.browserButton(button);
        EXPECT_EQ(t.browserCaption(), caption) << button;
    }
    EXPECT_EQ(t.state.BrowserRequest, BrowserView::Individual);

    // Picking the family line opens it straight away.
    t.pick("Combo1", 4);
    EXPECT_EQ(t.browserCaption(), "Family (1)");
    t.browserButton("Previous");
    EXPECT_EQ(t.browserCaption(), "SMITH, A. E. (3)");
}

TEST(frmFind, OneResultOpensAtOnce) {
    Harness t;
    t.open();
    // Typed in small letters, which find "Leeds" because Match case is off.
    t.type("Text1", "leeds");
    t.click("Command1");
    EXPECT_EQ(t.text("Label2"), "Results (1 item found)");
    ASSERT_NE(t.browser(), nullptr);
    EXPECT_EQ(t.browserCaption(), "SMITH, J. W. (1)");
}

TEST(frmFind, ResultsShowDecodedByTheFilesCharacterSet) {
    Harness t;
    // Replaces the family loaded by the Harness, before the window is opened on it.
    loadInto(t.state.store, TOVEL_FIXTURES "/ansel.ged");
    t.open();
    // Only the plain letters of the name are typed, so the test is about how results are shown,
    // not about typing accents.
    t.type("Text1", "Jos");
    t.key(Qt::Key_Return);
    const QString wife = QString::fromUtf8("M\xC3\x9CLLER, Jos\xC3\xA9");
    EXPECT_EQ(t.results(), (QStringList{"-------INDIVIDUALS-------", "I001. " + wife, "-------FAMILIES-------",
                                        QString::fromUtf8("F1. DVO\xC5\x98\xC3\x81K, Anton\xC3\xADn & ") + wife}));
}

// The options frame's folding box and sounds-like list reach the search.
TEST(frmFind, AccentsAndSoundsLikeOptions) {
    Harness t;
    loadInto(t.state.store, TOVEL_FIXTURES "/search-forms.ged");
    t.open();
    EXPECT_TRUE(t.checked("Check6"));
    auto* sounds = t.control<QComboBox>("Combo3");
    EXPECT_EQ(sounds->count(), 3);
    EXPECT_EQ(sounds->currentIndex(), 0);
    // Without families the counts and lists below speak of individuals alone.
    t.control<QCheckBox>("Check3")->setChecked(false);
    t.type("Text1", "MORIKE");
    t.key(Qt::Key_Return);
    EXPECT_EQ(t.control<QLabel>("Label2")->text(), "Results (1 item found)");
    t.control<QCheckBox>("Check6")->setChecked(false);
    t.key(Qt::Key_Return);
    // The same word finds nothing once folding is off, so it was the folding that found the
    // accented name. The list then holds one line saying so and is not left empty.
    EXPECT_EQ(t.results(), QStringList{"-------NO RECORDS-------"});
    t.type("Text1", "Schmidt");
    // The second entry turns on matching by sound: "Schmidt" now brings Smith and Schmitt too,
    // while families stay switched off from above.
    sounds->setCurrentIndex(1);
    t.click("Command1");
    EXPECT_EQ(t.results(), (QStringList{"-------INDIVIDUALS-------", "I005. SMITH, John", "I006. SCHMIDT, Karl",
                                        "I007. SCHMITT, Jakob"}));
    // Nothing of the options frame is cut off at this desktop's font.
    auto* frame = t.control<QGroupBox>("Frame3");
    // Both rectangles are in the frame's own coordinates, since geometry() is relative to the
    // parent.
    for (QWidget* c : {static_cast<QWidget*>(t.control("Check6")), static_cast<QWidget*>(sounds)})
        EXPECT_TRUE(frame->rect().contains(c->geometry())) << c->objectName().toStdString();
}

// The closed sounds-like list shows its longest item whole ("Daitch-Mokotoff"
// was cut to "Daitch-Mokoto"), in every language, inside its frame and clear
// of the buttons.
TEST(frmFind, TheSoundsLikeListIsAsWideAsItsLongestItem) {
    for (const char* lang : {"en", "de", "fr"}) {
        SCOPED_TRACE(lang);
        // Loaded before the window is made, so that its controls are built with this language's
        // texts.
        loadTranslations(lang);
        Harness t;
        t.open();
        auto* sounds = t.control<QComboBox>("Combo3");
        // The room the closed box draws its item in, beside the arrow.
        QStyleOptionComboBox opt;
        opt.initFrom(sounds);
        // The style is asked for the edit field alone; the width of the whole box would count the
        // arrow and borders as room for text.
        const QRect field =
            sounds->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, sounds);
        for (int i = 0; i < sounds->count(); ++i)
            EXPECT_GE(field.width(), sounds->fontMetrics().horizontalAdvance(sounds->itemText(i)))
                << sounds->itemText(i).toStdString();
        auto* frame = t.control<QGroupBox>("Frame3");
        EXPECT_TRUE(frame->rect().contains(sounds->geometry()));
        EXPECT_LT(frame->geometry().right(), t.control("Command1")->geometry().left());
    }
    // Back to English, because the tests after this one compare English captions.
    loadTranslations("en");
}

TEST(frmFind, KeyTable) {
    Harness t;
    t.open();
    t.control("Text1")->setFocus();
    t.key(Qt::Key_I, Qt::ControlModifier);
    EXPECT_FALSE(t.checked("Check2"));
    t.key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_FALSE(t.checked("Check3"));
    // The mnemonic presses the box as a click does, a moment later, and takes the focus.
    t.key(Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(waitUntil([&] { return t.checked("Check1"); }));
    // The mnemonic left the focus on Check1, so it is put back before the Tab is tried.
    t.control("Text1")->setFocus();
    // Tab only moves the focus.
    QWidget* before = QApplication::focusWidget();
    EXPECT_EQ(before, t.control("Text1"));
    t.key(Qt::Key_Tab);
    EXPECT_FALSE(t.checked("Check2"));
    EXPECT_NE(QApplication::focusWidget(), before);
    // What the keys toggled is what the search uses: sources by case.
    t.key(Qt::Key_I, Qt::ControlModifier);
    // Now individuals and sources are ticked, families not, and Match case is on from the mnemonic
    // above.
    QTest::mouseClick(t.control<QCheckBox>("Check4"), Qt::LeftButton);
    t.type("Text1", "york");
    t.key(Qt::Key_F, Qt::ControlModifier);
    // "york" in small letters finds nothing while case counts; the same word finds two items once
    // Match case is cleared below.
    EXPECT_EQ(t.text("Label2"), "Results (no items found)");
    t.key(Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(waitUntil([&] { return !t.checked("Check1"); }));
    t.control("Text1")->setFocus();
    t.key(Qt::Key_Return);
    EXPECT_EQ(t.text("Label2"), "Results (2 items found)");
    // Sources come after individuals in the list, so the source is its last line.
    EXPECT_EQ(t.results().last(), "S1. Parish register");
    // The consumed keys do not reach the text box.
    EXPECT_EQ(t.control<QLineEdit>("Text1")->text(), "york");

    t.key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(t.w->isVisible());
    // Ctrl+Q hid the window, so it is shown again for Escape to be tried on its own.
    t.open();
    t.key(Qt::Key_Escape);
    EXPECT_FALSE(t.w->isVisible());
}

// The text boxes' own keys work as in every text box; Match case keeps Alt+C.
TEST(frmFind, EditingKeysInFindWhat) {
    Harness t;
    t.open();
    t.type("Text1", "Leeds");
    auto* text1 = t.control<QLineEdit>("Text1");
    // Emptied first, so that the "Leeds" found there later can only come from Ctrl+C.
    QApplication::clipboard()->clear();
    t.key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(text1->selectedText(), "Leeds");
    t.key(Qt::Key_C, Qt::ControlModifier);
    // Ctrl+C copies and leaves Match case alone; only Alt+C below reaches the check box.
    EXPECT_FALSE(t.checked("Check1"));
    EXPECT_EQ(QApplication::clipboard()->text(), "Leeds");
    t.key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(text1->text(), "");
    t.key(Qt::Key_V, Qt::ControlModifier);
    t.key(Qt::Key_V, Qt::ControlModifier);
    // Cut emptied the box, so two pastes give the word twice.
    EXPECT_EQ(text1->text(), "LeedsLeeds");
    EXPECT_FALSE(t.checked("Check1"));
    t.key(Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(waitUntil([&] { return t.checked("Check1"); }));
}

// The dropped question list shows each question whole, and N has room for
// its digits without overlapping its neighbours.
TEST(frmFind, QuestionsAndTheirNumberAreNotCutOff) {
    Harness t;
    t.open();
    auto* questions = t.control<QComboBox>("Combo2");
    int widest = 0;
    for (int i = 0; i < questions->count(); ++i)
        widest = std::max(widest, questions->view()->fontMetrics().horizontalAdvance(questions->itemText(i)));
    // Compares with the list's minimum width, which holds whatever the closed box measures.
    EXPECT_GT(questions->view()->minimumWidth(), widest);
    auto* n = t.control<QLineEdit>("Text2");
    // Five digits is the width asked of the box for N.
    EXPECT_GT(n->width(), n->fontMetrics().horizontalAdvance("00000"));
    EXPECT_LT(questions->geometry().right(), n->geometry().left());
    EXPECT_LT(n->geometry().right(), t.control("Command5")->geometry().left());
}

TEST(frmFind, HiddenKeepsEverythingClosedStartsAfresh) {
    Harness t;
    frmFind& w = t.open();
    t.type("Text1", "mary");
    // Clears Family, which both narrows the search to Mary herself and gives the window a setting
    // to remember.
    t.key(Qt::Key_Y, Qt::ControlModifier);
    t.click("Command1");
    t.click("Command2");
    EXPECT_FALSE(w.isVisible());
    frmFind& again = t.open();
    // Cancel only hid the window: the same object comes back, with its text and check boxes as
    // they were.
    EXPECT_EQ(&again, &w);
    EXPECT_EQ(t.control<QLineEdit>("Text1")->text(), "mary");
    EXPECT_FALSE(t.checked("Check3"));
    const QStringList shown = t.results();
    EXPECT_EQ(shown, (QStringList{"-------INDIVIDUALS-------", "I002. JONES, Mary"}));

    // From here w and again refer to a deleted window; only the QPointer and the copied list may
    // be used.
    destroy(t.w);
    EXPECT_FALSE(t.w);
    t.open();
    EXPECT_EQ(t.control<QLineEdit>("Text1")->text(), "");
    EXPECT_TRUE(t.checked("Check3"));
    // The new window's text and boxes are back at their defaults, yet it shows the last search's
    // results, which are therefore kept outside the window.
    EXPECT_EQ(t.results(), shown);
    EXPECT_EQ(t.text("Label2"), "Results (1 item found)");
}

TEST(frmFind, QuestionsFromTheList) {
    Harness t;
    t.open();
    t.click("Command4");  // "&More >>>" shows the questions
    t.pick("Combo2", 6);
    // Question 6 needs a number, so the pick enables the box of N and moves the focus there
    // instead of running; the label below still has no count.
    EXPECT_TRUE(t.control("Text2")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), t.control("Text2"));
    EXPECT_EQ(t.text("Label2"), "Results");
    t.type("Text2", "0");
    // Each text box selects its whole text when it gets the focus.
    t.control("Text1")->setFocus(Qt::TabFocusReason);
    t.control("Text2")->setFocus(Qt::TabFocusReason);
    // Lets the event loop run before the selection is read, as the box may select its text only
    // after the focus event.
    QCoreApplication::processEvents();
    EXPECT_EQ(t.control<QLineEdit>("Text2")->selectedText(), "0");
    t.click("Command5");
    EXPECT_EQ(t.text("Label2"), "Results (1 item found)");
    EXPECT_EQ(t.results(), (QStringList{"-------INDIVIDUALS-------", "I001. SMITH, John William"}));
    EXPECT_EQ(t.browser(), nullptr);  // "Go >>" opens nothing

    t.pick("Combo2", 1);
    // Question 1 takes no number, so the box is disabled again and the pick runs the question at
    // once.
    EXPECT_FALSE(t.control("Text2")->isEnabled());
    ASSERT_NE(t.browser(), nullptr);  // one result from a pick opens
    EXPECT_EQ(t.browserCaption(), "SMITH, J. W. (1)");
}

// On the closed question list the keys move through the questions without
// running them; Enter runs the one reached, as "Go >>" does, and a question
// with N asks for its number first.
TEST(frmFind, TheKeyboardMovesThroughTheQuestionsAndEnterRunsOne) {
    Harness t;
    t.open();
    t.click("Command4");
    auto* questions = t.control<QComboBox>("Combo2");
    questions->setFocus();
    // Label and results as they stand before any key, to show below that moving runs nothing.
    const QString label = t.text("Label2");
    const QStringList results = t.results();
    const int last = questions->count() - 1;
    const struct {
        Qt::Key key;
        int reached;
    } steps[] = {{Qt::Key_Down, 1}, {Qt::Key_Down, 2},        {Qt::Key_Right, 3},   {Qt::Key_Up, 2},
                 {Qt::Key_Left, 1}, {Qt::Key_End, last},      {Qt::Key_Down, last}, {Qt::Key_Home, 0},
                 {Qt::Key_Up, 0},   {Qt::Key_PageDown, last}, {Qt::Key_PageUp, 0},  {Qt::Key_Down, 1}};
    // The keys stop at both ends without wrapping: Down on the last question and Up on the first
    // stay put. The logic's own index must follow each step, as it decides which question Enter
    // runs. The last step leaves question 1 chosen.
    for (const auto& s : steps) {
        QTest::keyClick(questions, s.key);
        EXPECT_EQ(questions->currentIndex(), s.reached) << s.key;
        EXPECT_EQ(t.logic().Combo2ListIndex, s.reached) << s.key;
        EXPECT_EQ(t.text("Label2"), label) << s.key;  // nothing run
        EXPECT_EQ(t.results(), results) << s.key;
        EXPECT_EQ(t.browser(), nullptr) << s.key;
    }
    // "Latest born", run by Enter: its one answer opens.
    QTest::keyClick(questions, Qt::Key_Return);
    ASSERT_NE(t.browser(), nullptr);
    EXPECT_EQ(t.browserCaption(), "SMITH, J. W. (1)");

    // A question with N: Enter on the list goes to the box of N, Enter there runs it.
    t.w->activateWindow();
    // The browser just opened may have taken the activation, and the focus checks below need the
    // find window active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(t.w.data()));
    questions->setFocus();
    // Five steps down from question 1 reach question 6.
    for (int k = 1; k < 6; ++k) QTest::keyClick(questions, Qt::Key_Down);
    ASSERT_EQ(questions->currentIndex(), 6);
    EXPECT_TRUE(t.control("Text2")->isEnabled());
    QTest::keyClick(questions, Qt::Key_Enter);
    // With no number yet, Enter moves on to the box of N and runs nothing.
    EXPECT_EQ(QApplication::focusWidget(), t.control("Text2"));
    QTest::keyClicks(t.control("Text2"), "0");
    QTest::keyClick(t.control("Text2"), Qt::Key_Return);
    EXPECT_EQ(t.text("Label2"), "Results (1 item found)");
    EXPECT_EQ(t.results(), (QStringList{"-------INDIVIDUALS-------", "I001. SMITH, John William"}));

    // With its number there, Enter on the list runs it at once.
    t.control<QLineEdit>("Text2")->setText("5");
    questions->setFocus();
    QTest::keyClick(questions, Qt::Key_Return);
    // The count changes from one to none, which shows that Enter ran the question anew with 5.
    EXPECT_EQ(t.text("Label2"), "Results (no items found)");
}

TEST(frmFind, TopOutlivesTheWindow) {
    Harness t;
    frmFind& w = t.open();
    QWidget* top = w.Toolbar1()->widgetForAction(w.Top());
    QTest::mouseClick(top, Qt::LeftButton);
    EXPECT_TRUE(w.Top()->isChecked());
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(w.isVisible());
    // Destroyed while on top, so that the next window meets a switch left on.
    destroy(t.w);
    frmFind& again = t.open();
    EXPECT_FALSE(again.Top()->isChecked());
    QTest::mouseClick(again.Toolbar1()->widgetForAction(again.Top()), Qt::LeftButton);
    // The new window starts unticked although the kept switch still reads on. The first press
    // therefore turns the switch off, and the button stays as it was.
    EXPECT_FALSE(again.Top()->isChecked());
    EXPECT_FALSE(again.windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST(frmFind, OpenedByTheBrowser) {
    Harness t;
    // Opens the browser first, without a find window, so the one checked below can only come from
    // the button.
    frmList* list = t.hub.list().show(BrowserRequest::page(RecordKind::Individual, 2));
    QTest::mouseClick(list->Toolbar1()->widgetForAction(list->button("Find")), Qt::LeftButton);
    ASSERT_NE(t.hub.find().window(), nullptr);
    EXPECT_TRUE(t.hub.find().window()->isVisible());
    // Hidden again, so that being visible afterwards proves the key works too.
    t.hub.find().window()->hide();
    QTest::keyClick(list->grid1(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(t.hub.find().window()->isVisible());
}

TEST(frmFind, OpenedByTheMainWindow) {
    const SettingsHome home;
    TempGedcom file(TempGedcom::lines(kFamilyLines));
    Tovel1 state;
    RecordingSink sink;
    {
        frmTovel main(state, sink, file.path());
        main.Form_Load();
        FindWindowHost& find = main.windows().find();
        // True only for a window that exists and is visible, so it can be asked before the first
        // one is made.
        auto shown = [&] { return find.window() && find.window()->isVisible(); };

        // The menu, the toolbar and Ctrl+F in Text1 are tried in turn, with the window hidden
        // between them so each must show it itself.
        main.findChild<QAction*>("mnuViewFind")->trigger();
        EXPECT_TRUE(shown());
        find.window()->hide();
        main.findChild<QAction*>("Find")->trigger();
        EXPECT_TRUE(shown());
        find.window()->hide();
        QTest::keyClick(main.findChild<QLineEdit*>("Text1"), Qt::Key_F, Qt::ControlModifier);
        EXPECT_TRUE(shown());

        // A result picked there opens the browser the main window owns.
        QPointer<frmFind> w = find.window();
        auto* text1 = w->findChild<QLineEdit*>("Text1");
        QTest::keyClicks(text1, "leeds");
        QTest::keyClick(text1, Qt::Key_Return);
        ASSERT_NE(main.windows().list().window(), nullptr);
        EXPECT_EQ(main.windows().list().window()->windowTitle(), "SMITH, J. W. (1)");
        main.close();
        // The deletions are only posted by the close, so they are carried out here before w is
        // looked at.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(w);
    }
}

}  // namespace
