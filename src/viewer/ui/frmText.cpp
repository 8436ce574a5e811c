// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <climits>
#include <cmath>
#include <vector>

#include "platform/StoredText.h"
#include "platform/Translate.h"
#include "platform/ui/MenuKey.h"
#include "platform/ui/Toolbars.h"
#include "platform/ui/WindowMetrics.h"
#include "session/Tovel1.h"

namespace tovel {

namespace {

constexpr int kDesignWidth = 5790;
constexpr int kDesignHeight = 4710;
constexpr int kToolbarHeight = 360;
// The box is never lower than a few lines, and wrapped text is set about this
// many characters wide.
constexpr int kMinLines = 3;
constexpr int kReadingWidth = 80;
// One line in this many may be longer than the window is wide.
constexpr qsizetype kLongLinesLeftOut = 20;
constexpr int kResizeWidthMargin = 80;
constexpr int kResizeHeightMargin = 1300;

// The key names the button's picture and its click; the name is what a
// screen reader says.
QAction* toolbarButton(QToolBar* bar, const QString& key, const QString& name, const QString& tip) {
    QAction* a = bar->addAction(name);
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

    mnuEdit = menuBar()->addMenu(tx("Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuEditCopy = mnuEdit->addAction(tx("Copy to clipboard"));
    mnuEditCopy->setObjectName(QStringLiteral("mnuEditCopy"));
    mnuEditCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    QAction* line = mnuEdit->addSeparator();
    line->setObjectName(QStringLiteral("mnuEditLine1"));
    mnuEditSelectAll = mnuEdit->addAction(tx("Select All"));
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
    Top = toolbarButton(Toolbar1, QStringLiteral("Top"), tx("Keep on top"), tx("Keep this screen on top all the time"));
    Top->setCheckable(true);
    toolbarButton(Toolbar1, QStringLiteral("Select"), tx("Select all"), tx("Select all"));
    toolbarButton(Toolbar1, QStringLiteral("Copy"), tx("Copy to clipboard"),
                  tx("Copy the selected text to the clipboard"));
    finishToolbar(Toolbar1, objectName());
    connect(Toolbar1, &QToolBar::actionTriggered, this,
            [this](QAction* a) { Toolbar1_ButtonClick(a->data().toString()); });

    Command3 = new QPushButton(tx("Close"), client);
    Command3->setObjectName(QStringLiteral("Command3"));
    connect(Command3, &QPushButton::clicked, this, &frmText::Command3_Click);

    Text1 = new QPlainTextEdit(client);
    Text1->setObjectName(QStringLiteral("Text1"));
    // Report headings and chart rows are laid out in columns: a line is kept
    // whole, and a line wider than the box scrolls.
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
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
    // A caption longer than "Close" (German "Schließen") widens the button
    // leftwards, its right edge kept where the design has it.
    const int closeRight = twipsToPixelsX(*this, 4920 + 735);
    const int closeWidth = std::max(twipsToPixelsX(*this, 735), Command3->sizeHint().width());
    Command3->setGeometry(closeRight - closeWidth, twipsToPixelsY(*this, 50), closeWidth, twipsToPixelsY(*this, 255));
    Text1->move(0, Toolbar1->y() + Toolbar1->height());
    resize(twipsToPixelsX(*this, kDesignWidth), twipsToPixelsY(*this, kDesignHeight));

    placeOnScreen();
}

QRect frmText::freeArea() const {
    const QScreen* s = screen();
    return s ? s->availableGeometry() : QRect(0, 0, 800, 600);
}

void frmText::placeOnScreen() {
    // The measures are of the outer window, frame included; the frame is
    // known only once the window is shown, when this runs again.
    const QRect area = freeArea();
    const QSize frameExtra = frameGeometry().size() - geometry().size();
    placedFrame_ = frameExtra;
    const QSize outer = desiredOuter_.isValid() ? desiredOuter_ : size() + frameExtra;
    const QSize inner(std::max(1, std::min(outer.width(), area.width()) - frameExtra.width()),
                      std::max(1, std::min(outer.height(), area.height()) - frameExtra.height()));
    if (inner != size()) resize(inner);
    move(area.x() + area.width() - (width() + frameExtra.width()), area.y());
}

void frmText::fitToText(const QString& text) {
    const QFontMetrics metrics = Text1->fontMetrics();
    // The box's own edges round the text: the document's margin, the frame,
    // and a pixel or two that the layout rounds up.
    const int edge = 2 * static_cast<int>(std::ceil(Text1->document()->documentMargin())) + 2 * Text1->frameWidth() + 4;
    const int barWidth = Text1->verticalScrollBar()->sizeHint().width();
    const int barHeight = Text1->horizontalScrollBar()->sizeHint().height();
    const int marginX = twipsToPixelsX(*this, kResizeWidthMargin);
    const int marginY = twipsToPixelsY(*this, kResizeHeightMargin);
    const QRect area = freeArea();
    const QSize frameExtra = frameGeometry().size() - geometry().size();
    const int minWidth = twipsToPixelsX(*this, kDesignWidth) + frameExtra.width();
    const int maxWidth = std::max(minWidth, area.width());
    const int maxHeight = area.height();
    const int minHeight = std::min(maxHeight, marginY + kMinLines * metrics.lineSpacing() + edge);

    int width = 0, height = 0;
    if (layout_ == TextLayout::Wrapped) {
        // Prose reads best some eighty characters wide; it is then as high
        // as its wrapped lines.
        const int reading = metrics.horizontalAdvance(QString(kReadingWidth, QLatin1Char('n')));
        width = std::clamp(reading + edge + barWidth + marginX, minWidth, maxWidth);
        const int textWidth = std::max(1, width - marginX - edge - barWidth);
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, textWidth, INT_MAX / 2), Qt::TextWordWrap, text);
        height = wrapped.height() + metrics.lineSpacing() + edge + marginY;
    } else {
        // The face is fixed-width, so a line's width is its length. The window
        // takes the longest line but for a few (one in twenty) much longer
        // than the rest, such as a list of every surname on one line: those
        // scroll sideways rather than widen the window for all the others.
        std::vector<qsizetype> lengths;
        qsizetype lines = 0;
        for (qsizetype start = 0; start <= text.size();) {
            qsizetype end = text.indexOf(QLatin1Char('\n'), start);
            if (end < 0) end = text.size();
            if (end > start) lengths.push_back(end - start);
            ++lines;
            start = end + 1;
        }
        qsizetype shown = 0, longest = 0;
        if (!lengths.empty()) {
            longest = *std::max_element(lengths.begin(), lengths.end());
            const auto kth = lengths.end() - 1 - static_cast<qsizetype>(lengths.size()) / kLongLinesLeftOut;
            std::nth_element(lengths.begin(), kth, lengths.end());
            shown = *kth;
        }
        const int textWidth = metrics.horizontalAdvance(QString(shown, QLatin1Char('M')));
        const int64_t textHeight = static_cast<int64_t>(lines) * metrics.lineSpacing();
        width = textWidth + edge + marginX;
        const int64_t fullHeight = textHeight + edge + marginY;
        // A text higher than the screen scrolls, and its bar takes room beside it.
        if (fullHeight > maxHeight) width += barWidth;
        height = static_cast<int>(std::min<int64_t>(fullHeight, maxHeight));
        if (width > maxWidth || shown < longest) height += barHeight;
        width = std::clamp(width, minWidth, maxWidth);
    }
    desiredOuter_ = QSize(width, std::clamp(height, minHeight, maxHeight));
    placeOnScreen();
}

void frmText::Form_Resize() {
    // The margins count the window's frame, as the window's outer size does.
    QRect outer = frameGeometry();
    Toolbar1->resize(std::max(0, centralWidget()->width()), Toolbar1->height());
    Text1->resize(std::max(0, outer.width() - twipsToPixelsX(*this, kResizeWidthMargin)),
                  std::max(0, outer.height() - twipsToPixelsY(*this, kResizeHeightMargin)));
}

namespace {

QString utf8Lines(const std::string& bytes) {
    QString s = QString::fromUtf8(bytes);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

}  // namespace

void frmText::Form_Activate() {
    if (!loaded_ || Text1->document()->isModified() || loadedText_ != state_.TextWindowText) {
        const QString text = encoding_ == TextEncoding::Utf8
                                 ? utf8Lines(state_.TextWindowText)
                                 : translatedLines(storedLines(state_.TextWindowText, state_.store.CharacterSet));
        // Sized before it is filled: a box that changes width lays out every
        // line it holds again, and a long report has tens of thousands.
        fitToText(text);
        const auto wrap = layout_ == TextLayout::Wrapped ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap;
        if (Text1->lineWrapMode() != wrap) Text1->setLineWrapMode(wrap);
        Text1->setPlainText(text);
        Text1->document()->setModified(false);
        loadedText_ = state_.TextWindowText;
        loaded_ = true;
    }
    setWindowTitle(translatedOr(state_.TextWindowTitle, storedText(state_.TextWindowTitle, state_.store.CharacterSet)));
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
    // The window manager puts its frame round the window some time after
    // the window shows: once it is known, or whenever it changes, the
    // window is placed again so that its title bar stays on the screen.
    switch (e->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            if (frameGeometry().size() - geometry().size() != placedFrame_) placeOnScreen();
            break;
        default: break;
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

void frmText::present(const std::optional<std::string>& title, const std::string& text, TextLayout layout,
                      TextEncoding encoding) {
    // A new layout is a new text even when the words are the same.
    if (layout != layout_ || encoding != encoding_) loaded_ = false;
    layout_ = layout;
    encoding_ = encoding;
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
