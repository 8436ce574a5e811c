// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/frmOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QVBoxLayout>

#include "platform/IniSettings.h"
#include "platform/StoredText.h"
#include "platform/Translate.h"
#include "platform/ui/ComboNames.h"

namespace tovel {

namespace {

// Builds the options dialog and moves values between its controls and the settings. The
// constructor makes the widgets, lays them out, connects the signals and loads the form last. OK
// reads the controls back into the form, lets optionsOk check and store it, then saves the
// settings file. The form keeps the full autoload path while the box shows it shortened, so typing
// is noticed by comparing the box with what it would show. The three pages share one grid cell,
// and a change of tab shows one and hides another.
template <typename W>
W* named(W* w, const char* name) {
    w->setObjectName(name);
    return w;
}

// The caption arrives untranslated, so callers mark it with QT_TR_NOOP and the lookup happens
// here.
QLabel* label(QWidget* parent, const char* name, const char* caption) {
    return named(new QLabel(tx(caption), parent), name);
}

QFrame* page(QWidget* parent, const char* name) {
    auto* f = named(new QFrame(parent), name);
    f->setFrameShape(QFrame::StyledPanel);
    // Both pages share one place; the hidden one keeps its room so that the
    // dialog does not change size when the tab changes.
    QSizePolicy keep = f->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    f->setSizePolicy(keep);
    return f;
}

}  // namespace

frmOptions::frmOptions(Tovel1& state, MessageSink& sink, QWidget* parent)
    : QDialog(parent), state_(state), sink_(sink) {
    setObjectName("frmOptions");
    setWindowTitle(tx(kOptionsCaption));
    setModal(true);
    // The default chooser. It is called only when Browse is clicked, so setFileChooser can replace
    // it after construction.
    chooser_ = [this](const std::string& startDirectory) -> std::optional<std::string> {
        QFileDialog dialog(this);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setDefaultSuffix("ged");
        dialog.setNameFilter(tx(kGedcomFileFilter));
        // Paths are kept as the file system's bytes and become Qt text only at the widgets:
        // decodeName on the way in, encodeName on the way out.
        dialog.setDirectory(QFile::decodeName(QByteArray::fromStdString(startDirectory)));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        return QFile::encodeName(dialog.selectedFiles().first()).toStdString();
    };

    TabStrip1 = named(new QTabBar(this), "TabStrip1");
    // The order of the tabs must match frame1(): tab 0 is General, 1 Tree, 2 File check.
    for (const char* tab : kOptionsTabs) TabStrip1->addTab(tx(tab));
    TabStrip1->setExpanding(false);

    // General page.
    Frame1_0 = page(this, "Frame1_0");
    Label1 = label(Frame1_0, "Label1", QT_TR_NOOP("Autoload:"));
    Text1 = named(new QLineEdit(Frame1_0), "Text1");
    // Room for about 26 capital Ms (40 * 2 / 3); most letters are narrower than an M.
    Text1->setMinimumWidth(Text1->fontMetrics().horizontalAdvance(QString(40, 'M')) * 2 / 3);
    Command3 = named(new QPushButton(tx("Browse"), Frame1_0), "Command3");
    Frame2 = named(new QGroupBox(tx("Surname"), Frame1_0), "Frame2");
    Label4 = label(Frame2, "Label4", QT_TR_NOOP("appearance"));
    Combo2 = named(new QComboBox(Frame2), "Combo2");
    for (const char* item : kSurnameStyleItems) Combo2->addItem(tx(item));
    Label5 = label(Frame2, "Label5", QT_TR_NOOP("position"));
    // Radio buttons with the same parent exclude each other. Option1 and Option2 belong to Frame2,
    // Option3 and Option4 to Frame3, so the two pairs switch independently.
    Option1 = named(new QRadioButton(tx("John Smith"), Frame2), "Option1");
    Option2 = named(new QRadioButton(tx("Smith, John"), Frame2), "Option2");

    Frame3 = named(new QGroupBox(tx(kLargeFilesCaption), Frame1_0), "Frame3");
    Option3 = named(new QRadioButton(tx(kTruncateCaption), Frame3), "Option3");
    Option4 = named(new QRadioButton(tx(kReadWholeCaption), Frame3), "Option4");

    Label7 = label(Frame1_0, "Label7", QT_TR_NOOP("Language:"));
    Combo3 = named(new QComboBox(Frame1_0), "Combo3");
    // Each language by its own name, the system's choice in the chosen one.
    for (const LanguageItem& item : kLanguageItems)
        Combo3->addItem(*item.code ? QString::fromUtf8(item.caption) : tx(item.caption));
    nameComboBox(Combo3, Label7, tx("The language of the windows, used from the next start"));
    Check8 = named(new QCheckBox(tx(kByteNameOrderCaption), Frame1_0), "Check8");
    Label1->setBuddy(Text1);
    nameComboBox(Combo2, tx("Surname appearance"), tx("How surnames are written in the lists and the tree"));
    Label4->setBuddy(Combo2);
    Command3->setToolTip(tx("Choose the file opened at start"));

    // A layout made without a parent gets one when it is added to the page's layout further down.
    auto* autoload = new QHBoxLayout;
    autoload->addWidget(Label1);
    autoload->addWidget(Text1, 1);
    autoload->addWidget(Command3);
    auto* surname = new QGridLayout(Frame2);
    surname->addWidget(Label4, 0, 0);
    // Spans two columns so that the list sits above both position buttons.
    surname->addWidget(Combo2, 0, 1, 1, 2, Qt::AlignLeft);
    surname->addWidget(Label5, 1, 0);
    surname->addWidget(Option1, 1, 1);
    surname->addWidget(Option2, 1, 2);
    // The empty last column takes the spare width and keeps the controls together on the left.
    surname->setColumnStretch(3, 1);
    auto* large = new QHBoxLayout(Frame3);
    large->addWidget(Option3);
    large->addWidget(Option4);
    large->addStretch();
    auto* general = new QVBoxLayout(Frame1_0);
    general->addLayout(autoload);
    general->addWidget(Frame2);
    general->addWidget(Frame3);
    auto* language = new QHBoxLayout;
    language->addWidget(Label7);
    language->addWidget(Combo3);
    language->addStretch();
    general->addLayout(language);
    general->addWidget(Check8);
    general->addStretch();

    // Tree page.
    Frame1_1 = page(this, "Frame1_1");
    Label2 = label(Frame1_1, "Label2", QT_TR_NOOP("View"));
    // Check[0] stays null, so every loop over Check must start at 1.
    for (size_t k = 1; k < Check.size(); ++k) {
        Check[k] = new QCheckBox(tx(kOptionsChecks[k].caption), Frame1_1);
        Check[k]->setObjectName(QString("Check%1").arg(k));
    }
    Label3 = label(Frame1_1, "Label3", QT_TR_NOOP("Fonts:"));
    Combo1 = named(new QComboBox(Frame1_1), "Combo1");
    for (const char* item : kFontSizeItems) Combo1->addItem(tx(item));
    nameComboBox(Combo1, Label3, tx("The size of the family tree's text"));
    Label6 = label(Frame1_1, "Label6", QT_TR_NOOP("Background colour"));

    auto* tree = new QGridLayout(Frame1_1);
    tree->addWidget(Label2, 0, 0);
    for (int k = 1; k <= 5; ++k) tree->addWidget(Check[static_cast<size_t>(k)], k, 0);
    tree->addWidget(Label3, 0, 1);
    tree->addWidget(Combo1, 1, 1, Qt::AlignLeft);
    tree->addWidget(Label6, 3, 1);
    tree->addWidget(Check[6], 4, 1);
    tree->addWidget(Check[7], 5, 1);
    tree->setColumnStretch(2, 1);
    tree->setRowStretch(6, 1);
    tree->setHorizontalSpacing(24);
    // Down the first column, then down the second.
    setTabOrder(Check[5], Combo1);
    setTabOrder(Combo1, Check[6]);
    setTabOrder(Check[6], Check[7]);

    // File check page: one spin box a threshold, in a column with its caption.
    Frame1_2 = page(this, "Frame1_2");
    auto* thresholds = new QGridLayout(Frame1_2);
    // Spin, the captions and kCheckThresholds are matched by position alone, so their orders must
    // agree. Names count from 1: Spin[0] is "Spin1".
    for (size_t k = 0; k < Spin.size(); ++k) {
        const check::CheckThreshold& t = check::kCheckThresholds[k];
        auto* caption = new QLabel(tx(kCheckThresholdCaptions[k]), Frame1_2);
        caption->setObjectName(QString("SpinLabel%1").arg(k + 1));
        Spin[k] = new QSpinBox(Frame1_2);
        Spin[k]->setObjectName(QString("Spin%1").arg(k + 1));
        // The box holds no value outside these limits, whether typed or set by code.
        Spin[k]->setRange(t.least, t.most);
        caption->setBuddy(Spin[k]);
        const int row = static_cast<int>(k);
        thresholds->addWidget(caption, row, 0);
        thresholds->addWidget(Spin[k], row, 1, Qt::AlignLeft);
    }
    thresholds->setColumnStretch(2, 1);
    thresholds->setRowStretch(static_cast<int>(Spin.size()), 1);

    Command1 = named(new QPushButton(tx("OK"), this), "Command1");
    Command2 = named(new QPushButton(tx("Cancel"), this), "Command2");
    // Enter anywhere in the dialog is OK, not the first button of the page.
    Command1->setDefault(true);

    // All pages go into cell 0,0; with the room each keeps while hidden, the cell is as large as
    // the largest page.
    auto* pages = new QGridLayout;
    pages->addWidget(Frame1_0, 0, 0);
    pages->addWidget(Frame1_1, 0, 0);
    pages->addWidget(Frame1_2, 0, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(TabStrip1);
    outer->addLayout(pages, 1);
    outer->addLayout(buttons);

    // Connected once the tabs and frames exist, so adding the first tab does not reach the
    // handler.
    connect(TabStrip1, &QTabBar::currentChanged, this, &frmOptions::TabStrip1_Click);
    connect(Command1, &QPushButton::clicked, this, &frmOptions::Command1_Click);
    // Cancel, Escape and the close box all reject: nothing is stored.
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command3, &QPushButton::clicked, this, &frmOptions::Command3_Click);

    // Comes last because it writes to the controls made above.
    Form_Load();
}

bool frmOptions::run(Tovel1& state, MessageSink& sink, QWidget* parent) {
    frmOptions dialog(state, sink, parent);
    // Blocks until the dialog closes; the dialog object then still exists, so its result can be
    // read.
    dialog.exec();
    return dialog.stored();
}

void frmOptions::Form_Load() {
    // Set before the tab index, so a resulting signal finds page 1 already current and returns at
    // once. The frames are therefore shown and hidden here by hand.
    currentPage_ = 1;
    TabStrip1->setCurrentIndex(0);
    Frame1_0->show();
    Frame1_1->hide();
    Frame1_2->hide();

    form_ = optionsFormFrom(state_.settings);
    // Kept to tell on OK whether the language has changed, since optionsOk overwrites the setting.
    languageBefore_ = state_.settings.Language;
    showAutoload();
    // Position -1 leaves the list with nothing selected, and OK then keeps the stored style.
    Combo2->setCurrentIndex(form_.surnameStyleIndex);
    Option1->setChecked(form_.option1);
    Option2->setChecked(form_.option2);
    Option3->setChecked(form_.option3);
    Option4->setChecked(!form_.option3);
    for (size_t k = 1; k < Check.size(); ++k) Check[k]->setChecked(form_.checks[k]);
    Combo1->setCurrentIndex(form_.fontSizeIndex);
    Combo3->setCurrentIndex(form_.languageIndex);
    // A stored threshold outside its range is shown as the nearest limit, and OK stores that
    // limit.
    for (size_t k = 0; k < Spin.size(); ++k) Spin[k]->setValue(form_.check.*check::kCheckThresholds[k].member);
    Check8->setChecked(form_.byteNameOrder);
}

void frmOptions::showAutoload() { Text1->setText(storedText(shortenedPath(form_.chosenAutoload))); }

void frmOptions::TabStrip1_Click() {
    const int i = TabStrip1->currentIndex() + 1;
    // Pages count from 1, so 0 means that no tab is current. Going from tab 1 to tab 3 gives i =
    // 3: frame 2 is shown and frame 0 hidden.
    if (i < 1 || i == currentPage_) return;
    frame1(i - 1)->show();
    frame1(currentPage_ - 1)->hide();
    currentPage_ = i;
}

// Compares with the shortened form of the chosen path, so the answer is right only while
// form_.chosenAutoload is still the path the box was filled from.
bool frmOptions::autoloadTyped() const { return Text1->text() != storedText(shortenedPath(form_.chosenAutoload)); }

std::string frmOptions::autoloadText() const { return QFile::encodeName(Text1->text()).toStdString(); }

void frmOptions::Command3_Click() {
    // An untouched box may begin with "...", which names no real folder, so the full path is used
    // unless something was typed.
    const std::string near = autoloadTyped() ? autoloadText() : form_.chosenAutoload;
    form_.chosenAutoload = browseFileName(chooser_(browseStartDirectory(near)), lastChosen_);
    // Brings the box back in step with the chosen path, so autoloadTyped() is false until the user
    // edits it.
    showAutoload();
}

// Copies the controls into the form first; the settings change only if optionsOk accepts the
// autoload path.
void frmOptions::Command1_Click() {
    form_.surnameStyleIndex = Combo2->currentIndex();
    form_.option1 = Option1->isChecked();
    form_.option2 = Option2->isChecked();
    form_.option3 = Option3->isChecked();
    for (size_t k = 1; k < Check.size(); ++k) form_.checks[k] = Check[k]->isChecked();
    form_.fontSizeIndex = Combo1->currentIndex();
    form_.languageIndex = Combo3->currentIndex();
    for (size_t k = 0; k < Spin.size(); ++k) form_.check.*check::kCheckThresholds[k].member = Spin[k]->value();
    form_.byteNameOrder = Check8->isChecked();
    // Must come before optionsOk, which may replace the chosen path this comparison depends on.
    form_.autoloadTyped = autoloadTyped();
    if (optionsOk(form_, autoloadText(), state_.settings) == OptionsOkResult::AutoloadMissing) {
        sink_.message(kCannotFindAutoload);
        // Without accept() the dialog stays open with the entries as they are, and stored() stays
        // false.
        return;
    }
    // The main window saves the same settings again when it closes, and says
    // so there when that fails too: one box, not one for each save.
    (void)saveSettingsFile(state_.settings);
    // Windows opened from now on speak the chosen language; those open keep theirs.
    if (state_.settings.Language != languageBefore_) loadTranslations(QString::fromStdString(state_.settings.Language));
    // run() returns this once accept() has ended exec().
    stored_ = true;
    accept();
}

}  // namespace tovel
