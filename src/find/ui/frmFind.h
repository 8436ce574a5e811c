#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

#include "find/FindWindowLogic.h"
#include "platform/BusyPointer.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;

namespace tovel {

// The find window: the text search, its results and the record questions,
// over a FindWindowLogic. Cancel and Escape hide it with everything in it;
// its close box destroys it, and the next opening starts with the defaults
// and the last results.
class frmFind : public QWidget, private FindWindow {
    Q_OBJECT
public:
    explicit frmFind(Tovel1& state, QWidget* parent = nullptr);

    FindWindowLogic& logic() { return logic_; }
    QToolBar* Toolbar1() const { return Toolbar1_; }
    QAction* topButton() const { return topButton_; }

    // How a picked result reaches the browser; the application wires it.
    std::function<void()> showBrowserWindow;

    static constexpr int kDesignWidth = 5400;  // twips

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Form_Load();
    void buildControls();
    void fitFrames();

    void resultsChanged() override;
    void controlsChanged() override;
    void showBrowser() override;
    void hideWindow() override;
    void focusText2() override;
    void setTopmost(bool on) override;
    void busyBegins() override;
    void busyEnds() override;

    void setOuterHeight(int pixels);
    int pxX(int twips) const;
    int pxY(int twips) const;

    Tovel1& state_;
    FindWindowLogic logic_;
    std::optional<BusyPointer> busy_;
    // Set while the window copies the logic's values into its controls, so
    // the controls' change signals do not copy them back half-way.
    bool syncing_ = false;
    int appliedHeight_ = -1;  // twips

    QToolBar* Toolbar1_ = nullptr;
    QAction* topButton_ = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QCheckBox* Check3 = nullptr;
    QCheckBox* Check4 = nullptr;
    QCheckBox* Check5 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QCheckBox* Check1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* Command4 = nullptr;
    QComboBox* Combo2 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* Command5 = nullptr;
};

// Owns the "at most one" rule of the find window for the windows that open it.
class FindWindowHost {
public:
    explicit FindWindowHost(Tovel1& state) : state_(state) {}
    ~FindWindowHost() { delete window_.data(); }
    FindWindowHost(const FindWindowHost&) = delete;
    FindWindowHost& operator=(const FindWindowHost&) = delete;

    // Creates the window when none is open, shows it and brings it to the front.
    frmFind* show();
    // The open window (visible or hidden), or null.
    frmFind* window() const { return window_; }
    void close();

    // Handed to every window this host creates.
    std::function<void()> showBrowserWindow;

private:
    Tovel1& state_;
    QPointer<frmFind> window_;
};

}  // namespace tovel
