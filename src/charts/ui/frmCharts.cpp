// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/ui/frmCharts.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QSpinBox>
#include <QTimer>
#include <QToolBar>

#include "charts/ChartDrawing.h"
#include "platform/BusyPointer.h"
#include "platform/PictureExport.h"
#include "platform/StoredText.h"
#include "platform/Translate.h"
#include "platform/ui/CanvasWidget.h"
#include "platform/ui/ComboNames.h"
#include "platform/ui/NamedMenus.h"
#include "platform/ui/ZoomingView.h"
#include "session/KeyCodes.h"

namespace tovel {

namespace {

// Runs the chart window: it builds a chart for one person, paints it and turns mouse, keyboard and
// menu actions into new charts, browser pages, printing or export. The toolbar and the View menu
// change the kind and options and call rebuild, which replaces the chart, its pictures, the canvas
// scale and the scene together. Painting, hit tests, key steps and export all read that one stored
// chart, so box numbers are good only until the next rebuild. The caption arrays follow the order
// of ChartKind, because the combo box's index is cast to it.
const char* const kChartKindCaptions[] = {QT_TR_NOOP("Ancestors"), QT_TR_NOOP("Hourglass"), QT_TR_NOOP("Fan"),
                                          QT_TR_NOOP("Relationship")};
// The counts the chart draws along its top, as the drawing builds them.
const char* const kChartBuiltTexts[] = {QT_TR_NOOP("generation %1: %2 of %3 distinct")};
// The window's caption by the kind, alone and with the person's name.
const char* const kChartTitles[] = {QT_TR_NOOP("Ancestors chart"), QT_TR_NOOP("Hourglass chart"),
                                    QT_TR_NOOP("Fan chart"), QT_TR_NOOP("Relationship chart")};
// Indexed by ChartKind like the titles above; %1 takes the person's name, so this set is used only
// when person_ is a number the store has.
const char* const kChartTitlesOf[] = {QT_TR_NOOP("Ancestors chart: %1"), QT_TR_NOOP("Hourglass chart: %1"),
                                      QT_TR_NOOP("Fan chart: %1"), QT_TR_NOOP("Relationship chart: %1")};

}  // namespace

// Without a router the window binds router_ to its own noRouter_, so the menu and click code can
// call it without a null test. The view comes before the canvas, which is built on the view's
// picture widget, and both come before the callbacks that use them.
frmCharts::frmCharts(Tovel1& state, MessageSink& sink, WindowRouter* router, QWidget* parent)
    : QMainWindow(parent, Qt::Window), state_(state), sink_(sink), router_(router ? *router : noRouter_) {
    setObjectName("frmCharts");
    setAttribute(Qt::WA_DeleteOnClose);
    // This default can be replaced through setExportChooser. Cancelling the dialog gives an empty
    // path, which mnuFileExport_Click takes as nothing to do.
    exportChooser_ = [this]() -> std::string {
        const QString f = QFileDialog::getSaveFileName(
            this, tx("Export picture"), QString(), tx("PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)"));
        return QFile::encodeName(f).toStdString();
    };
    view_ = new ZoomingView(this);
    setCentralWidget(view_->view());
    canvas_ = std::make_unique<QtCanvas>(view_->picture(), QSizeF(1, 1));
    canvas_->setCharacterSet(&state_.store.CharacterSet);
    canvas_->setBuiltTexts(kChartBuiltTexts);
    buildMenus();
    buildToolbar();

    CanvasWidget* pic = view_->picture();
    pic->paintPicture = [this](QPainter& p) {
        view_->paint(p, QColor(255, 255, 255), [this](QPainter& q) {
            canvas_->begin(&q);
            paintChart(*canvas_, chart_, state_, &pictures_);
            canvas_->end();
        });
        // The keyboard's ring is drawn after the scene and in widget pixels, so it keeps its 12
        // pixel radius at any zoom. It is part of the window's painting alone; printing and export
        // call paintChart without it.
        if (view_->picture()->hasFocus() && keyBox_ >= 1 && keyBox_ <= chart_.boxCount()) {
            const QPoint at = pixelOf(boxCentre(chart_, keyBox_));
            p.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(at, 12, 12);
        }
    };
    pic->mouseDown = [this](int button, int, QPointF pixels, QPoint global) {
        const QPointF u = view_->toScene(pixels);
        const int32_t box = chartHit(chart_, u.x(), u.y());
        // A left press beside the boxes starts a pan. Other presses go on to click, which drops
        // box 0, so a right press on empty ground opens no menu.
        if (box == 0 && button == kLeftButton) {
            view_->startPan(global);
            return;
        }
        click(button, box, global);
    };
    pic->mouseMoved = [this](QPoint global) { view_->pan(global); };
    pic->mouseUp = [this] { view_->endPan(); };
    pic->wheel = [this](const QWheelEvent& e) { return view_->wheel(e); };
    pic->stepFocus = [this](bool next) {
        // With three boxes, Tab from box 3 gives 4, which is out of range: the ring is cleared and
        // false is returned, so the step is not taken inside the chart. From 0, a step forward
        // lands on box 1.
        const int32_t to = keyBox_ + (next ? 1 : -1);
        if (to < 1 || to > chart_.boxCount() || (keyBox_ == 0 && !next)) {
            keyBox_ = 0;
            view_->picture()->update();
            return false;
        }
        focusBox(to);
        return true;
    };
    pic->focusEntered = [this](Qt::FocusReason reason) {
        // Tab enters at the first box and Shift+Tab at the last; an empty chart gives 0 both ways.
        // Focus gained for another reason leaves the box as it is, which focusBox relies on.
        if (reason == Qt::TabFocusReason) keyBox_ = std::min(1, chart_.boxCount());
        if (reason == Qt::BacktabFocusReason) keyBox_ = chart_.boxCount();
    };
    pic->installEventFilter(this);
    resize(900, 640);
}

frmCharts::~frmCharts() {
    // The picture widget belongs to the main window and is destroyed by the base class, after this
    // class's canvas, chart and pictures are gone. These callbacks capture the window and reach
    // into those members, so they are dropped first.
    CanvasWidget* pic = view_->picture();
    pic->paintPicture = nullptr;
    pic->mouseDown = nullptr;
    pic->mouseMoved = nullptr;
    pic->wheel = nullptr;
}

CanvasWidget* frmCharts::Picture() const { return view_->picture(); }

void frmCharts::buildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* file = namedMenu(bar, "mnuFile", "File");
    QAction* print = namedAction(file, "mnuPrint", "Print");
    QAction* exportPicture = namedAction(file, "mnuFileExport", "Export picture...");
    file->addSeparator();
    QAction* exit = namedAction(file, "mnuFileExit", "Close");
    connect(print, &QAction::triggered, this, &frmCharts::mnuPrint_Click);
    connect(exportPicture, &QAction::triggered, this, &frmCharts::mnuFileExport_Click);
    connect(exit, &QAction::triggered, this, &QWidget::close);

    QMenu* view = namedMenu(bar, "mnuView", "View");
    mnuViewAhnentafel = checkableAction(view, "mnuViewAhnentafel", "Ahnentafel numbers");
    mnuViewFullCircle = checkableAction(view, "mnuViewFullCircle", "Fan: full circle");
    mnuViewGrandparents = checkableAction(view, "mnuViewGrandparents", "Fan: colours by grandparent");
    mnuViewPictures = checkableAction(view, "mnuViewPictures", "Pictures");
    // Qt emits triggered for a user's choice and not for setChecked, so setting the check mark
    // from code would change neither the option nor the chart.
    connect(mnuViewPictures, &QAction::triggered, this, [this](bool on) {
        options_.pictures = on;
        rebuild();
    });
    connect(mnuViewAhnentafel, &QAction::triggered, this, [this](bool on) {
        options_.ahnentafel = on;
        rebuild();
    });
    connect(mnuViewFullCircle, &QAction::triggered, this, [this](bool on) {
        options_.fullCircle = on;
        rebuild();
    });
    connect(mnuViewGrandparents, &QAction::triggered, this, [this](bool on) {
        options_.fanColours = on ? FanColours::ByGrandparent : FanColours::ByGeneration;
        rebuild();
    });

    mnuPopup_ = new QMenu(tx("Popup"), this);
    mnuPopup_->setObjectName("mnuPopup");
    QAction* setTop = namedAction(mnuPopup_, "mnuSetTop", "Set as root of the tree");
    QAction* centre = namedAction(mnuPopup_, "mnuCentre", "Centre the chart here");
    mnuFindRel = checkableAction(mnuPopup_, "mnuFindRel", kFindRelationshipTitle);
    connect(setTop, &QAction::triggered, this, [this] { router_.showTree(menuPerson_); });
    connect(centre, &QAction::triggered, this, [this] { present(menuPerson_); });
    // Qt flips a checkable action by itself before triggered arrives. The check mark and the
    // caption are therefore set again from findRel_ after each click, whether or not there was an
    // answer to show.
    connect(mnuFindRel, &QAction::triggered, this, [this] {
        if (const auto answer = findRel_.mnuFindRel_Click(state_, menuPerson_, currentLanguage().toStdString()))
            router_.showText(std::string(kFindRelationshipTitle), *answer);
        mnuFindRel->setChecked(findRel_.checked());
        mnuFindRel->setText(changedCaption(findRel_.caption()));
    });
}

// Each control gets its first values before its signal is connected further down. Adding the first
// combo item or setting a spin box emits a change, which would otherwise call rebuild while the
// window is still being made.
void frmCharts::buildToolbar() {
    QToolBar* bar = addToolBar("Toolbar1");
    bar->setObjectName("Toolbar1");
    bar->setMovable(false);
    Combo1_ = new QComboBox(bar);
    Combo1_->setObjectName("Combo1");
    for (const char* c : kChartKindCaptions) Combo1_->addItem(tx(c));
    nameComboBox(Combo1_, tx("Chart"), tx("The kind of chart drawn"));
    Combo1_->setToolTip(tx("The kind of chart drawn"));
    bar->addWidget(Combo1_);
    auto* upLabel = new QLabel(tx(" Generations up "), bar);
    bar->addWidget(upLabel);
    UpGenerations = new QSpinBox(bar);
    upLabel->setBuddy(UpGenerations);
    UpGenerations->setObjectName("UpGenerations");
    UpGenerations->setRange(1, ChartOptions::kMaxGenerations);
    UpGenerations->setValue(options_.up);
    bar->addWidget(UpGenerations);
    auto* downLabel = new QLabel(tx(" down "), bar);
    bar->addWidget(downLabel);
    DownGenerations = new QSpinBox(bar);
    downLabel->setBuddy(DownGenerations);
    DownGenerations->setObjectName("DownGenerations");
    DownGenerations->setRange(1, ChartOptions::kMaxGenerations);
    DownGenerations->setValue(options_.down);
    bar->addWidget(DownGenerations);
    connect(Combo1_, &QComboBox::currentIndexChanged, this, [this](int i) {
        kind_ = static_cast<ChartKind>(i);
        rebuild();
    });
    connect(UpGenerations, &QSpinBox::valueChanged, this, [this](int v) {
        options_.up = v;
        rebuild();
    });
    connect(DownGenerations, &QSpinBox::valueChanged, this, [this](int v) {
        options_.down = v;
        rebuild();
    });
}

// Works through the combo box: a new index emits currentIndexChanged, which stores the kind and
// rebuilds. Asking for the kind already chosen emits nothing and leaves the chart alone.
void frmCharts::setKind(ChartKind kind) { Combo1_->setCurrentIndex(static_cast<int>(kind)); }

// Each spin box that changes rebuilds the chart on its own, so changing both builds it twice.
// Values outside 1 to kMaxGenerations are brought into range by the spin boxes.
void frmCharts::setGenerations(int32_t up, int32_t down) {
    UpGenerations->setValue(up);
    DownGenerations->setValue(down);
}

// The one place that replaces chart_. The order matters: the pictures are looked up for the boxes
// of the new chart, and the canvas and scene take its size. Callers set kind_, person_ or options_
// first and then call this.
void frmCharts::rebuild() {
    BusyPointer busy;
    // The relationship runs from the marked person to the one in view, as
    // the finder takes them.
    options_.language = currentLanguage().toStdString();
    chart_ = buildChart(state_.store, kind_, person_, options_, state_.RelationshipMark);
    pictures_ = findChartPictures(chart_, state_.store);
    // Area and scale get the same extent, so one chart unit is one unit of the area. The floor of
    // 1 keeps an empty chart from giving either of them a zero extent.
    canvas_->setArea(QSizeF(std::max(1.0, chart_.width), std::max(1.0, chart_.height)));
    canvas_->setScale(0, 0, std::max(1.0, chart_.width), std::max(1.0, chart_.height));
    // Box numbers belong to the chart just replaced, so the keyboard starts again from no box.
    keyBox_ = 0;
    DownGenerations->setEnabled(kind_ == ChartKind::Hourglass);
    UpGenerations->setEnabled(kind_ != ChartKind::Relationship);
    const auto k = static_cast<size_t>(kind_);
    if (person_ >= 1 && person_ <= state_.store.individualLimit())
        setWindowTitle(tx(kChartTitlesOf[k]).arg(storedText(chartName(state_, person_), state_.store.CharacterSet)));
    else
        setWindowTitle(tx(kChartTitles[k]));
    view_->setScene(QRectF(0, 0, chart_.width, chart_.height));
    // The scroll bars take the new size of the picture only once the
    // events in hand are done.
    QTimer::singleShot(0, this, &frmCharts::centreOnPerson);
}

// A chart larger than the window opens on its person, not on its corner
// (a pedigree's root sits half way down, an hourglass's in the middle).
void frmCharts::centreOnPerson() {
    if (chart_.boxCount() == 0) return;
    // Box 1 is taken as the person the chart was made for.
    const ChartPoint c = boxCentre(chart_, 1);
    view_->centreOn(canvas_->toPixels(c.x, c.y));
}

// The person is stored before rebuild reads it. The chart is centred twice: once by the timer
// rebuild starts, and once here, right after the window is shown.
void frmCharts::present(int32_t individual) {
    person_ = individual;
    rebuild();
    show();
    // Only a shown window knows the size of its view.
    centreOnPerson();
    raise();
    activateWindow();
}

// Goes from chart units to canvas pixels, then through the zoom and scroll to the widget, and
// rounds to a whole pixel at the end.
QPoint frmCharts::pixelOf(ChartPoint p) const { return view_->toWidget(canvas_->toPixels(p.x, p.y)).toPoint(); }

// Shared by mouse and keyboard: Enter arrives as the left button and the Menu key as the right
// one. Box 0 and numbers beyond the chart are ignored.
void frmCharts::click(int button, int32_t box, QPoint global) {
    if (box < 1 || box > chart_.boxCount()) return;
    const ChartBox& b = chart_.box(box);
    if (button == kLeftButton) {
        // A reference box leads to the person's first box.
        if (b.reference) {
            focusBox(b.reference);
            return;
        }
        // The keyboard goes on from the box clicked.
        keyBox_ = box;
        view_->picture()->update();
        router_.showBrowser(BrowserRequest::page(RecordKind::Individual, b.person));
    } else if (button == kRightButton) {
        // popup returns at once, so the person is kept here for the menu's actions, which run
        // later.
        menuPerson_ = b.person;
        mnuPopup_->popup(global);
    }
}

// keyBox_ is set before setFocus. That call gives focus with neither of the Tab reasons, so the
// focusEntered callback keeps the box chosen here.
void frmCharts::focusBox(int32_t box) {
    keyBox_ = box;
    const ChartPoint c = boxCentre(chart_, box);
    view_->ensureVisible(canvas_->toPixels(c.x, c.y));
    view_->picture()->setFocus();
    view_->picture()->update();
}

bool frmCharts::keys(QEvent* e) {
    // Zoom keys work even with no box chosen; the other keys need one.
    if (view_->zoomKeys(e)) return true;
    if (e->type() != QEvent::KeyPress || keyBox_ < 1 || keyBox_ > chart_.boxCount()) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    ChartStep step;
    switch (k->key()) {
        case Qt::Key_Up: step = ChartStep::Up; break;
        case Qt::Key_Down: step = ChartStep::Down; break;
        case Qt::Key_Left: step = ChartStep::Left; break;
        case Qt::Key_Right: step = ChartStep::Right; break;
        case Qt::Key_Return:
        case Qt::Key_Enter: click(kLeftButton, keyBox_, {}); return true;
        case Qt::Key_Menu:
            click(kRightButton, keyBox_, view_->picture()->mapToGlobal(pixelOf(boxCentre(chart_, keyBox_))));
            return true;
        default: return false;
    }
    // An arrow with no box in its direction moves nothing but is still taken, so it does not go on
    // to the widget as an ordinary key.
    if (const int32_t to = chartStep(chart_, keyBox_, step)) focusBox(to);
    return true;
}

bool frmCharts::event(QEvent* e) {
    // view_ starts null, so an event that comes before the constructor has made it goes straight
    // to QMainWindow. Handling zoom keys here too makes them work while the focus is outside the
    // picture.
    if (view_ && view_->zoomKeys(e)) return true;
    return QMainWindow::event(e);
}

bool frmCharts::eventFilter(QObject* watched, QEvent* e) {
    if (watched == view_->picture()) {
        if (keys(e)) return true;
        if (e->type() == QEvent::MouseButtonDblClick) {
            auto* m = static_cast<QMouseEvent*>(e);
            const QPointF u = view_->toScene(m->position());
            // A double click re-centres the chart on the person.
            if (const int32_t box = chartHit(chart_, u.x(), u.y())) present(chart_.box(box).person);
            // Taken even on empty ground, so the picture widget does not see the double click
            // itself. The press before it has already gone through mouseDown as a single click.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

CanvasPicture frmCharts::picture() const {
    // Print and export share this description. The drawing function captures the window and reads
    // chart_ and pictures_ when called, so it must be used while the window is alive and shows
    // whatever chart is current then.
    return {*canvas_, kChartBackground, [this](Canvas& c) { paintChart(c, chart_, state_, &pictures_); }, windowTitle(),
            tx("Chart")};
}

void frmCharts::mnuPrint_Click() {
    const PrintOutcome outcome = printSeam_.print(this, picture());
    // An empty failedFile brings no message.
    if (!outcome.failedFile.empty()) sink_.message(pictureNotSaved(outcome.failedFile, outcome.reason));
}

void frmCharts::mnuFileExport_Click() {
    const std::string path = exportChooser_();
    if (path.empty()) return;
    const PictureFormat format = pictureFormat(path);
    // The format is worked out from the path. An unknown one stops here, before the busy pointer
    // is set and before anything is written.
    if (format == PictureFormat::Unknown) {
        sink_.message(QT_TR_NOOP("Pictures are exported as .png, .svg or .pdf files."));
        return;
    }
    BusyPointer busy;
    // exportPicture answers with the reason it failed, so an empty string means success.
    const std::string failed = exportPicture(path, format, picture());
    if (!failed.empty()) sink_.message(pictureNotSaved(path, failed));
}

}  // namespace tovel
