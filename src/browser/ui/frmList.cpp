// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/ui/frmList.h"

#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QToolBar>
#include <algorithm>
#include <tuple>

#include "pictures/ui/PictureWindow.h"
#include "platform/KeyEvents.h"
#include "platform/StoredText.h"
#include "platform/Translate.h"
#include "platform/ui/Toolbars.h"
#include "platform/ui/WindowMetrics.h"

namespace tovel {

namespace {

constexpr Qt::Alignment kLeftTop = Qt::AlignLeft | Qt::AlignTop;

// The grid's frozen column is its vertical header; the text column is the
// one whose width the window fits.
constexpr int kGridLabelColumn = gridColumnIndex(GridColumn::Label);
constexpr int kGridTextColumn = gridColumnIndex(GridColumn::Text);

// Header labels sit as high in their rows as the values beside them: the
// style puts its header margin above a label, and the cells' text has none.
void paintFlushHeader(QPainter* painter, const QWidget* widget, QStyleOptionHeader opt) {
    QStyle* style = widget->style();
    style->drawControl(QStyle::CE_HeaderSection, &opt, painter, widget);
    const int margin = style->pixelMetric(QStyle::PM_HeaderMargin, &opt, widget);
    opt.rect.adjust(margin, 0, -margin, 0);
    style->drawControl(QStyle::CE_HeaderLabel, &opt, painter, widget);
}

class FlushHeader : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        if (!rect.isValid()) return;
        QStyleOptionHeader opt;
        initStyleOption(&opt);
        opt.rect = rect;
        opt.section = logicalIndex;
        opt.textAlignment = defaultAlignment();
        opt.text = model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString();
        opt.position = QStyleOptionHeader::Middle;
        paintFlushHeader(painter, this, opt);
    }
};

}  // namespace

// Every row and column exactly as the browser gives them. Row 0 and column 0
// are also given as header data, which the view shows as its frozen header
// row and column. The view asks for the rows it paints, and only those are
// made: a list of a million records costs no more than a page. (Keeping the
// cells made last gained nothing measurable in a paint, and would show a
// changed name style in some rows and not in others.)
// A page's age as the browser builds it: the number, a word before it, the
// basis after it; each part its own template, the whole read through them.
const char* const kAgeTexts[] = {
    QT_TR_NOOP("%1 at death"), QT_TR_NOOP("%1 now"),   QT_TR_NOOP("%1 if alive"),       QT_TR_NOOP("over %1"),
    QT_TR_NOOP("under %1"),    QT_TR_NOOP("about %1"), QT_TR_NOOP("between %1 and %2"),
};

const char* const kMissingPicture[] = {QT_TR_NOOP("%1 (file not found)")};

class BrowserGridModel : public QAbstractTableModel {
public:
    // characterSet is the store's, read at each paint: it changes with every load.
    BrowserGridModel(const Browser& b, const std::string& characterSet, QObject* parent)
        : QAbstractTableModel(parent), browser_(b), characterSet_(characterSet) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(browser_.rowCount());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : kGridColumnCount; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount()) return {};
        if (role == Qt::DisplayRole) {
            QString text = cell(index.row(), index.column()).toString();
            // A page's age, built around its numbers, and a picture whose file is missing.
            if (index.column() != kGridLabelColumn) {
                const std::string& label = browser_.cell(index.row(), kGridLabelColumn);
                if (label == "Age ") text = translatedMessage(text, kAgeTexts);
                if (label == "Picture") text = translatedByTemplates(text, kMissingPicture);
            }
            // A list row is one line high: a note's first line stands whole
            // rather than half of its second showing under it.
            if (!wholeText_) {
                const auto end = std::find_if(text.begin(), text.end(), [](QChar c) { return c == '\r' || c == '\n'; });
                text.truncate(end - text.begin());
            }
            return text;
        }
        if (role == Qt::TextAlignmentRole) return static_cast<int>(kLeftTop);
        return {};
    }

    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (role == Qt::TextAlignmentRole) return static_cast<int>(kLeftTop);
        if (role != Qt::DisplayRole) return {};
        if (o == Qt::Horizontal) return section < kGridColumnCount && rowCount() > 0 ? heading(0, section) : QVariant();
        return section < rowCount() ? heading(section, kGridLabelColumn) : QVariant();
    }

    // Pages show each value whole, over as many lines as it takes.
    void aboutToLoad(bool wholeText) {
        beginResetModel();
        wholeText_ = wholeText;
    }
    void loaded() { endResetModel(); }

private:
    QVariant cell(int row, int column) const { return storedText(browser_.cell(row, column), characterSet_); }
    QVariant heading(int row, int column) const { return translatedLine(cell(row, column).toString()); }
    const Browser& browser_;
    const std::string& characterSet_;
    bool wholeText_ = false;
};

frmList::frmList(Tovel1& state, MessageSink& sink, WindowRouter* router, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state), router_(router ? *router : noRouter_) {
    setObjectName("frmList");
    setAttribute(Qt::WA_DeleteOnClose);
    Form_Load(sink);
}

frmList::~frmList() {
    // The grid's model reads the browser's rows; both go before the browser
    // does, as the base class would otherwise repaint them on its way out.
    delete grid1_;
    delete model_;
}

void frmList::Form_Load(MessageSink& sink) {
    resize(twipsToPixelsX(*this, kDesignWidth), twipsToPixelsY(*this, kDesignHeight));

    Toolbar1_ = new QToolBar(this);
    Toolbar1_->setObjectName("Toolbar1");
    Toolbar1_->setMovable(false);
    struct Button {
        const char* key;
        const char* name;  // what a screen reader says for the picture
        const char* tip;
    } const buttons[] = {
        {"Back", QT_TR_NOOP("Back"), QT_TR_NOOP("Move back one view")},
        {"Forward", QT_TR_NOOP("Forward"), QT_TR_NOOP("Move forward one view")},
        {"Find", QT_TR_NOOP("Find"), QT_TR_NOOP("Find an individual or family")},
        {"ListAll", QT_TR_NOOP("All individuals or families"),
         QT_TR_NOOP("Cycle between all individuals and all families")},
        {"FamTree", QT_TR_NOOP("Family tree"), QT_TR_NOOP("Display the family tree for individual")},
        {"Previous", QT_TR_NOOP("Previous"), QT_TR_NOOP("Move back through list")},
        {"Next", QT_TR_NOOP("Next"), QT_TR_NOOP("Move forward through list")},
        {"Top", QT_TR_NOOP("Keep on top"), QT_TR_NOOP("Keep this screen on the top all the time")},
    };
    for (const auto& b : buttons) {
        QAction* a = Toolbar1_->addAction(tx(b.name));
        a->setObjectName(QString::fromLatin1(b.key));
        a->setToolTip(tx(b.tip));
        const std::string key = b.key;
        connect(a, &QAction::triggered, this, [this, key] { browser_->Toolbar1_ButtonClick(key); });
        buttons_.insert(QString::fromLatin1(b.key), a);
    }
    // The charts of the person in view (a family's husband), beside the tree.
    QAction* charts = Toolbar1_->addAction(tx("Charts"));
    charts->setObjectName("Charts");
    charts->setToolTip(tx("Draw charts of the individual"));
    connect(charts, &QAction::triggered, this, [this] {
        const RecordStore& s = state_.store;
        if (state_.BrowserRequest == BrowserView::Family)
            router_.showCharts(s.fam(s.CurrentFamily).husbandIndex);
        else if (state_.BrowserRequest == BrowserView::Individual)
            router_.showCharts(s.CurrentIndividual);
    });
    buttons_.insert(QStringLiteral("Charts"), charts);
    // The filter box: the list's rows whose texts hold every word typed,
    // by the search's matching, narrowed as the user types.
    Filter1_ = new QLineEdit(this);
    Filter1_->setObjectName("Filter1");
    Filter1_->setPlaceholderText(tx("Filter"));
    Filter1_->setClearButtonEnabled(true);
    connect(Filter1_, &QLineEdit::textChanged, this,
            [this](const QString& text) { browser_->setFilter(text.toUtf8().toStdString()); });
    // The records the load passes by, listed from the file when asked for.
    for (const auto& [key, text, tip, view] :
         {std::tuple{"Repositories", QT_TR_NOOP("Repositories"), QT_TR_NOOP("List all repositories"),
                     BrowserView::AllRepositories},
          std::tuple{"Media", QT_TR_NOOP("Media"), QT_TR_NOOP("List all media records"), BrowserView::AllMedia}}) {
        QAction* a = Toolbar1_->addAction(tx(text));
        a->setObjectName(QString::fromLatin1(key));
        a->setToolTip(tx(tip));
        connect(a, &QAction::triggered, this, [this, v = view] { browser_->openList(v); });
        buttons_.insert(QString::fromLatin1(key), a);
    }
    finishToolbar(Toolbar1_, objectName());
    // The window sees keys before its controls, the buttons among them.
    for (QAction* a : Toolbar1_->actions())
        if (QWidget* button = Toolbar1_->widgetForAction(a)) button->installEventFilter(this);
    // The pressed look follows the keep-on-top state, which the core toggles.
    buttons_.value("Top")->setCheckable(true);
    // Wide enough by default for every button and the filter box beside
    // them, whatever the language and the scaling make of them.
    const int wanted = Toolbar1_->sizeHint().width() + twipsToPixelsX(*this, kFilterWidth) + 3 * kFilterGap;
    if (wanted > width()) {
        extraWidth_ = wanted - width();
        resize(wanted, height());
    }
    Toolbar1_->setGeometry(0, 0, width(), Toolbar1_->sizeHint().height());
    placeFilter();
    browser_ = std::make_unique<Browser>(state_, sink, static_cast<BrowserWindow*>(this));
    arrowsChanged();

    grid1_ = new QTableView(this);
    grid1_->setObjectName("grid1");
    thumbnail1_ = new QLabel(this);
    thumbnail1_->setObjectName("thumbnail1");
    thumbnail1_->setAccessibleName(tx("Picture"));
    thumbnail1_->setFrameShape(QFrame::Box);
    thumbnail1_->hide();
    model_ = new BrowserGridModel(*browser_, state_.store.CharacterSet, this);
    grid1_->setModel(model_);
    grid1_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid1_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid1_->setWordWrap(false);
    // Tab leaves the grid for the toolbar rather than walking its cells.
    grid1_->setTabKeyNavigation(false);
    for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
        auto* header = new FlushHeader(o, grid1_);
        header->setSectionsClickable(true);
        if (o == Qt::Horizontal)
            grid1_->setHorizontalHeader(header);
        else
            grid1_->setVerticalHeader(header);
    }
    QHeaderView* top = grid1_->horizontalHeader();
    QHeaderView* left = grid1_->verticalHeader();
    top->setSectionResizeMode(QHeaderView::Fixed);
    top->setHighlightSections(false);
    top->setDefaultAlignment(kLeftTop);
    // Fixed rows of one height: the view measures no row, so a reset over a
    // million rows costs it a few milliseconds (ResizeToContents would ask
    // for every row's text, seconds). Pages grow their own rows (fitRows).
    left->setSectionResizeMode(QHeaderView::Fixed);
    left->setHighlightSections(false);
    left->setDefaultAlignment(kLeftTop);
    const int rowHeight = std::max(twipsToPixelsY(*this, kRowHeight), fontMetrics().height() + 2);
    left->setDefaultSectionSize(rowHeight);
    left->setMinimumSectionSize(1);
    top->setFixedHeight(rowHeight);

    const int toolbarHeight = pixelsToTwipsY(*this, Toolbar1_->height());
    const int gridTop = toolbarHeight - 20;
    const int gridWidth = kDesignWidth - 100;
    gridHeightTwips_ = kDesignHeight - toolbarHeight - 400;
    grid1_->setGeometry(0, twipsToPixelsY(*this, gridTop), twipsToPixelsX(*this, gridWidth),
                        twipsToPixelsY(*this, gridHeightTwips_));
    fitColumns();
    for (int c = 0; c < kGridColumnCount; ++c)
        if (kGridColumns[static_cast<size_t>(c)].place == ColumnPlace::Hidden)
            grid1_->setColumnWidth(c, twipsToPixelsX(*this, 1));

    connect(grid1_, &QTableView::clicked, this, [this](const QModelIndex& i) { browser_->Grid1_Click(i.row()); });
    connect(left, &QHeaderView::sectionClicked, this, [this](int row) {
        grid1_->selectRow(row);
        browser_->Grid1_Click(row);
    });
    // On a list a click on a column's header sorts by it (again: the other
    // way round); on a page it is the click on row 0 it shows.
    connect(top, &QHeaderView::sectionClicked, this, [this](int column) {
        if (!browser_->showsList()) return browser_->Grid1_Click(0);
        browser_->sortByColumn(column);
        grid1_->horizontalHeader()->setSortIndicatorShown(true);
        grid1_->horizontalHeader()->setSortIndicator(
            browser_->sortColumn(), browser_->sortDescending() ? Qt::DescendingOrder : Qt::AscendingOrder);
    });
    grid1_->installEventFilter(this);
    Toolbar1_->installEventFilter(this);
    // The corner is cell (0, 0): it shows that cell's text and clicks on it
    // are clicks on row 0.
    corner_ = grid1_->findChild<QAbstractButton*>();
    if (corner_) corner_->installEventFilter(this);

    grid1_->setFocus();
    showGrid();
}

void frmList::present(const BrowserRequest& request) {
    browser_->receive(request);
    show();
    raise();
    activateWindow();
    // The platform may activate later, or not at all; loading is guarded by
    // BrowserLoaded, so a second activation does nothing.
    browser_->Form_Activate();
}

bool frmList::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) browser_->Form_Activate();
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const int code = vbKeyCode(k->key());
        if (code && browser_->Form_KeyDown(code, vbShift(k->modifiers()))) return true;
    }
    return QWidget::event(e);
}

bool frmList::eventFilter(QObject* watched, QEvent* e) {
    if (watched == corner_ && e->type() == QEvent::Paint) {
        QPainter p(corner_);
        QStyleOptionHeader opt;
        opt.initFrom(corner_);
        opt.rect = corner_->rect();
        opt.position = QStyleOptionHeader::OnlyOneSection;
        opt.orientation = Qt::Horizontal;
        opt.textAlignment = kLeftTop;
        opt.text = browser_->rowCount() == 0
                       ? QString()
                       : translatedOr(browser_->cell(0, kGridLabelColumn),
                                      storedText(browser_->cell(0, kGridLabelColumn), state_.store.CharacterSet));
        paintFlushHeader(&p, corner_, opt);
        return true;
    }
    if (watched == corner_ && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease)) {
        if (e->type() == QEvent::MouseButtonRelease) browser_->Grid1_Click(0);
        return true;
    }
    // The window sees keys before its controls, as the key table expects;
    // the keys it acts on do not also move the grid.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const int code = vbKeyCode(k->key());
        if (code && browser_->Form_KeyDown(code, vbShift(k->modifiers()))) return true;
        // Enter on a row is the keyboard's click on it.
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (watched == grid1_ && enter && grid1_->currentIndex().isValid()) {
            browser_->Grid1_Click(grid1_->currentIndex().row());
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void frmList::gridAboutToLoad() { model_->aboutToLoad(isRecordPageView(state_.BrowserRequest)); }

void frmList::gridLoaded() {
    model_->loaded();
    showGrid();
    placeThumbnail();
}

void frmList::placeThumbnail() {
    const std::optional<PictureRef>& first = browser_->thumbnail();
    const int box = twipsToPixelsX(*this, 1440);
    const QImage image = first ? PictureWindow::thumbnail(state_.store.loadedFile, *first, box) : QImage();
    if (image.isNull()) {
        thumbnail1_->hide();
        thumbnail1_->setPixmap(QPixmap());
        return;
    }
    thumbnail1_->setPixmap(QPixmap::fromImage(image));
    thumbnail1_->setToolTip(QString::fromStdString(first->title.empty() ? first->file : first->title));
    thumbnail1_->resize(image.size());
    // In the grid's top right corner, over the short first rows' free end.
    const int margin = 4;
    const QScrollBar* bar = grid1_->verticalScrollBar();
    const int right = grid1_->x() + grid1_->width() - (bar->isVisible() ? bar->width() : 0) - margin;
    thumbnail1_->move(right - image.width(), grid1_->y() + grid1_->horizontalHeader()->height() + margin);
    thumbnail1_->show();
    thumbnail1_->raise();
}

void frmList::showPictures(const std::vector<PictureRef>& pictures, size_t current) {
    if (!pictures_) pictures_ = new PictureWindow(this);
    // Shown first, so that the picture is fitted to the window's real size.
    pictures_->show();
    pictures_->showPictures(state_.store.loadedFile, pictures, current);
    pictures_->raise();
    pictures_->activateWindow();
}

void frmList::showGrid() {
    // Row 0 and the fixed column live in the headers; the hidden columns are
    // for tovel-cli.
    grid1_->setRowHidden(0, true);
    for (int c = 0; c < kGridColumnCount; ++c)
        grid1_->setColumnHidden(c, c == kGridLabelColumn || !browser_->showsColumn(c));
    if (Filter1_) {
        const QSignalBlocker quiet(Filter1_);
        Filter1_->setText(QString::fromStdString(browser_->filter()));
        Filter1_->setEnabled(browser_->showsList());
    }
    if (browser_->sortColumn() == 0 && !browser_->sortDescending())
        grid1_->horizontalHeader()->setSortIndicatorShown(false);
    setWindowTitle(translatedOr(browser_->caption(), storedText(browser_->caption(), state_.store.CharacterSet)));
    if (corner_) corner_->update();
    fitColumns();
    fitRows();
    // One height for every view, set until the window has been shown (its
    // frame is known then); after that a load leaves the user's height alone.
    if (heightKept_) return;
    const int gridTop = pixelsToTwipsY(*this, grid1_->y());
    setOuterHeight(twipsToPixelsY(*this, browserHeight(gridTop, gridHeightTwips_)));
    heightKept_ = isVisible();
}

void frmList::fitRows() {
    const bool page = isRecordPageView(state_.BrowserRequest);
    grid1_->setWordWrap(page);
    if (!page) return;
    QHeaderView* left = grid1_->verticalHeader();
    const int plain = left->defaultSectionSize();
    // Only a value of more than one line grows its row; the others keep the
    // rows' own height.
    const QFontMetrics metrics = grid1_->fontMetrics();
    const int room =
        grid1_->columnWidth(kGridTextColumn) - 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    for (int r = 1; r < model_->rowCount(); ++r) {
        const QString text = model_->index(r, kGridTextColumn).data().toString();
        if (!text.contains('\n') && !text.contains('\r') && metrics.horizontalAdvance(text) <= room) {
            left->resizeSection(r, plain);
            continue;
        }
        grid1_->resizeRowToContents(r);
        if (left->sectionSize(r) < plain) left->resizeSection(r, plain);
    }
}

void frmList::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The grid reaches down to the window's edge: no strip under it.
    // and across to its right edge, so a window widened for a list's columns shows them.
    if (grid1_) grid1_->resize(std::max(grid1_->width(), width() - grid1_->x()), std::max(1, height() - grid1_->y()));
    placeFilter();
    if (thumbnail1_ && thumbnail1_->isVisible()) placeThumbnail();
}

void frmList::fitColumns() {
    // Column 0 keeps its design width unless a label is longer ("Birth
    // place" in a larger font); column 1 gives up what column 0 takes.
    QHeaderView* left = grid1_->verticalHeader();
    const int design = twipsToPixelsX(*this, kColumn0Width);
    const int column0 = std::max(design, left->sizeHint().width());
    left->setFixedWidth(column0);
    // A list's own columns take their share from the text column.
    // Each is as wide as its header and the texts of the first rows (a
    // sample: a million rows are not measured), within a screen's share.
    const QFontMetrics metrics(grid1_->font());
    const int32_t sampled = std::min<int32_t>(browser_->rowCount() - 1, 300);
    const int most = twipsToPixelsX(*this, 4000);
    int others = 0;
    for (int c = 0; c < kGridColumnCount; ++c) {
        if (c == kGridLabelColumn || c == kGridTextColumn || !browser_->showsColumn(c)) continue;
        const GridColumn column = kGridColumns[static_cast<size_t>(c)].column;
        const bool wide = column == GridColumn::Name || column == GridColumn::Place;
        int width = twipsToPixelsX(*this, wide ? 2000 : column == GridColumn::Date ? 1200 : 700);
        for (int32_t r = 0; r <= sampled; ++r)
            width = std::max(
                width, metrics.horizontalAdvance(storedText(browser_->cell(r, c), state_.store.CharacterSet)) + 12);
        width = std::min(width, most);
        grid1_->setColumnWidth(c, width);
        others += width;
    }
    // A list of several columns widens the window to show them, within the screen.
    if (others > 0) {
        const int wanted = column0 + others + grid1_->verticalScrollBar()->sizeHint().width() + 8;
        const QScreen* screen = this->screen();
        const int room = screen ? screen->availableGeometry().width() - 40 : wanted;
        if (wanted > width()) resize(std::min(wanted, room), height());
    }
    const int rest = twipsToPixelsX(*this, kDesignWidth - 100 - kColumn1Margin) - (column0 - design) + extraWidth_;
    grid1_->setColumnWidth(kGridTextColumn,
                           browser_->showsColumn(kGridTextColumn) ? std::max(rest - others, rest / 3) : rest);
}

void frmList::placeFilter() {
    // Over the toolbar's right end, beside its buttons rather than in the
    // bar, whose every action is a button. The box takes the room the
    // buttons leave, up to a third of the window; a window narrowed below
    // both shortens the bar, whose last buttons go to its extension menu
    // rather than under the box.
    if (!Filter1_ || !Toolbar1_) return;
    const int buttons = Toolbar1_->sizeHint().width();
    const int most = std::max(twipsToPixelsX(*this, kFilterWidth), width() / 3);
    const int w = std::max(twipsToPixelsX(*this, kFilterLeast), std::min(most, width() - buttons - 3 * kFilterGap));
    const int h = std::min(Filter1_->sizeHint().height(), Toolbar1_->height());
    Toolbar1_->resize(std::max(1, width() - w - 2 * kFilterGap), Toolbar1_->height());
    Filter1_->setGeometry(width() - w - kFilterGap, (Toolbar1_->height() - h) / 2, w, h);
    Filter1_->raise();
}

void frmList::setOuterHeight(int pixels) {
    // Heights are for the whole window, title bar and frame included.
    const int frame = isVisible() ? frameGeometry().height() - geometry().height() : 0;
    resize(width(), std::max(1, pixels - frame));
}

void frmList::arrowsChanged() {
    if (!browser_) return;  // the core's constructor calls before it is in place
    const BrowserArrows& a = browser_->arrows();
    buttons_.value("Back")->setEnabled(a.Back);
    buttons_.value("Forward")->setEnabled(a.Forward);
    buttons_.value("FamTree")->setEnabled(a.FamTree);
    buttons_.value("Previous")->setEnabled(a.Previous);
    buttons_.value("Next")->setEnabled(a.Next);
}

void frmList::showLongText(const std::string& text) { router_.showText(std::nullopt, text); }

void frmList::showFind() { router_.showFind(); }

void frmList::showTree(int32_t individual) { router_.showTree(individual); }

void frmList::hideWindow() { hide(); }

void frmList::setTopmost(bool on) {
    buttons_.value("Top")->setChecked(on);
    setKeepOnTop(*this, on);
}

}  // namespace tovel
