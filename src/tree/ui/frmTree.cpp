// SPDX-License-Identifier: GPL-3.0-or-later
#include "tree/ui/frmTree.h"

#include <QAction>
#include <QDesktopServices>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QWheelEvent>
#include <QtMath>
#include <algorithm>

#include "platform/BusyPointer.h"
#include "platform/KeyEvents.h"
#include "platform/PictureExport.h"
#include "platform/StoredText.h"
#include "platform/Translate.h"
#include "platform/ui/CanvasWidget.h"
#include "platform/ui/MenuKey.h"
#include "platform/ui/NamedMenus.h"
#include "platform/ui/Toolbars.h"
#include "platform/ui/WindowMetrics.h"

namespace tovel {

namespace {

// Shows the family tree in a Qt main window and turns mouse, keyboard, menu and toolbar input into
// calls on `commands_`. A press goes from widget pixels through `view_` (zoom and scrolling) to
// scene pixels, then through `canvas_` to tree units; painting runs the same two steps the other
// way. The commands answer through the window's callbacks: `pictureChanged` measures and repaints,
// `stateChanged` refreshes title, buttons and check marks, `showPopupMenu` opens the menu at
// `popupAt_`. `keyPerson_` is the 1-based table entry the keyboard stands on, 0 for none. The
// view, canvas and commands must exist before the menus, the toolbar and the first measuring.
QColor qColour(Rgb c) { return QColor(c.r, c.g, c.b); }

// The old file, if any, is still there: only the reason is news.
// The kinds of file "Export picture..." writes: the whole tree as a drawing.
bool isTreeExportFormat(PictureFormat f) { return f == PictureFormat::Svg || f == PictureFormat::Pdf; }

// The window's picture as printed and exported.
CanvasPicture treePicture(const QtCanvas& screen, TreeCommands& commands, const QString& title) {
    // The drawing function holds `commands` by reference, so the picture has to be used up while
    // the window lives. The background is passed unmapped: the palette colours that `paintPicture`
    // applies on screen don't belong in print or export.
    return {screen, commands.view().background(), [&commands](Canvas& c) { commands.paint(c); }, title,
            QStringLiteral("Family tree")};
}

}  // namespace

// Each step needs the ones before it: the canvas draws on `Picture_`, which comes from `view_`,
// and the commands draw on the canvas. Without a router the window uses `noRouter_`, so the
// forwarding methods below need no null check.
frmTree::frmTree(Tovel1& state, MessageSink& sink, WindowRouter* router, QWidget* parent)
    : QMainWindow(parent, Qt::Window),
      characterSet_(state.store.CharacterSet),
      sink_(sink),
      store_(state.store),
      router_(router ? *router : noRouter_) {
    setObjectName("frmTree");
    // Qt deletes the window once it has closed, so it must be created with `new`, and a pointer to
    // it is dead after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    exportChooser_ = [this]() -> std::string {
        // The dialog returns the chosen kind in `filter`: the name `tree` becomes `tree.pdf` under
        // the PDF entry and `tree.svg` otherwise. The test below looks for lower-case `pdf` in the
        // translated text, so a translation must keep it in the PDF entry and out of the SVG one.
        QString filter;
        QString f = QFileDialog::getSaveFileName(this, tx("Export picture"), QString(),
                                                 tx("SVG drawing (*.svg);;PDF document (*.pdf)"), &filter);
        // Empty means cancelled; `mnuFileExport_Click` then returns without a message.
        if (f.isEmpty()) return {};
        // A name without a known ending takes the chosen kind's.
        if (!isTreeExportFormat(pictureFormat(QFile::encodeName(f).toStdString())))
            f += filter.contains(QLatin1String("pdf")) ? QStringLiteral(".pdf") : QStringLiteral(".svg");
        return QFile::encodeName(f).toStdString();
    };

    // Paths travel as bytes in the file system's encoding, so they are decoded for Qt and encoded
    // again on the way back. Cancelling gives `nullopt`.
    pageChooser_ = [this](const std::string& suggested) -> std::optional<std::string> {
        const QString f = QFileDialog::getSaveFileName(this, tx("Create HTML"), QFile::decodeName(suggested.c_str()),
                                                       tx("Web page (*.htm *.html)"));
        if (f.isEmpty()) return std::nullopt;
        return QFile::encodeName(f).toStdString();
    };

    pageOpener_ = [](const std::string& path) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(path.c_str())));
    };

    view_ = new ZoomingView(this);
    Picture_ = view_->picture();
    setCentralWidget(view_->view());
    // The area is worked out once from the design size. A later resize of the window changes how
    // much of the tree is seen, not the area the canvas was given.
    const QSizeF area(twipsToPixelsX(*this, kDesignWidth), twipsToPixelsY(*this, kDesignHeight));
    canvas_ = std::make_unique<QtCanvas>(Picture_, area);
    canvas_->setCharacterSet(&characterSet_);
    // The commands call back through `TreeWindow`. `stateChanged` uses the menu actions and
    // toolbar buttons made below, so it can't be served before `buildMenus` and `buildToolbar`
    // have run.
    commands_ = std::make_unique<TreeCommands>(state, sink, *canvas_, static_cast<TreeWindow*>(this));

    buildMenus();
    buildToolbar();
    addMenuKey(this);
    Picture_->paintPicture = [this](QPainter& p) { paintPicture(p); };
    Picture_->mouseDown = [this](int button, int shift, QPointF pixels, QPoint global) {
        // A mouse press ends the keyboard's stay on a person, and with it the dashed frame.
        // `popupAt_` must be set before `Form_MouseDown`, because `showPopupMenu` reads it.
        keyPerson_ = 0;
        popupAt_ = global;
        const QPointF u = canvas_->toUnits(view_->toScene(pixels));
        // A drag that starts on the background moves the view.
        if (button == kLeftButton && shift == 0 && !treeHit(commands_->tree(), u.x(), u.y()).person)
            view_->startPan(global);
        // The commands get every press, also one that has just started a pan.
        commands_->Form_MouseDown(button, shift, u.x(), u.y());
    };
    Picture_->mouseMoved = [this](QPoint global) { view_->pan(global); };
    Picture_->mouseUp = [this] { view_->endPan(); };
    Picture_->wheel = [this](const QWheelEvent& e) { return view_->wheel(e); };
    Picture_->stepFocus = [this](bool next) { return stepPerson(next); };
    Picture_->focusEntered = [this](Qt::FocusReason reason) {
        const int32_t count = commands_->tree().treePersonCount;
        // Tab enters at the first person, Shift+Tab at the last, and an empty tree leaves 0. Focus
        // gained for another reason, such as a click, keeps `keyPerson_` as it is.
        if (reason == Qt::TabFocusReason) keyPerson_ = std::min(1, count);
        if (reason == Qt::BacktabFocusReason) keyPerson_ = count;
        Picture_->itemFocusChanged();
    };
    // The people as a screen reader finds them: entry p is child p - 1.
    Picture_->itemCount = [this] { return static_cast<int>(commands_->tree().treePersonCount); };
    // The index must lie between 0 and `itemCount() - 1`; it is not checked here. The years are
    // given twice, once after the name and once as the description.
    Picture_->item = [this](int index) {
        const int32_t p = index + 1;
        const PersonNode& n = commands_->tree().person(p);
        CanvasWidget::Item it;
        const QString years = storedText(commands_->lifeYears(p), characterSet_);
        it.name = storedText(n.label, characterSet_);
        if (!years.isEmpty()) it.name += QLatin1Char(' ') + years;
        it.description = years;
        // Both corners are converted separately, then put in order and rounded outwards, so the
        // whole-pixel box covers the person's box entirely at any zoom.
        it.box = QRectF(view_->toWidget(canvas_->toPixels(n.left, n.top)),
                        view_->toWidget(canvas_->toPixels(n.left + n.width, n.top + n.height)))
                     .normalized()
                     .toAlignedRect();
        return it;
    };
    // With no person chosen this gives -1, which is no valid index.
    Picture_->focusedItem = [this] { return static_cast<int>(keyPerson_) - 1; };
    // Events of these three objects now pass through `eventFilter` first, which uses `commands_`,
    // `view_` and `Toolbar1_`; hence the filters go in after all of them exist.
    Picture_->installEventFilter(this);
    view_->view()->viewport()->installEventFilter(this);
    Toolbar1_->installEventFilter(this);

    // The menu bar's height is added so that it doesn't take its room from the drawing area.
    resize(static_cast<int>(area.width()), static_cast<int>(area.height()) + menuBar()->sizeHint().height());
    fitWindowToScreen();
    updateScene();
    stateChanged();
}

frmTree::~frmTree() {
    // The commands talk to this window; they go while it is still whole, and
    // the drawing area, which outlives them a little, no longer calls them.
    Picture_->paintPicture = nullptr;
    // Child widgets are deleted by the base class's destructor, when this class's members, the
    // canvas among them, are already gone. An event in between would reach them through the
    // captured `this`.
    Picture_->mouseDown = nullptr;
    Picture_->mouseMoved = nullptr;
    Picture_->wheel = nullptr;
    commands_.reset();
}

// Most items go straight to `commands_`; printing and exporting are done by the window itself, as
// they need its dialogs and canvas. The slots look up `commands_` when they run, not when they are
// connected.
void frmTree::buildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* file = namedMenu(bar, "mnuFile", "File");
    QAction* open = namedAction(file, "mnuFileOpen", "Open view");
    QAction* save = namedAction(file, "mnuFileSave", "Save view");
    file->addSeparator();
    QAction* print = namedAction(file, "mnuPrint", "Print");
    QAction* exportPicture = namedAction(file, "mnuFileExport", "Export picture...");
    file->addSeparator();
    QAction* exit = namedAction(file, "mnuFileExit", "Exit");
    connect(open, &QAction::triggered, this, [this] { commands_->mnuFileOpen_Click(); });
    connect(save, &QAction::triggered, this, [this] { commands_->mnuFileSave_Click(); });
    connect(print, &QAction::triggered, this, &frmTree::mnuPrint_Click);
    connect(exportPicture, &QAction::triggered, this, &frmTree::mnuFileExport_Click);
    connect(exit, &QAction::triggered, this, [this] { commands_->mnuFileExit_Click(); });

    QMenu* view = namedMenu(bar, "mnuView", "View");
    mnuViewDates = checkableAction(view, "mnuViewDates", "Dates");
    mnuViewFamilySurnames = checkableAction(view, "mnuViewFamilySurnames", "Family surnames");
    mnuViewDescendentMark = checkableAction(view, "mnuViewDescendentMark", "Descendent mark (+)");
    mnuViewBloodLine = checkableAction(view, "mnuViewBloodLine", "Main line");
    mnuViewNoSpouse = checkableAction(view, "mnuViewNoSpouse", "No spouse");
    view->addSeparator();
    QAction* options = namedAction(view, "mnuViewOptions", "&Options");
    // `triggered` comes from the user's choice, not from `setChecked`. With `toggled` instead,
    // `stateChanged` would set off the commands again while it only updates the check marks.
    connect(mnuViewDates, &QAction::triggered, this, [this] { commands_->mnuViewDates_Click(); });
    connect(mnuViewFamilySurnames, &QAction::triggered, this, [this] { commands_->mnuViewFamilySurnames_Click(); });
    connect(mnuViewDescendentMark, &QAction::triggered, this, [this] { commands_->mnuViewDescendentMark_Click(); });
    connect(mnuViewBloodLine, &QAction::triggered, this, [this] { commands_->mnuViewBloodLine_Click(); });
    connect(mnuViewNoSpouse, &QAction::triggered, this, [this] { commands_->mnuViewNoSpouse_Click(); });
    connect(options, &QAction::triggered, this, [this] { commands_->mnuViewOptions_Click(); });

    QMenu* fonts = namedMenu(bar, "mnuFonts", "Fonts");
    const char* sizes[] = {QT_TR_NOOP("Largest"), QT_TR_NOOP("Large"), QT_TR_NOOP("Medium"), QT_TR_NOOP("Small")};
    // The index runs from 0 for the largest size to 3 for the smallest and is the number
    // `fontItemChecked` answers with. The four actions form no exclusive group: `stateChanged`
    // sets all four, which leaves at most one checked.
    for (int i = 0; i < 4; ++i) {
        QAction* a = fonts->addAction(tx(sizes[i]));
        a->setObjectName(QString("mnuFontsSize%1").arg(i));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, i] { commands_->mnuFontsSize_Click(i); });
        mnuFontsSize[static_cast<size_t>(i)] = a;
    }

    // The popup menu is a menu of the window that the menu bar does not show.
    mnuPopup_ = new QMenu(tx("Popup"), this);
    mnuPopup_->setObjectName("mnuPopup");
    mnuShowDesEldest = namedAction(mnuPopup_, "mnuShowDesEldest", "Show descendants (eldest)");
    mnuShowDesMostDes = namedAction(mnuPopup_, "mnuShowDesMostDes", "Show descendants (most)");
    mnuPopup_->addSeparator();
    mnuShowParents = namedAction(mnuPopup_, "mnuShowParents", "Show parents");
    mnuSetTop = namedAction(mnuPopup_, "mnuSetTop", "Set top");
    mnuNextSpouse = namedAction(mnuPopup_, "mnuNextSpouse", "Next spouse");
    mnuPopup_->addSeparator();
    mnuFindRel = checkableAction(mnuPopup_, "mnuFindRel", "Find relationship");
    mnuCountDes = namedAction(mnuPopup_, "mnuCountDes", "Count descendents");
    mnuCreateHTML = namedAction(mnuPopup_, "mnuCreateHTML", "Create HTML (tovel.htm)");
    mnuPopup_->addSeparator();
    mnuTriangle = namedAction(mnuPopup_, "mnuTriangle", "triangle");
    connect(mnuShowDesEldest, &QAction::triggered, this, [this] {
        // The object lives until the slot returns, so it spans the whole command.
        BusyPointer busy;
        commands_->mnuShowDesEldest_Click();
    });
    connect(mnuShowDesMostDes, &QAction::triggered, this, [this] {
        BusyPointer busy;
        commands_->mnuShowDesMostDes_Click();
    });
    connect(mnuShowParents, &QAction::triggered, this, [this] { commands_->mnuShowParents_Click(); });
    connect(mnuSetTop, &QAction::triggered, this, [this] { commands_->mnuSetTop_Click(); });
    connect(mnuNextSpouse, &QAction::triggered, this, [this] { commands_->mnuNextSpouse_Click(); });
    connect(mnuFindRel, &QAction::triggered, this, [this] { commands_->mnuFindRel_Click(); });
    connect(mnuCountDes, &QAction::triggered, this, [this] { commands_->mnuCountDes_Click(); });
    connect(mnuCreateHTML, &QAction::triggered, this, [this] {
        BusyPointer busy;
        commands_->mnuCreateHTML_Click();
    });
    connect(mnuTriangle, &QAction::triggered, this, [this] { commands_->mnuTriangle_Click(); });
}

void frmTree::buildToolbar() {
    // The toolbar lies over the top of the drawing area, whose tree units
    // start at the area's top edge: the top person stands just below it.
    // It stays at the top of the view while the picture scrolls beneath it.
    Toolbar1_ = new QToolBar(view_->view()->viewport());
    Toolbar1_->setObjectName("Toolbar1");
    Toolbar1_->setMovable(false);
    // The height is fixed because `showEvent` converts it to tree units for the first layout.
    Toolbar1_->setFixedHeight(twipsToPixelsY(*this, kTreeToolbarHeightTwips));
    Toolbar1_->setIconSize(QSize(16, 16));
    struct Button {
        const char* key;
        const char* name;  // what a screen reader says for the picture
        const char* tip;
    } const buttons[] = {
        {"Open", QT_TR_NOOP("Open view"), QT_TR_NOOP("Open the saved view")},
        {"Save", QT_TR_NOOP("Save view"), QT_TR_NOOP("Save this view")},
        {"Fonts", QT_TR_NOOP("Font size"), QT_TR_NOOP("Next font size")},
        {"Find", QT_TR_NOOP("Find"), QT_TR_NOOP("Find an individual or family")},
        {"GoBack", QT_TR_NOOP("Back"), QT_TR_NOOP("Go back to the previous view")},
        {"UpArrow", QT_TR_NOOP("Parents"), QT_TR_NOOP("Show the parents of the top person")},
        {"DownArrow", QT_TR_NOOP("Down"), QT_TR_NOOP("Move one generation down")},
    };
    // The key serves three ends: object name, argument of `Toolbar1_ButtonClick` and entry in
    // `buttons_`. `stateChanged` looks up `GoBack`, `UpArrow` and `DownArrow` by these strings,
    // and a renamed key would give it a null action.
    for (const auto& b : buttons) {
        QAction* a = Toolbar1_->addAction(tx(b.name));
        a->setObjectName(QString::fromLatin1(b.key));
        a->setToolTip(tx(b.tip));
        const std::string key = b.key;
        connect(a, &QAction::triggered, this, [this, key] { commands_->Toolbar1_ButtonClick(key); });
        buttons_.insert(QString::fromLatin1(b.key), a);
    }
    // The charts of the top person, beside the line of descent.
    QAction* charts = Toolbar1_->addAction(tx("Charts"));
    charts->setObjectName("Charts");
    charts->setToolTip(tx("Draw charts of the top person"));
    connect(charts, &QAction::triggered, this, [this] {
        // Entry 1 is the top person, read at the click so that it belongs to the tree now shown.
        // An empty tree has no such entry, and the button then does nothing.
        if (commands_->tree().treePersonCount >= 1) router_.showCharts(commands_->tree().person(1).individual);
    });
    buttons_.insert(QStringLiteral("Charts"), charts);
    finishToolbar(Toolbar1_, objectName());
    // The toolbar is in no layout, so its width has to be set by hand here and again whenever the
    // viewport changes. Raising it keeps it above the picture, its sibling in the viewport.
    Toolbar1_->setGeometry(0, 0, view_->view()->viewport()->width(), Toolbar1_->height());
    Toolbar1_->raise();
}

// The way back from the conversion in `mouseDown`: tree units to scene pixels, then to the zoomed
// and scrolled widget's pixels.
QPoint frmTree::pixelOf(double x, double y) const { return view_->toWidget(canvas_->toPixels(x, y)).toPoint(); }

QScrollArea* frmTree::PictureView() const { return view_->view(); }

double frmTree::zoom() const { return view_->zoom(); }

void frmTree::updateScene() {
    // The picture and its margin, from the area's top edge down: the top
    // person stands below the toolbar, which covers that edge.
    QRectF scene(QPointF(0, 0), QSizeF(canvas_->area().width(), 1));
    // The extent is found by running the real painting code, so whatever `paint` draws is counted
    // without a second calculation. If nothing is drawn, the strip above stays: the area's width
    // and one pixel high.
    const QRectF units = pictureUnits(*canvas_, [this](Canvas& c) { commands_->paint(c); });
    if (!units.isEmpty())
        scene = QRectF(canvas_->toPixels(units.left(), units.top()), canvas_->toPixels(units.right(), units.bottom()))
                    .normalized();
    // Only the top edge moves, the bottom stays. A picture starting at pixel 40 gets a scene from
    // 0, leaving room for the toolbar; one starting at -30 keeps -30.
    scene.setTop(std::min(scene.top(), 0.0));
    view_->setScene(scene);
}

void frmTree::setZoom(double zoom, QPointF anchor) { view_->setZoom(zoom, anchor); }

void frmTree::zoomIn() { view_->zoomIn(); }

void frmTree::zoomOut() { view_->zoomOut(); }

void frmTree::fitToWindow() { view_->fitToWindow(); }

void frmTree::fitWindowToScreen() {
    // Large scales make the first area larger than many screens; the window
    // keeps within the screen's free part (its frame not yet known: about a
    // title bar's worth is left for it) and the view scrolls.
    const QScreen* s = screen();
    if (!s) return;
    const QRect free = s->availableGeometry();
    const int title = 2 * fontMetrics().height();
    // With a font height of 16, `title` is 32, so a free area of 1280 by 720 allows 1264 by 688: a
    // window of 1500 by 600 becomes 1264 by 600. It never grows here.
    const QSize fits(std::min(width(), free.width() - title / 2), std::min(height(), free.height() - title));
    // On a tiny screen the subtraction may reach zero or less; the size is kept at one pixel or
    // more.
    if (fits != size()) resize(fits.expandedTo(QSize(1, 1)));
}

void frmTree::keepOnScreen() {
    // Once shown the frame is known, and the window manager has placed it.
    const QScreen* s = screen();
    if (!s) return;
    const QRect free = s->availableGeometry();
    const QRect frame = frameGeometry();
    // What the frame adds around the content; `resize` takes the content's size, while the screen
    // has to hold both.
    const QSize extra = frame.size() - size();
    const QSize fits(std::min(width(), free.width() - extra.width()),
                     std::min(height(), free.height() - extra.height()));
    if (fits != size()) resize(fits.expandedTo(QSize(1, 1)));
    const QSize outer = fits + extra;
    // `right()` is the last pixel inside, hence the + 1: on a free area from 0 to 1279, an outer
    // width of 800 allows a left edge up to 480, so a window at 600 moves to 480. If the window is
    // wider than the area, the inner `max` keeps the upper bound from falling below the lower one,
    // which `std::clamp` requires.
    const QPoint at(std::clamp(frame.left(), free.left(), std::max(free.left(), free.right() + 1 - outer.width())),
                    std::clamp(frame.top(), free.top(), std::max(free.top(), free.bottom() + 1 - outer.height())));
    if (at != frame.topLeft()) move(at);
}

void frmTree::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // Show events come again each time a hidden window is shown. The first layout and scrolling
    // must not be repeated then, or the user's view would be lost.
    if (commands_->shown()) return;
    // The toolbar's height in thousandths of the area's height: 30 pixels of 600 give 50. The
    // scene is measured after this and before centring, as the scroll bars' range depends on it.
    commands_->firstShowing(Toolbar1_->height() * 1000.0 / canvas_->area().height());
    updateScene();
    centreOnTopPerson();
    // The window manager places the window after it is shown: its first
    // move says where.
    placing_ = true;
    // Runs once the events at hand are dealt with. `event` asks for it once more when the first
    // real move arrives.
    QTimer::singleShot(0, this, &frmTree::keepOnScreen);
}

void frmTree::centreOnTopPerson() {
    // A window smaller than its first area (a large scale) shows the top
    // person in its middle, not the area's left part.
    const PersonNode& top = commands_->tree().person(1);
    // The scroll value that centres a point is its place in the picture less half the viewport:
    // 900 in a viewport of 600 gives 600. The scroll bar itself limits values outside its range.
    const QPointF at = view_->toWidget(canvas_->toPixels(top.left + top.width / 2.0, top.top));
    view_->view()->horizontalScrollBar()->setValue(qRound(at.x() - view_->view()->viewport()->width() / 2.0));
    view_->view()->verticalScrollBar()->setValue(0);
}

void frmTree::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    if (Toolbar1_) Toolbar1_->setGeometry(0, 0, view_->view()->viewport()->width(), Toolbar1_->height());
}

bool frmTree::keyDown(QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    const int code = vbKeyCode(k->key());
    // A code of 0 means the key has no counterpart in the key table; it is left to Qt, as is a key
    // that `Form_KeyDown` does not take.
    return code && commands_->Form_KeyDown(code, vbShift(k->modifiers()));
}

bool frmTree::stepPerson(bool next) {
    const int32_t count = commands_->tree().treePersonCount;
    // `keyPerson_` may be left over from a larger tree, so it is brought into range first. With 9
    // stored and 3 people, Tab gives 4 and leaves the picture, while Shift+Tab gives 2.
    const int32_t to = std::clamp(keyPerson_, 0, count) + (next ? 1 : -1);
    // Shift+Tab from no person leaves at once, as Tab from the last does.
    const bool inside = to >= 1 && to <= count && !(keyPerson_ == 0 && !next);
    keyPerson_ = inside ? to : 0;
    if (inside) {
        const PersonNode& n = commands_->tree().person(keyPerson_);
        view_->ensureVisible(canvas_->toPixels(n.left + n.width / 2.0, n.top + n.height / 2.0), 80, 40);
        Picture_->itemFocusChanged();
    }
    // Needed on leaving too, to clear the frame around the previous person.
    Picture_->update();
    return inside;
}

bool frmTree::keyPersonKeys(QEvent* e) {
    // The upper bound is checked at each key, because the tree may have been replaced by a smaller
    // one since the person was chosen.
    if (e->type() != QEvent::KeyPress || keyPerson_ < 1 || keyPerson_ > commands_->tree().treePersonCount) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    const bool enter = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Space) &&
                       k->modifiers() == Qt::NoModifier;
    const bool menu = k->key() == Qt::Key_Menu || (k->key() == Qt::Key_F10 && k->modifiers() == Qt::ShiftModifier);
    if (!enter && !menu) return false;
    // A click in the middle of the person's box, as the mouse would make it.
    const PersonNode& n = commands_->tree().person(keyPerson_);
    const double x = n.left + n.width / 2.0, y = n.top + n.height / 2.0;
    // There is no pointer position to use, so the menu opens at the lower left corner of the
    // person's box. This must come before the call below, which may open it.
    popupAt_ = Picture_->mapToGlobal(view_->toWidget(canvas_->toPixels(n.left, n.top + n.height)).toPoint());
    // Goes directly to the commands and not through `Picture_->mouseDown`, which would set
    // `keyPerson_` to 0 and lose the keyboard's place.
    commands_->Form_MouseDown(enter ? kLeftButton : kRightButton, 0, x, y);
    return true;
}

bool frmTree::event(QEvent* e) {
    if (view_->zoomKeys(e) || keyDown(e)) return true;
    // The options may have been changed in another window meanwhile.
    if (e->type() == QEvent::WindowActivate) commands_->settingsChanged();
    // A move reported at the origin is not taken as the window manager's placing. `placing_` is
    // cleared at the first other one, so windows the user drags later are not pulled back.
    if (e->type() == QEvent::Move && placing_ && frameGeometry().topLeft() != QPoint(0, 0)) {
        placing_ = false;
        QTimer::singleShot(0, this, &frmTree::keepOnScreen);
    }
    return QMainWindow::event(e);
}

bool frmTree::eventFilter(QObject* watched, QEvent* e) {
    // The window sees keys before its controls, as the key table expects.
    if (view_->zoomKeys(e) || keyDown(e)) return true;
    // Comes after the zoom keys and the key table, so a key they take doesn't also act on the
    // person.
    if (watched == Picture_ && Picture_->hasFocus() && keyPersonKeys(e)) return true;
    // The viewport can change size while the window doesn't, for instance when a scroll bar
    // appears, so `resizeEvent` alone would not keep the toolbar's width right.
    if (watched == view_->view()->viewport() && e->type() == QEvent::Resize && Toolbar1_) {
        Toolbar1_->setGeometry(0, 0, view_->view()->viewport()->width(), Toolbar1_->height());
        updateScene();
    }
    return QMainWindow::eventFilter(watched, e);
}

void frmTree::paintPicture(QPainter& p) {
    // Beyond the tree units' area (a window made larger) lies plain background.
    // On screen the picture follows the system's palette (a dark or
    // high-contrast theme), unless the user keeps the white paper of print.
    const QPalette colours = Picture_->palette();
    const bool paper = commands_->state().settings.WhitePaper;
    const auto screen = [colours, paper](const QColor& c) { return CanvasWidget::screenColour(c, colours, paper); };
    view_->paint(p, screen(qColour(commands_->view().background())), [this, &screen](QPainter& q) {
        // Printing, exporting and measuring use this same canvas. The colour map is therefore set
        // for this one painting and removed after it; left in place, a dark theme's colours would
        // get into them. `begin` and `end` enclose the time in which `q` may be used.
        canvas_->colourMap = screen;
        canvas_->begin(&q);
        commands_->paint(*canvas_);
        canvas_->end();
        canvas_->colourMap = nullptr;
    });
    // The keyboard's person, outside the picture proper (not printed or exported).
    if (Picture_->hasFocus() && keyPerson_ >= 1 && keyPerson_ <= commands_->tree().treePersonCount) {
        const PersonNode& n = commands_->tree().person(keyPerson_);
        // Drawn in widget pixels and not through the canvas, so the line stays one pixel wide at
        // every zoom.
        const QRectF box(view_->toWidget(canvas_->toPixels(n.left, n.top)),
                         view_->toWidget(canvas_->toPixels(n.left + n.width, n.top + n.height)));
        p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        // Leaves a little air around the box: one from 100,50 to 200,80 is framed from 98,49 to
        // 202,81.
        p.drawRect(box.adjusted(-2, -1, 2, 1));
    }
}

void frmTree::mnuPrint_Click() {
    const PrintOutcome outcome = printSeam_.print(this, treePicture(*canvas_, *commands_, windowTitle()));
    // A message is shown just when the outcome names a file that could not be written.
    if (!outcome.failedFile.empty()) sink_.message(pictureNotSaved(outcome.failedFile, outcome.reason));
}

void frmTree::mnuFileExport_Click() {
    const std::string path = exportChooser_();
    if (path.empty()) return;
    const PictureFormat format = pictureFormat(path);
    // The path comes from a stored function, so its kind is checked here as well and does not rest
    // on the dialog having added an ending.
    if (!isTreeExportFormat(format)) {
        sink_.message(QT_TR_NOOP("Pictures are exported as .svg or .pdf files."));
        return;
    }
    // Made after the dialog and the refusal above, so it covers the writing alone.
    BusyPointer busy;
    // An empty result means the file was written; otherwise it is the reason, shown with the path.
    const std::string failed = exportPicture(path, format, treePicture(*canvas_, *commands_, windowTitle()));
    if (!failed.empty()) sink_.message(pictureNotSaved(path, failed));
}

void frmTree::pictureChanged() {
    // A new tree, another font or a chart: the extent changes with it.
    updateScene();
    Picture_->update();
}

// Reads everything afresh from the commands, so it can be called after any change and in any
// number. It also corrects the check mark Qt flips by itself when a checkable item is clicked.
void frmTree::stateChanged() {
    const TreeCommands& c = *commands_;
    setWindowTitle(storedText(c.caption(), characterSet_));
    buttons_.value("GoBack")->setEnabled(c.goBackEnabled());
    buttons_.value("UpArrow")->setEnabled(c.upArrowEnabled());
    buttons_.value("DownArrow")->setEnabled(c.downArrowEnabled());
    const TreeViewOptions& o = c.view().options;
    mnuViewDates->setChecked(o.dates);
    mnuViewFamilySurnames->setChecked(o.familySurnames);
    mnuViewDescendentMark->setChecked(o.descendentMark);
    mnuViewBloodLine->setChecked(o.mainLine);
    mnuViewNoSpouse->setChecked(o.noSpouse);
    for (int i = 0; i < 4; ++i) mnuFontsSize[static_cast<size_t>(i)]->setChecked(c.fontItemChecked() == i);
    mnuFindRel->setChecked(c.findRelItem().checked());
    mnuFindRel->setText(changedCaption(c.findRelItem().caption()));
}

void frmTree::showPopupMenu(const PopUpMenu& menu) {
    mnuShowDesEldest->setEnabled(menu.mnuShowDesEldest);
    mnuShowDesMostDes->setEnabled(menu.mnuShowDesMostDes);
    mnuNextSpouse->setEnabled(menu.mnuNextSpouse);
    mnuFindRel->setEnabled(menu.mnuFindRel);
    mnuCountDes->setEnabled(menu.mnuCountDes);
    mnuTriangle->setEnabled(menu.mnuTriangle);
    mnuShowParents->setEnabled(menu.mnuShowParents);
    mnuSetTop->setEnabled(menu.mnuSetTop);
    mnuCreateHTML->setEnabled(menu.mnuCreateHTML);
    // `popup` returns at once without waiting for a choice. The chosen item arrives later through
    // its `triggered` signal, after the mouse or key handling that opened the menu has ended.
    mnuPopup_->popup(popupAt_);
}

void frmTree::showBrowser(const BrowserRequest& request) { router_.showBrowser(request); }

void frmTree::showFind() { router_.showFind(); }

void frmTree::showText(const std::string& title, const std::string& text) { router_.showText(title, text); }

std::string frmTree::language() const { return currentLanguage().toStdString(); }

void frmTree::showOptions() { router_.showOptions(); }

std::optional<std::string> frmTree::choosePagePath(const std::string& suggested) { return pageChooser_(suggested); }

void frmTree::openPage(const std::string& path) { pageOpener_(path); }

// Called by the commands, which this window owns. Qt puts off the deletion on close until control
// is back in the event loop, so the calling command can still return.
void frmTree::closeWindow() { close(); }

void frmTree::present(int32_t individual) {
    // Set before `show`, which on the first showing runs `showEvent` and with it the commands'
    // first layout. For a window already open, the calls below only bring it to the front.
    store_.CurrentIndividual = individual;
    show();
    raise();
    activateWindow();
}

}  // namespace tovel
