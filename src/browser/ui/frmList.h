// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "browser/Browser.h"
#include "platform/ui/WindowHost.h"
#include "session/WindowRouter.h"

class QAbstractButton;
class QAction;
class QLineEdit;
class QTableView;
class QToolBar;

namespace tovel {

class BrowserGridModel;

// The record browser window: a toolbar and a grid over the rows of its
// Browser. Closing it destroys it, so the next opening starts a fresh
// history; Escape only hides it.
// Its numbered controls: Toolbar1 is the toolbar (Back, Top ...), grid1 the
// grid of rows.
class frmList : public QWidget, private BrowserWindow {
    Q_OBJECT
public:
    // Without a router the browser's Find, FamTree and long values open nothing.
    frmList(Tovel1& state, MessageSink& sink, WindowRouter* router = nullptr, QWidget* parent = nullptr);
    ~frmList() override;

    // How openers show the browser: the request taken, the window shown
    // without waiting, brought to the front, and loaded if not yet loaded.
    void present(const BrowserRequest& request);

    Browser& browser() { return *browser_; }
    QTableView* grid1() const { return grid1_; }
    QToolBar* Toolbar1() const { return Toolbar1_; }
    // The filter box over a list's rows.
    QLineEdit* Filter1() const { return Filter1_; }
    // A toolbar button by its key ("Back", "Top" ...), or nullptr.
    QAction* button(const QString& key) const { return buttons_.value(key); }

    // Window sizes in twips at the screen's logical resolution.
    static constexpr int kDesignWidth = 7200;
    static constexpr int kDesignHeight = 6600;
    static constexpr int kColumn0Width = 1000;
    static constexpr int kColumn1Margin = 1050;
    static constexpr int kRowHeight = 240;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void gridAboutToLoad() override;
    void gridLoaded() override;
    void arrowsChanged() override;
    void showLongText(const std::string& text) override;
    void showFind() override;
    void showTree(int32_t individual) override;
    void hideWindow() override;
    void setTopmost(bool on) override;

    void Form_Load(MessageSink& sink);
    void showGrid();
    void fitColumns();
    // A page's rows grow to show their whole text; a list's rows stay one line.
    void fitRows();
    void setOuterHeight(int pixels);
    void placeFilter();

    Tovel1& state_;
    WindowRouter noRouter_;
    WindowRouter& router_;
    std::unique_ptr<Browser> browser_;
    BrowserGridModel* model_ = nullptr;
    QToolBar* Toolbar1_ = nullptr;
    QLineEdit* Filter1_ = nullptr;
    QTableView* grid1_ = nullptr;
    QAbstractButton* corner_ = nullptr;
    QHash<QString, QAction*> buttons_;
    int gridHeightTwips_ = 0;
    bool heightKept_ = false;
};

// The browser's host: openers call show(request).
class ListWindowHost : public WindowHost<frmList> {
public:
    ListWindowHost(Tovel1& state, MessageSink& sink, WindowRouter* router = nullptr)
        : WindowHost([&state, &sink, router] { return new frmList(state, sink, router); }) {}
};

}  // namespace tovel
