// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QRectF>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "platform/QtCanvas.h"
#include "platform/ui/PrintSeam.h"
#include "platform/ui/WindowHost.h"
#include "platform/ui/ZoomingView.h"
#include "session/MessageSink.h"
#include "session/Tovel1.h"
#include "session/WindowRouter.h"
#include "tree/TreeCommands.h"

class QAction;
class QMenu;
class QScrollArea;
class QToolBar;
class QWheelEvent;

namespace tovel {

class CanvasWidget;

// The family tree window: menus, a toolbar over the top of its drawing area,
// and the picture of its TreeCommands, which does all the work. The tree is
// built when the window is first shown; closing destroys it.
// Its numbered control: Toolbar1 is the toolbar floating on the picture.
class frmTree : public QMainWindow, private TreeWindow {
    Q_OBJECT
public:
    // Without a router the tree's clicks, Find and options open nothing.
    frmTree(Tovel1& state, MessageSink& sink, WindowRouter* router = nullptr, QWidget* parent = nullptr);
    ~frmTree() override;

    TreeCommands& commands() { return *commands_; }
    QtCanvas& canvas() { return *canvas_; }
    CanvasWidget* Picture() const { return Picture_; }
    QToolBar* Toolbar1() const { return Toolbar1_; }
    // A toolbar button by its key ("GoBack", "Fonts" ...), or nullptr.
    QAction* button(const QString& key) const { return buttons_.value(key); }
    QMenu* mnuPopup() const { return mnuPopup_; }
    // The pixel of the drawing area at a point in tree units, as the
    // picture is zoomed and scrolled within it.
    QPoint pixelOf(double x, double y) const;

    // The picture on screen scrolls over the whole tree (what the export
    // draws, with the window's first area) and zooms; printing and the
    // export draw it at its own size.
    QScrollArea* PictureView() const;
    double zoom() const;
    // Keeps the picture's point under `anchor` (a point of the scroll
    // area's viewport) where it is; zooms stay within kMinZoom to kMaxZoom.
    void setZoom(double zoom, QPointF anchor);
    void zoomIn();
    void zoomOut();
    // The whole tree in the window, or its own size when it fits already.
    void fitToWindow();
    static constexpr double kMinZoom = ZoomingView::kMinZoom;
    static constexpr double kMaxZoom = ZoomingView::kMaxZoom;
    static constexpr double kZoomStep = ZoomingView::kZoomStep;
    // The person entry the keyboard is on (Tab steps through the people;
    // Enter is a click on it, the menu key or Shift+F10 a right click); 0 for none.
    int32_t keyPerson() const { return keyPerson_; }

    // The individual made current (the tree's first picture starts there),
    // then shown without waiting, brought to the front and activated; a
    // window already open keeps its tree.
    void present(int32_t individual);

    // Where "Print" sends the picture; tests answer for the user.
    PrintSeam& printSeam() { return printSeam_; }
    void mnuPrint_Click();

    // File, "Export picture...": the whole tree as SVG or PDF, by the chosen
    // file's ending. The chooser asks for the file (empty: cancelled); tests
    // put their own in place of the dialog.
    using ExportChooser = std::function<std::string()>;
    void setExportChooser(ExportChooser chooser) { exportChooser_ = std::move(chooser); }
    void mnuFileExport_Click();

    // Where a written page is opened: the user's web browser; tests look instead.
    using PageOpener = std::function<void(const std::string& path)>;
    void setPageOpener(PageOpener opener) { pageOpener_ = std::move(opener); }

    // Where "Create HTML" asks for the page's file: a Save dialog starting at
    // the suggestion (nothing: cancelled); tests answer for the user.
    using PageChooser = std::function<std::optional<std::string>(const std::string& suggested)>;
    void setPageChooser(PageChooser chooser) { pageChooser_ = std::move(chooser); }

    // Window sizes in twips at the screen's logical resolution.
    static constexpr int kDesignWidth = kTreeAreaWidthTwips;
    static constexpr int kDesignHeight = kTreeAreaHeightTwips;

protected:
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void pictureChanged() override;
    void stateChanged() override;
    void showPopupMenu(const PopUpMenu& menu) override;
    void showBrowser(const BrowserRequest& request) override;
    void showFind() override;
    void showText(const std::string& title, const std::string& text) override;
    std::string language() const override;
    void showOptions() override;
    std::optional<std::string> choosePagePath(const std::string& suggested) override;
    void openPage(const std::string& path) override;
    void closeWindow() override;

    void buildMenus();
    void buildToolbar();
    void paintPicture(QPainter& p);
    // The picture's place in the scroll area: its rectangle in the area's pixels.
    void updateScene();
    void fitWindowToScreen();
    void centreOnTopPerson();
    void keepOnScreen();
    bool keyDown(QEvent* e);
    bool stepPerson(bool next);
    bool keyPersonKeys(QEvent* e);

    // The store's: the names drawn and the caption are texts of the file.
    const std::string& characterSet_;
    MessageSink& sink_;
    RecordStore& store_;
    WindowRouter noRouter_;
    WindowRouter& router_;
    ExportChooser exportChooser_;
    PageOpener pageOpener_;
    PageChooser pageChooser_;
    // The picture zoomed and scrolled, as the chart window's is.
    ZoomingView* view_ = nullptr;
    CanvasWidget* Picture_ = nullptr;
    bool placing_ = false;
    std::unique_ptr<QtCanvas> canvas_;
    std::unique_ptr<TreeCommands> commands_;
    PrintSeam printSeam_;
    QPoint popupAt_;
    int32_t keyPerson_ = 0;

    QToolBar* Toolbar1_ = nullptr;
    QHash<QString, QAction*> buttons_;
    QAction* mnuViewDates = nullptr;
    QAction* mnuViewFamilySurnames = nullptr;
    QAction* mnuViewDescendentMark = nullptr;
    QAction* mnuViewBloodLine = nullptr;
    QAction* mnuViewNoSpouse = nullptr;
    std::array<QAction*, 4> mnuFontsSize{};
    QMenu* mnuPopup_ = nullptr;
    QAction* mnuShowDesEldest = nullptr;
    QAction* mnuShowDesMostDes = nullptr;
    QAction* mnuShowParents = nullptr;
    QAction* mnuSetTop = nullptr;
    QAction* mnuNextSpouse = nullptr;
    QAction* mnuFindRel = nullptr;
    QAction* mnuCountDes = nullptr;
    QAction* mnuCreateHTML = nullptr;
    QAction* mnuTriangle = nullptr;
};

// The tree window's host: openers call show(individual).
class TreeWindowHost : public WindowHost<frmTree> {
public:
    TreeWindowHost(Tovel1& state, MessageSink& sink, WindowRouter* router = nullptr)
        : WindowHost([&state, &sink, router] { return new frmTree(state, sink, router); }) {}
};

}  // namespace tovel
