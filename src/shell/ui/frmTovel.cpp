// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/frmTovel.h"

#include "shell/ui/WindowHub.h"

#include <memory>
#include <span>

#include <unistd.h>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <climits>
#include <filesystem>
#include <system_error>

#include "browser/ListChoice.h"
#include "platform/Icons.h"
#include "platform/IniSettings.h"
#include "platform/StoredText.h"
#include "platform/Translate.h"
#include "platform/ui/ComboNames.h"
#include "platform/ui/MenuKey.h"
#include "platform/ui/NamedMenus.h"
#include "platform/ui/Toolbars.h"
#include "records/TextDecoding.h"
#include "records/TextValue.h"
#include "reports/ReportRegistry.h"
#include "reports/Statistics.h"
#include "session/HeaderInfo.h"
#include "session/Settings.h"
#include "shell/HelpTopics.h"
#include "shell/TreeChoice.h"
#include "shell/ui/frmOptions.h"

// Where an installed program finds its data (help.txt), from its bin/.
#ifndef TOVEL_DATA_FROM_BIN
#define TOVEL_DATA_FROM_BIN "../share/tovel"
#endif

namespace tovel {

namespace {

constexpr int kImage1Size = 56;

// The picture is no button for leaving: a click on it only asks.
constexpr const char* kQuitQuestion = QT_TR_NOOP("Quit Tovel?");
// What the window says while no file is open.
constexpr const char* kStartLine = QT_TR_NOOP("Open a GEDCOM file (Ctrl+O) or drop one here");

// Paths are the bytes the system was given (the command line, the settings),
// which need not be UTF-8; so they go to the file system as they are.
void changeDirectory(const std::string& dir) {
    // A directory that does not exist is not an error: the load that follows
    // reports the file it cannot open.
    std::error_code ec;
    std::filesystem::current_path(dir, ec);
}

std::string currentDirectory() {
    std::error_code ec;
    // On failure the path is empty, so the caller gets an empty string and no exception.
    return std::filesystem::current_path(ec).string();
}

// The local GEDCOM file (.ged, .gedcom, .gdz) among dropped URLs; empty when
// there is none.
std::string droppedGedcomFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return std::string();
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) continue;
        const QString file = url.toLocalFile();
        if (file.endsWith(".ged", Qt::CaseInsensitive) || file.endsWith(".gedcom", Qt::CaseInsensitive) ||
            file.endsWith(".gdz", Qt::CaseInsensitive))
            return QFile::encodeName(file).toStdString();
    }
    return std::string();
}

std::string executableDirectory() { return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString(); }

bool fileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

frmTovel::frmTovel(Tovel1& state, MessageSink& sink, std::string commandLine, QWidget* parent)
    : QMainWindow(parent),
      state_(state),
      sink_(sink),
      commandLine_(std::move(commandLine)),
      windows_(std::make_unique<WindowHub>(state, sink)) {
    setObjectName("frmTovel");
    chooser_ = [this](const std::string& startDirectory) -> std::optional<std::string> {
        const QString f =
            QFileDialog::getOpenFileName(this, QString(), storedText(startDirectory), QString(kGedcomFileFilter));
        if (f.isEmpty()) return std::nullopt;
        return f.toStdString();
    };
    buildMenus();
    buildControls();
    addMenuKey(this);
    setAcceptDrops(true);
    resize(600, 250);
}

// Defined here because the unique_ptr can delete the WindowHub only where its full definition is
// known.
frmTovel::~frmTovel() = default;

void frmTovel::buildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* file = namedMenu(bar, "mnuFile", "&File");
    mnuFileOpen = namedAction(file, "mnuFileOpen", "&Open", QKeySequence(Qt::CTRL | Qt::Key_O));
    namedSeparator(file, "mnuFileLine1");
    for (int k = 1; k <= RecentFiles::kPlaces; ++k) {
        QAction* a = file->addAction(QString());
        a->setObjectName(QString("mnufPrev%1").arg(k));
        a->setVisible(false);
        connect(a, &QAction::triggered, this, [this, k] { mnufPrev_Click(k); });
        mnufPrev[k] = a;
    }
    mnuFileLine2 = namedSeparator(file, "mnuFileLine2");
    mnuFileLine2->setVisible(false);
    mnuFileExit = namedAction(file, "mnuFileExit", "E&xit", QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(mnuFileOpen, &QAction::triggered, this, &frmTovel::mnuFileOpen_Click);
    connect(mnuFileExit, &QAction::triggered, this, &frmTovel::mnuFileExit_Click);

    QMenu* view = namedMenu(bar, "mnuView", "&View");
    // The first report stands in View itself, the others in its submenu.
    const std::span<const Report> all = reports();
    for (const Report& report : all) {
        const bool first = &report == all.data();
        QAction* item = namedAction(first ? view : mnuViewMoreStatistics, std::string(report.menuName).c_str(),
                                    std::string(report.menuText).c_str());
        connect(item, &QAction::triggered, this, [this, &report] { statistics(report); });
        if (first) {
            mnuViewStatistics = item;
            mnuViewMoreStatistics = namedSubmenu(view, "mnuViewMoreStatistics", "More Statistics");
        }
    }
    mnuViewFileCheck = namedAction(view, "mnuViewFileCheck", "File check");
    connect(mnuViewFileCheck, &QAction::triggered, this, &frmTovel::mnuViewFileCheck_Click);
    mnuViewGedcomVersion = namedAction(view, "mnuViewGedcomVersion", "Gedcom version");
    mnuFindRel = namedAction(view, "mnuFindRel", "Find relationship");
    mnuFindRel->setCheckable(true);
    connect(mnuFindRel, &QAction::triggered, this, &frmTovel::mnuFindRel_Click);
    namedSeparator(view, "mnuViewLine1");
    mnuViewFind = namedAction(view, "mnuViewFind", "Find", QKeySequence(Qt::CTRL | Qt::Key_F));
    QAction* charts = namedAction(view, "mnuViewCharts", "Charts");
    QAction* options = namedAction(view, "mnuViewOptions", "&Options");
    connect(charts, &QAction::triggered, this, [this] {
        // The individual the main window names, as the tree's choice reads it.
        bool ok = false;
        const int32_t n = Text1->text().trimmed().toInt(&ok);
        windows_->showCharts(ok ? n : state_.store.CurrentIndividual);
    });
    connect(mnuViewFind, &QAction::triggered, this, &frmTovel::mnuViewFind_Click);
    connect(mnuViewGedcomVersion, &QAction::triggered, this, &frmTovel::mnuViewGedcomVersion_Click);
    connect(options, &QAction::triggered, this, &frmTovel::mnuViewOptions_Click);

    QMenu* help = namedMenu(bar, "mnuHelp", "&Help");
    namedAction(help, "mnuHelpQuickStart", "Quick start", QKeySequence(Qt::Key_F1));
    QMenu* more = namedSubmenu(help, "mnuHelpMore", "More");
    namedAction(more, "mnuHelpTree", "Showing the family tree");
    namedAction(more, "mnuHelpList", "Listing details of individuals and families");
    namedAction(more, "mnuHelpFind", "Using find");
    namedAction(more, "mnuHelpOptions", "Setting options");
    namedSeparator(help, "mnuHelpLine1");
    QAction* about = namedAction(help, "mnuViewAbout", "About");
    connect(about, &QAction::triggered, this, &frmTovel::mnuViewAbout_Click);
    for (const HelpItem& item : kHelpItems) {
        if (QAction* a = findChild<QAction*>(item.menu))
            connect(a, &QAction::triggered, this, [this, &item] { mnuHelp_Click(item); });
    }
}

void frmTovel::buildControls() {
    Toolbar1 = addToolBar("Toolbar1");
    Toolbar1->setObjectName("Toolbar1");
    Toolbar1->setMovable(false);
    toolbarOpen = Toolbar1->addAction(tx("Open"));
    toolbarOpen->setObjectName("Open");
    toolbarOpen->setToolTip(tx("Open a gedcom file"));
    toolbarFind = Toolbar1->addAction(tx("Find"));
    toolbarFind->setObjectName("Find");
    toolbarFind->setToolTip(tx("Find an individual or family"));
    finishToolbar(Toolbar1, objectName());
    connect(toolbarOpen, &QAction::triggered, this, &frmTovel::mnuFileOpen_Click);
    connect(toolbarFind, &QAction::triggered, this, &frmTovel::mnuViewFind_Click);

    auto* central = new QWidget(this);
    auto* outer = new QVBoxLayout(central);

    auto* top = new QHBoxLayout;
    Image1 = new QLabel(central);
    Image1->setObjectName("Image1");
    Image1->setPixmap(familyTreePicture(kImage1Size, devicePixelRatioF()));
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->installEventFilter(this);
    Label1 = new QLabel(tx("Family Tree"), central);
    Label1->setObjectName("Label1");
    QFont big = Label1->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() * 2);
    Label1->setFont(big);
    top->addWidget(Image1);
    top->addSpacing(8);
    top->addWidget(Label1);
    top->addStretch();
    outer->addLayout(top);

    // The start: one line that says what to do, and the files opened last.
    startScreen_ = new QWidget(central);
    startScreen_->setObjectName("startScreen");
    auto* start = new QVBoxLayout(startScreen_);
    start->setContentsMargins(0, 0, 0, 0);
    Label5 = new QLabel(tx(kStartLine), startScreen_);
    Label5->setObjectName("Label5");
    start->addWidget(Label5);
    for (int k = 1; k <= RecentFiles::kPlaces; ++k) {
        auto* b = new QPushButton(startScreen_);
        b->setObjectName(QString("Recent%1").arg(k));
        b->setFlat(true);
        b->setStyleSheet("text-align: left");
        b->hide();
        connect(b, &QPushButton::clicked, this, [this, k] { mnufPrev_Click(k); });
        start->addWidget(b, 0, Qt::AlignLeft);
        recentButtons_[k] = b;
    }
    startScreen_->hide();
    outer->addWidget(startScreen_);

    choices_ = new QWidget(central);
    choices_->setObjectName("choices");
    auto* grid = new QGridLayout(choices_);
    grid->setContentsMargins(0, 0, 0, 0);
    auto label = [this](const char* name, const char* caption) {
        auto* l = new QLabel(tx(caption), choices_);
        l->setObjectName(name);
        return l;
    };
    auto button = [this](const char* name) {
        auto* b = new QPushButton(tx("Go"), choices_);
        b->setObjectName(name);
        return b;
    };
    Label2 = label("Label2", QT_TR_NOOP("Show"));
    Combo3 = new QComboBox(choices_);
    Combo3->setObjectName("Combo3");
    Command10 = button("Command10");
    Label3 = label("Label3", QT_TR_NOOP("List"));
    Combo2 = new QComboBox(choices_);
    Combo2->setObjectName("Combo2");
    Command11 = button("Command11");
    Label4 = label("Label4", QT_TR_NOOP("Current"));
    Text1 = new QLineEdit("1", choices_);
    Text1->setObjectName("Text1");
    Text1->installEventFilter(this);
    Text1->setMaximumWidth(120);
    // The captions name their controls for a screen reader; the two "Go"
    // buttons are told apart by what they show.
    Label2->setBuddy(Combo3);
    Label3->setBuddy(Combo2);
    Label4->setBuddy(Text1);
    nameComboBox(Combo3, Label2, tx("The family tree to show"));
    nameComboBox(Combo2, Label3, tx("The list to show"));
    Text1->setAccessibleName(tx("Current"));
    Command10->setAccessibleName(tx("Show the family tree"));
    Command10->setToolTip(tx("Show the family tree chosen beside"));
    Command11->setAccessibleName(tx("Show the list"));
    Command11->setToolTip(tx("Show the list chosen beside"));
    Text1->setToolTip(tx("The number of the current individual"));
    Image1->setAccessibleName(tx(kQuitQuestion));
    grid->addWidget(Label2, 0, 0);
    grid->addWidget(Combo3, 0, 1);
    grid->addWidget(Command10, 0, 2);
    grid->addWidget(Label3, 1, 0);
    grid->addWidget(Combo2, 1, 1);
    grid->addWidget(Command11, 1, 2);
    grid->addWidget(Label4, 2, 0);
    grid->addWidget(Text1, 2, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    outer->addWidget(choices_);
    outer->addStretch();

    auto* load = new QHBoxLayout;
    ProgressBar1 = new QProgressBar(central);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->hide();
    Command12 = new QPushButton(tx("Cancel"), central);
    Command12->setObjectName("Command12");
    Command12->setToolTip(tx("Stop reading this file and keep the one that is open"));
    Command12->setAccessibleName(tx("Cancel reading"));
    Command12->hide();
    load->addWidget(ProgressBar1, 1);
    load->addWidget(Command12);
    outer->addLayout(load);
    setCentralWidget(central);

    for (QWidget* w : std::initializer_list<QWidget*>{Combo2, Combo3, Command10, Command11})
        w->installEventFilter(this);
    // The focus starts on the first control, not on the toolbar above it.
    Combo3->setFocus();
    installEventFilter(this);

    // An entry counts as chosen whenever the user picks it, also the one
    // already shown, which changes no index; a changed index that the user
    // did not pick (set by code) counts too. When the user picks a new entry
    // both signals come, one right after the other, and only one may act.
    auto chooseOn = [this](QComboBox* combo, void (frmTovel::*click)()) {
        auto changed = std::make_shared<bool>(false);
        connect(combo, &QComboBox::currentIndexChanged, this, [this, changed, click] {
            *changed = true;
            QTimer::singleShot(0, this, [changed] { *changed = false; });
            (this->*click)();
        });
        connect(combo, &QComboBox::activated, this, [this, changed, click] {
            if (!*changed) (this->*click)();
            *changed = false;
        });
    };
    chooseOn(Combo2, &frmTovel::Combo2_Click);
    chooseOn(Combo3, &frmTovel::Combo3_Click);
    connect(Command10, &QPushButton::clicked, this, &frmTovel::Combo3_Click);
    connect(Command11, &QPushButton::clicked, this, &frmTovel::Combo2_Click);
    connect(Text1, &QLineEdit::returnPressed, this, [this] { Text1_KeyPress(13); });
    // The load paints and takes the window system's events as it goes, so
    // the click reaches the button while the reader runs.
    connect(Command12, &QPushButton::clicked, this, [this] { cancelRequested_ = true; });
}

void frmTovel::showRecentFiles(bool numbered) {
    const RecentFiles& rf = state_.settings.recentFiles;
    const std::vector<std::string> texts = recentFileMenuTexts(rf, numbered);
    for (int k = 1; k <= RecentFiles::kPlaces; ++k) {
        const bool used = k <= static_cast<int>(texts.size());
        mnufPrev[k]->setVisible(used);
        if (!used) continue;
        mnufPrev[k]->setText(storedText(texts[static_cast<size_t>(k - 1)]));
        mnufPrev[k]->setStatusTip(storedText(rf.paths[k]));
        mnufPrev[k]->setToolTip(storedText(rf.paths[k]));
    }
    mnuFileLine2->setVisible(rf.count > 0);
    // The start screen lists the same files, without the menu's numbers.
    const std::vector<std::string> plain = recentFileMenuTexts(rf, false);
    for (int k = 1; k <= RecentFiles::kPlaces; ++k) {
        const bool used = k <= static_cast<int>(plain.size());
        recentButtons_[k]->setVisible(used);
        if (!used) continue;
        recentButtons_[k]->setText(storedText(plain[static_cast<size_t>(k - 1)]));
        recentButtons_[k]->setToolTip(storedText(rf.paths[k]));
    }
}

void frmTovel::showStartScreen(bool on) {
    startScreen_->setVisible(on);
    choices_->setVisible(!on);
    if (on && recentButtons_[1]->isVisibleTo(this)) recentButtons_[1]->setFocus();
}

void frmTovel::Form_Load() {
    ProgressBar1->hide();
    if (loadSettingsFile(state_.settings, "ALL") == SettingsFileState::Unreadable)
        sink_.message(settingsUnreadableText(settingsFilePath()));
    showRecentFiles(false);
    state_.LineBreak = "\r\n";

    comboSuppression_ = true;
    Combo2->clear();
    for (const char* item : kCombo2Items) Combo2->addItem(tx(item));
    Combo2->setCurrentIndex(0);
    Combo3->clear();
    for (const char* item : kCombo3Items) Combo3->addItem(tx(item));
    Combo3->setCurrentIndex(1);
    comboSuppression_ = false;

    // Resolved before the current directory moves to the executable's.
    const std::string path = commandLinePath(commandLine_, currentDirectory());
    changeDirectory(startDirectory(executableDirectory(), currentDirectory(),
                                   QFile::encodeName(QDir::homePath()).toStdString(),
                                   [](const std::string& d) { return ::access(d.c_str(), W_OK) == 0; }));

    if (!commandLine_.empty()) {
        const std::string dir = splitPath(path).directory;
        if (!dir.empty()) changeDirectory(dir);
        readGedcom(path);
    } else if (!state_.settings.AutoLoadFile.empty()) {
        openFile(state_.settings.AutoLoadFile);
    } else {
        setMenus(false);
        setWindowTitle(tx(kFileNotOpenCaption));
    }
}

void frmTovel::setMenus(bool flag) {
    for (QWidget* w : std::initializer_list<QWidget*>{Combo3, Combo2, Command10, Command11, Text1}) w->setEnabled(flag);
    for (QAction* a : {mnuViewStatistics, mnuViewMoreStatistics->menuAction(), mnuViewFileCheck, mnuViewGedcomVersion,
                       mnuViewFind, toolbarFind})
        a->setEnabled(flag);
    showStartScreen(!flag);
}

void frmTovel::readGedcom(const std::string& path) {
    // A file dropped while another is read: the commands that open one are
    // off until the load ends, and so is this way in.
    if (incoming_) return;
    struct EndGuard {
        frmTovel& w;
        ~EndGuard() {
            w.busy_.reset();
            w.incoming_.reset();
        }
    } guard{*this};
    incoming_ = std::make_unique<RecordStore>();
    incoming_->wholeFile = !state_.settings.StopAtLimits;
    incoming_->tuning = state_.store.tuning;
    wholeChosen_ = false;
    cancelRequested_ = false;
    loadingPath_ = path;
    tovel::readGedcom(path, *incoming_, *this);
}

void frmTovel::setLoading(bool on) {
    // A control turned off hands the focus on; it comes back after the load.
    if (on && !focusBeforeLoad_) focusBeforeLoad_ = focusWidget();
    setMenus(!on && fileOpen_);
    for (QAction* a : {mnuFileOpen, toolbarOpen, mnuFindRel}) a->setEnabled(!on);
    for (int k = 1; k <= RecentFiles::kPlaces; ++k) mnufPrev[k]->setEnabled(!on);
    if (on) return;
    if (focusBeforeLoad_ && focusBeforeLoad_->isEnabled()) focusBeforeLoad_->setFocus();
    focusBeforeLoad_ = nullptr;
}

void frmTovel::loadBegins() {
    cap_.begin();
    opened_ = false;
    busy_.emplace();
    setWindowTitle(storedText(loadingPath_));
    setLoading(true);
}

// The load holds the event loop until it ends, so what it changes on screen
// is laid out, painted and sent to the window system at once.
void frmTovel::paintNow() {
    if (QLayout* l = centralWidget()->layout()) l->activate();
    repaint();
    QGuiApplication::sync();
}

void frmTovel::fileLength(int64_t bytes) {
    opened_ = true;
    const int64_t maximum = bytes + 200;
    progressShift_ = 0;
    while ((maximum >> progressShift_) > INT_MAX) ++progressShift_;
    ProgressBar1->setRange(0, static_cast<int>(maximum >> progressShift_));
    ProgressBar1->show();
    ProgressBar1->setValue(0);
    Command12->show();
    paintNow();
    sincePainted_.start();
}

void frmTovel::progress(int64_t bytePosition) {
    // Must use the same shift as the range. With a shift of 2, byte 2,500,000,000 becomes
    // 625,000,000, about half of the maximum 1,250,000,050.
    ProgressBar1->setValue(static_cast<int>(bytePosition >> progressShift_));
    // A round trip to the window system per report would slow a long load
    // down many times over; a few dozen frames a second show the movement.
    if (sincePainted_.isValid() && sincePainted_.elapsed() < 30) return;
    ProgressBar1->repaint();
    QGuiApplication::sync();
    sincePainted_.start();
}

void frmTovel::message(LoadMessageKind kind, const std::string& text) {
    // The boxes read their texts in the open file's character set; what the
    // load says quotes the file being read, so it is read in that file's.
    const std::string shown = displayUtf8(text, incoming_ ? incoming_->CharacterSet : std::string());
    if (kind == LoadMessageKind::Limit)
        wholeChosen_ = sink_.limitMessage(shown);
    else if (cap_.admit(kind, shown))
        sink_.message(opened_ ? shown : openFailureMessage(loadingPath_, shown));
}

// Reading the answer also clears it, so one agreement counts for one call only.
bool frmTovel::readWholeFile() { return std::exchange(wholeChosen_, false); }

void frmTovel::loadEnded() {
    const bool cancelled = cancelRequested_;
    const LoadOutcome outcome = loadOutcome(opened_, *incoming_);
    // A file without records is shown only where none with records is open:
    // an open file stays until another one has loaded.
    const bool openHasRecords = fileOpen_ && loadOutcome(true, state_.store) == LoadOutcome::Read;
    const bool replaced =
        !cancelled && (outcome == LoadOutcome::Read || (outcome == LoadOutcome::NoRecords && !openHasRecords));
    lastLoadReplaced_ = replaced;
    if (replaced) replaceOpenFile();
    // The path is not a text of the file: it reads as it did while loading.
    // The loaded file's caption as the session builds it around its counts.
    static const char* const kLoadedCaption[] = {QT_TR_NOOP("%1 (%2 individuals, %3 families)")};
    setWindowTitle(fileOpen_ ? translatedByTemplates(storedText(loadedCaption(state_.store)), kLoadedCaption)
                             : translatedMessage(storedText(kFileNotOpenCaption)));
    setLoading(false);
    // Only a file that is GEDCOM is worth opening again.
    if (replaced && outcome == LoadOutcome::Read) addRecentFile(state_.settings.recentFiles, loadingPath_);
    showRecentFiles(true);
    if (!cancelled && outcome == LoadOutcome::NoRecords) sink_.message(noRecordsMessage(loadingPath_));
    ProgressBar1->hide();
    Command12->hide();
    busy_.reset();
    // The errors of a file given up on are no longer worth a box.
    if (cancelled) return;
    if (const std::string more = cap_.summary(); !more.empty()) sink_.detailedMessage(more, cap_.details());
}

void frmTovel::replaceOpenFile() {
    // The other windows show records of the file that goes: its lists, pages,
    // tree, reports and found records have no meaning in the next one. They
    // close before the store changes under them.
    windows_->closeAll();
    forgetFileResults(state_);
    findRel_ = FindRelationshipItem{};
    mnuFindRel->setChecked(findRel_.checked());
    mnuFindRel->setText(changedCaption(findRel_.caption()));
    // The old file's memory goes here, so two files are held only while one is read.
    state_.store = std::move(*incoming_);
    fileOpen_ = true;
    Text1->setText(storedText(numberBoxText(state_.store.CurrentIndividual)));
}

void frmTovel::mnuFileOpen_Click() {
    const std::optional<std::string> chosen = chooser_(currentDirectory());
    if (chosen) openFile(*chosen);
}

void frmTovel::openFile(const std::string& path) {
    setWindowTitle(storedText(path));
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    readGedcom(path);
    // The folder of the file that is open is the current one, and the next
    // dialog starts there; a file that did not open leaves the folder too.
    if (!ec && lastLoadReplaced_) changeDirectory(absolute.parent_path().string());
}

void frmTovel::mnufPrev_Click(int place) {
    RecentFiles& rf = state_.settings.recentFiles;
    if (place < 1 || place > RecentFiles::kPlaces) return;
    // A copy, because openFile() can reach addRecentFile(), which works on the same list; a
    // reference into it could name another file halfway through the load.
    const std::string path = rf.paths[place];
    if (trimBlanks(path).empty()) {
        sink_.message(kFileNotFound);
        return;
    }
    // A file that is gone keeps its place unless the user agrees to remove it. Nothing is loaded
    // in either case, and the file now open stays as it is.
    if (!fileExists(path)) {
        if (sink_.question(recentFileGoneQuestion(path))) {
            removeRecentFile(rf, place);
            showRecentFiles(true);
        }
        return;
    }
    openFile(path);
}

// Goes through close(), so that closeEvent() saves the settings and closes the other windows, as
// it does for the window's own close box.
void frmTovel::mnuFileExit_Click() { close(); }

void frmTovel::Image1_Click() {
    if (sink_.question(kQuitQuestion)) close();
}

void frmTovel::mnuViewFind_Click() { windows_->showFind(); }

void frmTovel::mnuViewFileCheck_Click() {
    if (!check_) {
        const std::string settings = settingsFilePath();
        const std::string folder = settings.substr(0, settings.rfind('/') + 1);
        check_ = new frmCheck(*windows_, folder + "Tovel-checked.txt", this);
        check_->setAttribute(Qt::WA_DeleteOnClose);
    }
    const BusyPointer busy;
    check_->showFile(state_.store.CurrentFilePath, state_.settings.check, state_.today());
    check_->show();
    check_->raise();
}

void frmTovel::mnuViewGedcomVersion_Click() {
    sink_.titledMessage(kHeaderInfoTitle, headerInformationText(state_.store));
}

void frmTovel::mnuViewOptions_Click() { frmOptions::run(state_, sink_, this); }

void frmTovel::mnuViewAbout_Click() { sink_.titledMessage(kAboutTitle, aboutText(state_.LineBreak)); }

void frmTovel::mnuHelp_Click(const HelpItem& item) {
    const std::string exe = executableDirectory();
    const std::string data = (std::filesystem::path(exe) / TOVEL_DATA_FROM_BIN).lexically_normal().string();
    windows_->text().show(std::optional<std::string>(item.title),
                          helpMenuItem(state_, item, helpFilePlaces(exe, data), currentLanguage().toStdString()),
                          TextLayout::Wrapped, TextEncoding::Utf8);
}

void frmTovel::mnuFindRel_Click() {
    const std::optional<std::string> answer =
        findRel_.mnuFindRel_Click(state_, state_.store.CurrentIndividual, currentLanguage().toStdString());
    mnuFindRel->setChecked(findRel_.checked());
    mnuFindRel->setText(changedCaption(findRel_.caption()));
    if (answer) windows_->showText(std::string(kFindRelationshipTitle), *answer);
}

void frmTovel::statistics(const Report& report) {
    struct Window : ReportWindow {
        frmTovel& w;
        std::optional<BusyPointer> busy;
        explicit Window(frmTovel& window) : w(window) {}
        void setBusyPointer(bool on) override {
            if (on)
                busy.emplace();
            else
                busy.reset();
        }
        void showText(const std::string& title, const std::string& text) override { w.windows_->showText(title, text); }
        void emptyText() override { w.windows_->text().emptyText(); }
    } window(*this);
    tovel::statistics(report, state_, sink_, window);
}

void frmTovel::Combo2_Click() {
    if (comboSuppression_) return;
    if (const auto request = chooseList(Combo2->currentIndex(), Text1->text().toStdString(), state_, sink_))
        windows_->showBrowser(*request);
}

// Enter in the number box lists the individual typed there. In the else branch the changed index
// emits the signal that leads to Combo2_Click(), so the handler runs once either way.
void frmTovel::Text1_KeyPress(int keyAscii) {
    if (keyAscii != 13) return;
    // Choosing the entry already shown changes nothing, so it is opened here.
    if (Combo2->currentIndex() == kCurrentIndividualChoice)
        Combo2_Click();
    else
        Combo2->setCurrentIndex(kCurrentIndividualChoice);
}

void frmTovel::Combo3_Click() {
    if (comboSuppression_) return;
    std::optional<int32_t> individual;
    {
        // "from top" counts everybody's descendants first.
        std::optional<BusyPointer> busy;
        if (Combo3->currentIndex() == kTreeFromTopChoice) busy.emplace();
        individual = chooseTree(Combo3->currentIndex(), Text1->text().toStdString(), state_);
    }
    if (individual) windows_->showTree(*individual);
}

void frmTovel::closeEvent(QCloseEvent* event) {
    // Closed while a file is read: the load stops at its next report.
    cancelRequested_ = true;
    // An unreadable file was told of at the start and is kept on purpose.
    if (!saveSettingsFile(state_.settings) && !state_.settings.settingsFileUnreadable && !saveFailureTold_) {
        saveFailureTold_ = true;
        sink_.message(settingsNotSavedText(settingsFilePath()));
    }
    // The other windows close first.
    windows_->closeAll();
    event->accept();
}

// On a closed choice the arrows move through the items without opening
// anything, so that a keyboard user can reach the one wanted; Enter, as the
// Go beside it, opens it. A pick in the dropped list opens at once.
bool frmTovel::stepChoice(QComboBox* combo, const QKeyEvent* key) {
    // Keys with Alt or Ctrl are left to the combo itself, so Alt+Down still drops the list.
    if (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) return false;
    const int last = combo->count() - 1;
    switch (key->key()) {
        // The index may fall outside the list here, as -1 does above the first entry; moveChoice()
        // ignores it. Returning true still consumes the key, so the combo does not move by itself
        // and open a window.
        case Qt::Key_Up:
        case Qt::Key_Left: moveChoice(combo, combo->currentIndex() - 1); return true;
        case Qt::Key_Down:
        case Qt::Key_Right: moveChoice(combo, combo->currentIndex() + 1); return true;
        case Qt::Key_Home:
        case Qt::Key_PageUp: moveChoice(combo, 0); return true;
        case Qt::Key_End:
        case Qt::Key_PageDown: moveChoice(combo, last); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (combo == Combo2)
                Combo2_Click();
            else
                Combo3_Click();
            return true;
        default: return false;
    }
}

void frmTovel::moveChoice(QComboBox* combo, int index) {
    if (index < 0 || index >= combo->count() || index == combo->currentIndex()) return;
    // setCurrentIndex() still emits its signal, but both click handlers return while the flag is
    // up. The signal is handled before the call returns, so the flag can be dropped right after
    // it.
    comboSuppression_ = true;
    combo->setCurrentIndex(index);
    comboSuppression_ = false;
}

void frmTovel::dragEnterEvent(QDragEnterEvent* event) {
    // A drag that is not accepted here brings no drop, so one without a local .ged or .gdz file is
    // refused while still over the window.
    if (!droppedGedcomFile(event->mimeData()).empty()) event->acceptProposedAction();
}

void frmTovel::dropEvent(QDropEvent* event) {
    const std::string path = droppedGedcomFile(event->mimeData());
    if (path.empty()) return;
    // The drop is answered first because openFile() returns only when the whole load has ended.
    event->acceptProposedAction();
    openFile(path);
}

bool frmTovel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F && (key->modifiers() & Qt::ControlModifier)) {
            // The find window would search the file being replaced.
            if (!incoming_) mnuViewFind_Click();
            return true;
        }
    }
    if (watched == Combo2 || watched == Combo3) {
        auto* combo = static_cast<QComboBox*>(watched);
        if (event->type() == QEvent::KeyPress && stepChoice(combo, static_cast<QKeyEvent*>(event))) return true;
        if (event->type() == QEvent::Wheel) {
            // The wheel over a closed choice moves through it as the arrows do.
            const int dy = static_cast<QWheelEvent*>(event)->angleDelta().y();
            if (dy != 0) moveChoice(combo, combo->currentIndex() + (dy > 0 ? -1 : 1));
            return true;
        }
    }
    if (watched == Text1 && event->type() == QEvent::FocusIn) {
        // After the click that gave the focus, which would place the cursor.
        QTimer::singleShot(0, Text1, &QLineEdit::selectAll);
    }
    if (watched == Image1 && event->type() == QEvent::MouseButtonRelease) {
        Image1_Click();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace tovel
