// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <optional>

#include "find/FindWindowLogic.h"
#include "platform/BusyPointer.h"
#include "platform/ui/WindowHost.h"
#include "session/WindowRouter.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QToolBar;

namespace tovel {

// The find window: the text search, its results and the record questions,
// over a FindWindowLogic. Cancel and Escape hide it with everything in it;
// its close box destroys it, and the next opening starts with the defaults
// and the last results.
// Its numbered controls: Text1 is the "Find what" text (Label1 its caption),
// Frame1 "Find in" with the kinds Check2 "Individual", Check3 "Family",
// Check4 "Sources" and Check5 "Note", Frame3 "Options" with Check1 "Match
// case", Check6 "Ignore accents" and Combo3, the spelling or the sound of
// names; Command1 is "Find", Command2 "Cancel"; Combo1 the results under
// their heading Label2; Command4 "More >>>" / "<<< Less", which shows or hides
// the questions: Combo2 the question, Text2 its N and Command5 its "Go >>".
class frmFind : public QWidget, private FindWindow {
    Q_OBJECT
public:
    // Without a router a picked result opens nothing.
    explicit frmFind(Tovel1& state, WindowRouter* router = nullptr, QWidget* parent = nullptr);

    // Shown without waiting, brought to the front and activated.
    void present();

    FindWindowLogic& logic() { return logic_; }
    QToolBar* Toolbar1() const { return Toolbar1_; }
    QAction* Top() const { return Top_; }

    static constexpr int kDesignWidth = 5400;  // twips

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Form_Load();
    void buildControls();
    void fitFrames();
    void fitQuestions();

    void resultsChanged() override;
    void controlsChanged() override;
    void showBrowser(const BrowserRequest& request) override;
    void hideWindow() override;
    void focusText2() override;
    void setTopmost(bool on) override;
    void busyBegins() override;
    void busyEnds() override;

    void setOuterHeight(int pixels);
    // On the closed question list the arrows move through the questions
    // without running any; Enter runs the one reached, as "Go >>" does.
    bool stepQuestion(const QKeyEvent* key);
    void moveQuestion(int index);
    void runQuestion();

    Tovel1& state_;
    WindowRouter noRouter_;
    WindowRouter& router_;
    FindWindowLogic logic_;
    std::optional<BusyPointer> busy_;
    // Set while the window copies the logic's values into its controls, so
    // the controls' change signals do not copy them back half-way.
    bool syncing_ = false;
    int appliedHeight_ = -1;  // twips

    QToolBar* Toolbar1_ = nullptr;
    QAction* Top_ = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QCheckBox* Check3 = nullptr;
    QCheckBox* Check4 = nullptr;
    QCheckBox* Check5 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check6 = nullptr;
    QComboBox* Combo3 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* Command4 = nullptr;
    QComboBox* Combo2 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* Command5 = nullptr;
};

// The find window's host.
class FindWindowHost : public WindowHost<frmFind> {
public:
    explicit FindWindowHost(Tovel1& state, WindowRouter* router = nullptr)
        : WindowHost([&state, router] { return new frmFind(state, router); }) {}
};

}  // namespace tovel
