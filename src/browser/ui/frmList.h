#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "browser/Browser.h"

class QAbstractButton;
class QAction;
class QTableView;
class QToolBar;

namespace tovel {

class BrowserGridModel;

// The record browser window: a toolbar and a grid over the rows of its
// Browser. Closing it destroys it, so the next opening starts a fresh
// history; Escape only hides it.
class frmList : public QWidget, private BrowserWindow {
    Q_OBJECT
public:
    frmList(Tovel1& state, MessageSink& sink, QWidget* parent = nullptr);
    ~frmList() override;

    // How openers show the browser once they have set the request: shown
    // without waiting, brought to the front, and loaded if not yet loaded.
    void present();

    Browser& browser() { return *browser_; }
    QTableView* grid1() const { return grid1_; }
    QToolBar* Toolbar1() const { return toolbar_; }
    // A toolbar button by its key ("Back", "Top" ...), or nullptr.
    QAction* button(const QString& key) const { return buttons_.value(key); }

    // Windows built elsewhere; the application wires them up.
    std::function<void()> showTextViewer;
    std::function<void()> showFindWindow;
    std::function<void()> showTreeWindow;

    // Window sizes in twips at the screen's logical resolution.
    static constexpr int kDesignWidth = 7200;
    static constexpr int kDesignHeight = 6600;
    static constexpr int kColumn0Width = 1000;
    static constexpr int kColumn1Margin = 1050;
    static constexpr int kRowHeight = 240;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void gridAboutToLoad() override;
    void gridLoaded() override;
    void arrowsChanged() override;
    void showText() override;
    void showFind() override;
    void showTree() override;
    void hideWindow() override;
    void setTopmost(bool on) override;

    void Form_Load(MessageSink& sink);
    void showGrid();
    void fitColumns();
    void setOuterHeight(int pixels);
    int pxX(int twips) const;
    int pxY(int twips) const;
    int twipsY(int pixels) const;

    Tovel1& state_;
    std::unique_ptr<Browser> browser_;
    BrowserGridModel* model_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QTableView* grid1_ = nullptr;
    QAbstractButton* corner_ = nullptr;
    QHash<QString, QAction*> buttons_;
    int gridHeightTwips_ = 0;
};

// Owns the "at most one" rule of the browser for the windows that open it:
// set the request, BrowserOpener and a cleared BrowserLoaded, then show().
class ListWindowHost {
public:
    ListWindowHost(Tovel1& state, MessageSink& sink) : state_(state), sink_(sink) {}
    ~ListWindowHost() { delete window_.data(); }
    ListWindowHost(const ListWindowHost&) = delete;
    ListWindowHost& operator=(const ListWindowHost&) = delete;

    // Creates the browser when none is open, shows it and lets it load.
    frmList* show();
    // The open browser (visible or hidden), or null.
    frmList* window() const { return window_; }
    void close();

    // Handed to every browser this host creates.
    std::function<void()> showTextViewer;
    std::function<void()> showFindWindow;
    std::function<void()> showTreeWindow;

private:
    Tovel1& state_;
    MessageSink& sink_;
    QPointer<frmList> window_;
};

}  // namespace tovel
