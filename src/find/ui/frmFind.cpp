// SPDX-License-Identifier: GPL-3.0-or-later
#include "find/ui/frmFind.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>

#include "find/Queries.h"
#include "platform/StoredText.h"
#include "platform/Translate.h"
#include "platform/ui/ComboNames.h"
#include "platform/ui/Toolbars.h"
#include "platform/ui/WindowMetrics.h"

namespace tovel {

namespace {

// The results' caption as the search builds it around its counts.
const char* const kResultsCaptions[] = {
    QT_TR_NOOP("Results (the first %1 of %2 items found)"),
    QT_TR_NOOP("Results (1 item found)"),
    QT_TR_NOOP("Results (%1 items found)"),
};

// The character a key gives, for the keys of the window's table; 0 for every
// other key. Tab is left to move the focus, as in every dialog: only Ctrl+I
// gives the character that toggles "&Individual".
int keyAscii(const QKeyEvent* k) {
    const Qt::KeyboardModifiers m = k->modifiers();
    if (m & (Qt::AltModifier | Qt::MetaModifier)) return 0;
    const bool ctrl = m & Qt::ControlModifier;
    switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return ctrl ? 0 : 13;
        case Qt::Key_Escape: return 27;
        default: break;
    }
    if (ctrl && k->key() >= Qt::Key_A && k->key() <= Qt::Key_Z) return k->key() - Qt::Key_A + 1;
    return 0;
}

std::string typed(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace

frmFind::frmFind(Tovel1& state, WindowRouter* router, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state), router_(router ? *router : noRouter_), logic_(state, this) {
    setObjectName("frmFind");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tx("Find"));
    buildControls();
    Form_Load();
}

void frmFind::buildControls() {
    resize(twipsToPixelsX(*this, kDesignWidth), twipsToPixelsY(*this, FindWindowLogic::kLessHeight));
    Toolbar1_ = new QToolBar(this);
    Toolbar1_->setObjectName("Toolbar1");
    Toolbar1_->setMovable(false);
    Top_ = Toolbar1_->addAction(tx("Top"));
    Top_->setObjectName("Top");
    Top_->setToolTip(tx("Keeps this screen on top all the time"));
    Top_->setCheckable(true);
    finishToolbar(Toolbar1_, objectName());
    connect(Top_, &QAction::triggered, this, [this] {
        // The pressed look follows the switch, which the logic toggles.
        Top_->setChecked(state_.FindOnTop);
        logic_.Toolbar1_ButtonClick("Top");
    });
    Toolbar1_->setGeometry(0, 0, twipsToPixelsX(*this, kDesignWidth), Toolbar1_->sizeHint().height());
    const int top = Toolbar1_->height();
    auto at = [this, top](QWidget* w, int x, int y, int width, int height) {
        w->setGeometry(twipsToPixelsX(*this, x), top + twipsToPixelsY(*this, y), twipsToPixelsX(*this, width),
                       twipsToPixelsY(*this, height));
    };

    Label1 = new QLabel(tx("Find what (max 4 words)"), this);
    Label1->setObjectName("Label1");
    at(Label1, 120, 60, 3600, 240);
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    at(Text1, 120, 300, 3660, 315);

    Command1 = new QPushButton(tx("&Find"), this);
    Command1->setObjectName("Command1");
    at(Command1, 3960, 300, 1200, 360);
    Command2 = new QPushButton(tx("&Cancel"), this);
    Command2->setObjectName("Command2");
    at(Command2, 3960, 760, 1200, 360);

    Frame1 = new QGroupBox(tx("Find in"), this);
    Frame1->setObjectName("Frame1");
    at(Frame1, 120, 720, 2100, 1320);
    auto check = [this](QGroupBox* frame, const char* name, const char* caption, int y) {
        auto* c = new QCheckBox(tx(caption), frame);
        c->setObjectName(name);
        c->setGeometry(twipsToPixelsX(*this, 120), twipsToPixelsY(*this, y), twipsToPixelsX(*this, 1860),
                       twipsToPixelsY(*this, 255));
        return c;
    };
    Check2 = check(Frame1, "Check2", QT_TR_NOOP("&Individual"), 240);
    Check3 = check(Frame1, "Check3", QT_TR_NOOP("Famil&y"), 500);
    Check4 = check(Frame1, "Check4", QT_TR_NOOP("Sources"), 760);
    Check5 = check(Frame1, "Check5", QT_TR_NOOP("Note"), 1020);

    Frame3 = new QGroupBox(tx("Options"), this);
    Frame3->setObjectName("Frame3");
    at(Frame3, 2340, 720, 1440, 1320);
    Check1 = check(Frame3, "Check1", QT_TR_NOOP("Match &case"), 240);
    Check1->setGeometry(twipsToPixelsX(*this, 120), twipsToPixelsY(*this, 240), twipsToPixelsX(*this, 1260),
                        twipsToPixelsY(*this, 255));
    Check6 = check(Frame3, "Check6", QT_TR_NOOP("Ignore &accents"), 500);
    Check6->setToolTip(tx("é finds e, ü finds u and ue, ß finds ss, ø finds o"));
    Check6->setGeometry(twipsToPixelsX(*this, 120), twipsToPixelsY(*this, 500), twipsToPixelsX(*this, 1260),
                        twipsToPixelsY(*this, 255));
    Combo3 = new QComboBox(Frame3);
    Combo3->setObjectName("Combo3");
    Combo3->setToolTip(
        tx("Names as spelled, or also the surnames that sound like a word (Daitch-Mokotoff or Soundex)"));
    for (const char* item : FindWindowLogic::kSoundsLikeItems) Combo3->addItem(tx(item));
    Combo3->setGeometry(twipsToPixelsX(*this, 120), twipsToPixelsY(*this, 800), twipsToPixelsX(*this, 1260),
                        twipsToPixelsY(*this, 315));

    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    at(Label2, 120, 2160, 3600, 240);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    at(Combo1, 120, 2400, 5040, 315);

    Command4 = new QPushButton(this);
    Command4->setObjectName("Command4");
    at(Command4, 3960, 2880, 1200, 360);

    Combo2 = new QComboBox(this);
    Combo2->setObjectName("Combo2");
    at(Combo2, 120, 3480, 3000, 315);
    Text2 = new QLineEdit(this);
    Text2->setObjectName("Text2");
    at(Text2, 3240, 3480, 600, 315);
    Command5 = new QPushButton(tx("Go >>"), this);
    Command5->setObjectName("Command5");
    at(Command5, 3960, 3460, 1200, 360);

    Label1->setBuddy(Text1);
    Label2->setBuddy(Combo1);
    nameComboBox(Combo1, tx("Results"), tx("The records found; Enter or a click shows one"));
    nameComboBox(Combo2, tx("Question"), tx("A question about the whole file; N is the number beside"));
    nameComboBox(Combo3, tx("Sounds like"), Combo3->toolTip());
    Command1->setToolTip(tx("Find the words"));
    Command2->setToolTip(tx("Close this window"));
    Command5->setAccessibleName(tx("Go to the number"));
    Command5->setToolTip(tx("Show the record of the number beside"));

    connect(Text1, &QLineEdit::textChanged, this, [this](const QString& t) { logic_.Text1 = typed(t); });
    connect(Text2, &QLineEdit::textChanged, this, [this](const QString& t) { logic_.Text2 = typed(t); });
    const std::pair<QCheckBox*, bool FindWindowLogic::*> boxes[] = {
        {Check1, &FindWindowLogic::Check1}, {Check2, &FindWindowLogic::Check2}, {Check3, &FindWindowLogic::Check3},
        {Check4, &FindWindowLogic::Check4}, {Check5, &FindWindowLogic::Check5}, {Check6, &FindWindowLogic::Check6}};
    for (const auto& [box, value] : boxes) {
        connect(box, &QCheckBox::toggled, this, [this, value = value](bool on) {
            if (!syncing_) logic_.*value = on;
        });
    }
    connect(Command1, &QPushButton::clicked, this, [this] { logic_.Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { logic_.Command2_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { logic_.Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { logic_.Command5_Click(); });
    // A line picked by the user, also the one already shown; the window's
    // own changes of the selection emit no activation.
    connect(Combo1, &QComboBox::activated, this, [this](int line) { logic_.Combo1_Click(line); });
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this](int q) {
        if (!syncing_) logic_.Combo2ListIndex = q;
    });
    connect(Combo3, &QComboBox::currentIndexChanged, this, [this](int k) {
        if (!syncing_) logic_.Combo3ListIndex = k;
    });
    connect(Combo2, &QComboBox::activated, this, [this](int q) {
        logic_.Combo2ListIndex = q;
        logic_.Combo2_Click();
    });

    fitFrames();
    Text1->setFocus();
    // The window sees every key before its controls.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    installEventFilter(this);
}

void frmFind::fitQuestions() {
    // The dropped list shows every question whole, wider than the closed box
    // where it must be.
    QAbstractItemView* list = Combo2->view();
    int widest = 0;
    for (int i = 0; i < Combo2->count(); ++i)
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(Combo2->itemText(i)));
    const int frame = 2 * list->frameWidth() + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                      2 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + twipsToPixelsX(*this, 240);
    list->setMinimumWidth(std::max(Combo2->width(), widest + frame));
    // N takes up to five digits; the box grows to the left, into the question box.
    QStyleOptionFrame option;
    option.initFrom(Text2);
    const QSize digits = Text2->style()->sizeFromContents(
        QStyle::CT_LineEdit, &option,
        QSize(Text2->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 6, Text2->height()), Text2);
    const int grow = std::max(0, digits.width() - Text2->width());
    Text2->setGeometry(Text2->x() - grow, Text2->y(), Text2->width() + grow, Text2->height());
    Combo2->resize(Combo2->width() - grow, Combo2->height());
}

void frmFind::fitFrames() {
    // This desktop's font can be larger than the one the places were made
    // for: the boxes start below their frame's title, take the width of
    // their captions, and the frames grow around them; the options frame
    // moves left rather than under the buttons.
    const int titleRoom = Frame1->fontMetrics().height() + twipsToPixelsY(*this, 60);
    for (QGroupBox* frame : {Frame1, Frame3}) {
        const int shift = std::max(0, titleRoom - twipsToPixelsY(*this, 240));
        int right = 0, bottom = 0;
        for (QWidget* c : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // The sounds-like list as wide as its longest item in this language.
            const int width = std::max(c->width(), c->sizeHint().width());
            c->setGeometry(c->x(), c->y() + shift, width, c->height());
            right = std::max(right, c->geometry().right());
            bottom = std::max(bottom, c->geometry().bottom());
        }
        frame->resize(std::max(frame->width(), right + twipsToPixelsX(*this, 120)),
                      std::max(frame->height(), bottom + twipsToPixelsY(*this, 60)));
    }
    Combo3->resize(Frame3->width() - 2 * Combo3->x(), Combo3->height());
    int widest = 0;
    for (int i = 0; i < Combo3->count(); ++i)
        widest = std::max(widest, Combo3->view()->fontMetrics().horizontalAdvance(Combo3->itemText(i)));
    Combo3->view()->setMinimumWidth(std::max(Combo3->width(), widest + twipsToPixelsX(*this, 360)));
    const int limit = Command1->x() - twipsToPixelsX(*this, 120);
    if (Frame3->geometry().right() > limit)
        Frame3->move(std::max(Frame1->geometry().right() + twipsToPixelsX(*this, 120), limit - Frame3->width()),
                     Frame3->y());
    // Frames still too wide for the room left of the buttons (a larger
    // font, a longer language) push the buttons right, and the window grows.
    if (const int over = Frame3->geometry().right() - limit; over > 0) {
        for (QWidget* b : {static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2),
                           static_cast<QWidget*>(Command4), static_cast<QWidget*>(Command5)})
            b->move(b->x() + over, b->y());
        Combo1->resize(Combo1->width() + over, Combo1->height());
        Toolbar1_->resize(Toolbar1_->width() + over, Toolbar1_->height());
        resize(width() + over, height());
    }
}

void frmFind::Form_Load() {
    syncing_ = true;
    for (const char* item : kQuestionItems) Combo2->addItem(tx(item));
    syncing_ = false;
    fitQuestions();
    logic_.Form_Load();
    // The logic's values into the controls; the defaults when none are
    // shown yet.
    syncing_ = true;
    Text1->setText(storedText(logic_.Text1));
    Text2->setText(storedText(logic_.Text2));
    syncing_ = false;
    Label2->setText(translatedMessage(storedText(logic_.Label2Caption()), kResultsCaptions));
    Top_->setChecked(false);
    controlsChanged();
}

void frmFind::resultsChanged() {
    Label2->setText(translatedMessage(storedText(logic_.Label2Caption()), kResultsCaptions));
    Combo1->clear();
    // The names in the lines are texts of the file.
    for (const ResultLine& line : logic_.Combo1Lines())
        Combo1->addItem(line.kind ? storedText(line.text, state_.store.CharacterSet) : tx(line.text));
    Combo1->setCurrentIndex(0);
}

void frmFind::controlsChanged() {
    syncing_ = true;
    Check1->setChecked(logic_.Check1);
    Check2->setChecked(logic_.Check2);
    Check3->setChecked(logic_.Check3);
    Check4->setChecked(logic_.Check4);
    Check5->setChecked(logic_.Check5);
    Check6->setChecked(logic_.Check6);
    Combo3->setCurrentIndex(logic_.Combo3ListIndex);
    Combo2->setCurrentIndex(logic_.Combo2ListIndex);
    syncing_ = false;
    Text2->setEnabled(logic_.Text2Enabled);
    Command4->setText(tx(logic_.Command4Caption));
    // Only "&More >>>" and "<<< &Less" size the window; the user's own
    // resizing stays otherwise.
    if (logic_.windowHeight != appliedHeight_) {
        appliedHeight_ = logic_.windowHeight;
        setOuterHeight(twipsToPixelsY(*this, appliedHeight_));
    }
}

void frmFind::setOuterHeight(int pixels) {
    // Heights are for the whole window, title bar and frame included.
    const int frame = isVisible() ? frameGeometry().height() - geometry().height() : 0;
    resize(width(), std::max(1, pixels - frame));
}

void frmFind::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // The frame is known once the window is on screen.
    setOuterHeight(twipsToPixelsY(*this, appliedHeight_));
}

void frmFind::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // "<<< &Less" cuts the questions off rather than removing them; cut off,
    // they take no focus. A window the user made tall enough shows them.
    for (QWidget* w : std::initializer_list<QWidget*>{Combo2, Text2, Command5})
        w->setVisible(logic_.windowHeight != FindWindowLogic::kLessHeight || w->geometry().bottom() < height());
}

void frmFind::showBrowser(const BrowserRequest& request) { router_.showBrowser(request); }

void frmFind::hideWindow() { hide(); }

void frmFind::focusText2() { Text2->setFocus(Qt::OtherFocusReason); }

void frmFind::setTopmost(bool on) {
    Top_->setChecked(on);
    setKeepOnTop(*this, on);
}

void frmFind::busyBegins() { busy_.emplace(); }

void frmFind::busyEnds() { busy_.reset(); }

bool frmFind::stepQuestion(const QKeyEvent* key) {
    if (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) return false;
    const int at = Combo2->currentIndex();
    switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left: moveQuestion(at - 1); return true;
        case Qt::Key_Down:
        case Qt::Key_Right: moveQuestion(at + 1); return true;
        case Qt::Key_Home:
        case Qt::Key_PageUp: moveQuestion(0); return true;
        case Qt::Key_End:
        case Qt::Key_PageDown: moveQuestion(Combo2->count() - 1); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: runQuestion(); return true;
        default: return false;
    }
}

void frmFind::moveQuestion(int index) {
    if (index < 0 || index >= Combo2->count() || index == Combo2->currentIndex()) return;
    // The index reaches the logic through the list's change signal, which
    // runs nothing; a question with N opens its box for the number.
    Combo2->setCurrentIndex(index);
    if (questionTakesN(index) && !logic_.Text2Enabled) {
        logic_.Text2Enabled = true;
        controlsChanged();
    }
}

void frmFind::runQuestion() {
    logic_.Combo2ListIndex = Combo2->currentIndex();
    // A question with N and no number yet asks for it, as a pick does.
    if (questionTakesN(logic_.Combo2ListIndex) && !isNumberText(logic_.Text2))
        logic_.Combo2_Click();
    else
        logic_.Command5_Click();
}

bool frmFind::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Combo2 && e->type() == QEvent::KeyPress && stepQuestion(static_cast<QKeyEvent*>(e))) return true;
    if (watched == Combo2 && e->type() == QEvent::Wheel) {
        // The wheel over the closed list moves through it as the arrows do.
        const int dy = static_cast<QWheelEvent*>(e)->angleDelta().y();
        if (dy != 0) moveQuestion(Combo2->currentIndex() + (dy > 0 ? -1 : 1));
        return true;
    }
    // Enter in the box of N runs the question with it.
    if (watched == Text2 && e->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(e);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
            logic_.Command5_Click();
            return true;
        }
    }
    if (e->type() == QEvent::Shortcut && static_cast<QShortcutEvent*>(e)->key() == QKeySequence(Qt::ALT | Qt::Key_C)) {
        // "&Cancel" and "Match &case" share the letter; Cancel has Esc and
        // Ctrl+Q, so Alt+C is the check box's alone instead of stepping
        // between the two.
        Check1->setFocus(Qt::ShortcutFocusReason);
        Check1->animateClick();
        return true;
    }
    if (e->type() == QEvent::KeyPress) {
        const int code = keyAscii(static_cast<QKeyEvent*>(e));
        if (code && logic_.Form_KeyPress(code)) return true;
    }
    if ((watched == Text1 || watched == Text2) && e->type() == QEvent::FocusIn) {
        // After the click that gave the focus, which would place the cursor.
        auto* box = static_cast<QLineEdit*>(watched);
        QTimer::singleShot(0, box, &QLineEdit::selectAll);
    }
    return QWidget::eventFilter(watched, e);
}

void frmFind::present() {
    show();
    raise();
    activateWindow();
}

}  // namespace tovel
