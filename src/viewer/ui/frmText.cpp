#include "viewer/ui/frmText.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <QToolBar>
#include <algorithm>
#include <cmath>

#include "platform/StoredText.h"
#include "platform/ui/MenuKey.h"
#include "platform/ui/Toolbars.h"
#include "platform/ui/WindowMetrics.h"
#include "session/Tovel1.h"

namespace tovel {

namespace {

constexpr int kDesignWidth = 5790;
constexpr int kDesignHeight = 4710;
constexpr int kToolbarHeight = 360;
constexpr int kScreenHeightMargin = 450;
constexpr int kResizeWidthMargin = 80;
constexpr int kResizeHeightMargin = 1300;

QAction* toolbarButton(QToolBar* bar, const QString& key, const QString& tip) {
    QAction* a = bar->addAction(key);
    a->setObjectName(key);
    a->setData(key);
    a->setToolTip(tip);
    return a;
}

}  // namespace

frmText::frmText(Tovel1& state, QWidget* parent) : QMainWindow(parent), state_(state) {
    setObjectName(QStringLiteral("frmText"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("frmText"));

    mnuEdit = menuBar()->addMenu(QStringLiteral("Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuEditCopy = mnuEdit->addAction(QStringLiteral("Copy to clipboard"));
    mnuEditCopy->setObjectName(QStringLiteral("mnuEditCopy"));
    mnuEditCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    QAction* line = mnuEdit->addSeparator();
    line->setObjectName(QStringLiteral("mnuEditLine1"));
    mnuEditSelectAll = mnuEdit->addAction(QStringLiteral("Select All"));
    mnuEditSelectAll->setObjectName(QStringLiteral("mnuEditSelectAll"));
    mnuEditSelectAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    connect(mnuEditCopy, &QAction::triggered, this, &frmText::mnuEditCopy_Click);
    connect(mnuEditSelectAll, &QAction::triggered, this, &frmText::mnuEditSelectAll_Click);
    addMenuKey(this);

    // Controls are placed by hand, as the window's resize rule says, rather than by a layout.
    auto* client = new QWidget(this);
    setCentralWidget(client);

    Toolbar1 = new QToolBar(client);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    // The bar is 360 twips high: 16-pixel pictures with the buttons' frame.
    Toolbar1->setIconSize(QSize(16, 16));
    Top = toolbarButton(Toolbar1, QStringLiteral("Top"), QStringLiteral("Keep this screen on top all the time"));
    Top->setCheckable(true);
    toolbarButton(Toolbar1, QStringLiteral("Select"), QStringLiteral("Select all"));
    toolbarButton(Toolbar1, QStringLiteral("Copy"), QStringLiteral("Copy the selected text to the clipboard"));
    finishToolbar(Toolbar1, objectName());
    connect(Toolbar1, &QToolBar::actionTriggered, this,
            [this](QAction* a) { Toolbar1_ButtonClick(a->data().toString()); });

    Command3 = new QPushButton(QStringLiteral("Close"), client);
    Command3->setObjectName(QStringLiteral("Command3"));
    connect(Command3, &QPushButton::clicked, this, &frmText::Command3_Click);

    Text1 = new QPlainTextEdit(client);
    Text1->setObjectName(QStringLiteral("Text1"));
    // Report headings and chart rows are laid out in columns: a line is kept
    // whole, and a line wider than the box scrolls.
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Tab moves on to the buttons; the texts shown have no use for typed tabs.
    Text1->setTabChangesFocus(true);
    // Reports are laid out in columns, so the text needs a fixed-width face;
    // Liberation Mono has the metrics of Courier New.
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSizeF(9.75);
    Text1->setFont(font);
    Text1->installEventFilter(this);
    Command3->installEventFilter(this);

    Command3->raise();
    Text1->setFocus();
    Form_Load();
}

void frmText::Form_Load() {
    Toolbar1->setGeometry(0, 0, twipsToPixelsX(*this, kDesignWidth), twipsToPixelsY(*this, kToolbarHeight));
    Command3->setGeometry(twipsToPixelsX(*this, 4920), twipsToPixelsY(*this, 50), twipsToPixelsX(*this, 735),
                          twipsToPixelsY(*this, 255));
    Text1->move(0, Toolbar1->y() + Toolbar1->height());
    resize(twipsToPixelsX(*this, kDesignWidth), twipsToPixelsY(*this, kDesignHeight));

    placeOnScreen();
}

void frmText::placeOnScreen() {
    // Against the right edge of the screen, from its top to just above the
    // bottom. The measures are of the outer window, frame included; the frame
    // is known only once the window is shown, when this runs again.
    const QScreen* s = screen();
    QRect screenRect = s ? s->geometry() : QRect(0, 0, 800, 600);
    QSize frameExtra = frameGeometry().size() - geometry().size();
    int outerHeight = std::max(0, screenRect.height() - twipsToPixelsY(*this, kScreenHeightMargin));
    resize(width(), std::max(0, outerHeight - frameExtra.height()));
    move(screenRect.x() + screenRect.width() - (width() + frameExtra.width()), screenRect.y());
}

void frmText::fitWidthToText(const QString& text) {
    // The longest line by characters is the widest: the face is fixed-width.
    qsizetype longest = 0, longestStart = 0;
    for (qsizetype start = 0; start <= text.size();) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0) end = text.size();
        if (end - start > longest) {
            longest = end - start;
            longestStart = start;
        }
        start = end + 1;
    }
    const int textWidth = Text1->fontMetrics().horizontalAdvance(text.mid(longestStart, longest));
    const int boxWidth = textWidth + 2 * static_cast<int>(std::ceil(Text1->document()->documentMargin())) +
                         2 * Text1->frameWidth() + Text1->verticalScrollBar()->sizeHint().width() + 2;
    const QSize frameExtra = frameGeometry().size() - geometry().size();
    const QScreen* s = screen();
    const int screenWidth = s ? s->geometry().width() : 800;
    const int outer = std::clamp(boxWidth + twipsToPixelsX(*this, kResizeWidthMargin),
                                 twipsToPixelsX(*this, kDesignWidth) + frameExtra.width(), screenWidth);
    if (outer - frameExtra.width() == width()) return;
    resize(outer - frameExtra.width(), height());
    placeOnScreen();
}

void frmText::Form_Resize() {
    // The margins count the window's frame, as the window's outer size does.
    QRect outer = frameGeometry();
    Toolbar1->resize(std::max(0, centralWidget()->width()), Toolbar1->height());
    Text1->resize(std::max(0, outer.width() - twipsToPixelsX(*this, kResizeWidthMargin)),
                  std::max(0, outer.height() - twipsToPixelsY(*this, kResizeHeightMargin)));
}

void frmText::Form_Activate() {
    if (!loaded_ || Text1->document()->isModified() || loadedText_ != state_.TextWindowText) {
        const QString text = storedLines(state_.TextWindowText, state_.store.CharacterSet);
        // Sized before it is filled: a box that changes width lays out every
        // line it holds again, and a long report has tens of thousands.
        fitWidthToText(text);
        Text1->setPlainText(text);
        Text1->document()->setModified(false);
        loadedText_ = state_.TextWindowText;
        loaded_ = true;
    }
    setWindowTitle(storedText(state_.TextWindowTitle, state_.store.CharacterSet));
}

void frmText::Command3_Click() { close(); }

void frmText::mnuEditCopy_Click() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    QString selected = Text1->textCursor().selectedText();
    // The cursor reports line ends as Unicode separators; the clipboard gets this platform's LF.
    selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    selected.replace(QChar::LineSeparator, QLatin1Char('\n'));
    clipboard->setText(selected);
}

void frmText::mnuEditSelectAll_Click() { Text1->selectAll(); }

void frmText::Toolbar1_ButtonClick(const QString& key) {
    if (key == QLatin1String("Top"))
        toggleKeepOnTop();
    else if (key == QLatin1String("Copy"))
        mnuEditCopy_Click();
    else if (key == QLatin1String("Select"))
        mnuEditSelectAll_Click();
}

void frmText::toggleKeepOnTop() {
    // The switch is inverted from what it says, not from what the window is:
    // a window opened again while the switch is on is ordinary, so its first
    // press makes it ordinary (again) and releases the button.
    bool wasOn = state_.TextWindowTop;
    setKeepOnTop(*this, !wasOn);
    Top->setChecked(!wasOn);
    state_.TextWindowTop = !wasOn;
}

bool frmText::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    bool handled = QMainWindow::event(e);
    if (e->type() == QEvent::Show && !placed_) {
        placed_ = true;
        placeOnScreen();
    }
    return handled;
}

bool frmText::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        // The box would copy rich text itself; the window's copy puts plain text only.
        if (watched == Text1 && key->matches(QKeySequence::Copy)) {
            mnuEditCopy_Click();
            return true;
        }
        if (watched == Text1 && key->matches(QKeySequence::SelectAll)) {
            mnuEditSelectAll_Click();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

void frmText::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

void frmText::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    Form_Resize();
}

void frmText::closeEvent(QCloseEvent* e) {
    QMainWindow::closeEvent(e);
    if (e->isAccepted()) closing_ = true;
}

void frmText::present(const std::optional<std::string>& title, const std::string& text) {
    state_.TextWindowText = text;
    if (title) state_.TextWindowTitle = *title;
    present();
}

void frmText::present() {
    show();
    raise();
    activateWindow();
    // The window system reports the activation later, or not at all (the
    // window already active, focus stealing refused), yet the caller has just
    // handed over a new text and goes on at once. A later activation finds the
    // same text and leaves the box alone.
    Form_Activate();
}

void TextWindowHost::emptyText() { state_.TextWindowText.clear(); }

}  // namespace tovel
