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
class QLabel;
class QTableView;
class QToolBar;

namespace tovel {

class BrowserGridModel;
class PictureWindow;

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
    // A person's first picture beside the page, hidden on other views; the
    // window a picture row opens (none before one was opened).
    QLabel* thumbnail1() const { return thumbnail1_; }
    PictureWindow* pictureWindow() const { return pictures_; }
    // A toolbar button by its key ("Back", "Top" ...), or nullptr.
    QAction* button(const QString& key) const { return buttons_.value(key); }

    // Window sizes in twips at the screen's logical resolution.
    static constexpr int kDesignWidth = 7200;
    static constexpr int kDesignHeight = 6600;
    static constexpr int kColumn0Width = 1000;
    static constexpr int kColumn1Margin = 1050;
    static constexpr int kRowHeight = 240;
    // The filter box beside the toolbar: as wide as a window's default
    // gives it, and no narrower than a short word and its clear button.
    static constexpr int kFilterWidth = 2400;
    static constexpr int kFilterLeast = 1200;
    static constexpr int kFilterGap = 4;  // pixels between the bar, the box and the edge

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void gridAboutToLoad() override;
    void gridLoaded() override;
    void arrowsChanged() override;
    void showLongText(const std::string& text) override;
    void showPictures(const std::vector<PictureRef>& pictures, size_t current) override;
    void placeThumbnail();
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
    QLabel* thumbnail1_ = nullptr;
    PictureWindow* pictures_ = nullptr;
    QAbstractButton* corner_ = nullptr;
    QHash<QString, QAction*> buttons_;
    int gridHeightTwips_ = 0;
    // What the window's default width has beyond the design's, for the
    // toolbar's buttons and the filter box side by side.
    int extraWidth_ = 0;
    bool heightKept_ = false;
};

// The browser's host: openers call show(request).
class ListWindowHost : public WindowHost<frmList> {
public:
    ListWindowHost(Tovel1& state, MessageSink& sink, WindowRouter* router = nullptr)
        : WindowHost([&state, &sink, router] { return new frmList(state, sink, router); }) {}
};

}  // namespace tovel
