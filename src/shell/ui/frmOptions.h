// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "session/MessageSink.h"
#include "session/Tovel1.h"
#include "shell/OptionsLogic.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabBar;

namespace tovel {

// The options dialog: the autoload file, the surname settings and the tree
// settings, stored and saved only by OK. Made anew for every opening.
// The pages are the frames "Frame1_0" (General), "Frame1_1" (Tree) and
// "Frame1_2" (File check) under the tab strip "TabStrip1".
// Its numbered controls: on General, Text1 is the autoload file (Label1 its
// caption) and Command3 its "Browse"; Frame2 "Surname" with Combo2 the
// appearance (Label4) and Option1 "John Smith" / Option2 "Smith, John" the
// position (Label5); Frame3 the large files with Option3 "truncate" and
// Option4 "read whole". On Tree, Check1 to Check5 the View items (Label2)
// "Dates" to "No spouse", Combo1 the font size (Label3), Check6 "Grey" the
// background colour (Label6), Check7 white paper on screen. On General too,
// Combo3 the language (Label7), and Check8 the byte order of names. On File
// check, Spin1 to Spin15 the check's thresholds (SpinLabel1 to SpinLabel15),
// in kCheckThresholds' order. Command1 is "OK", Command2 "Cancel".
class frmOptions : public QDialog {
    Q_OBJECT
public:
    // Asked for the autoload file, starting in the given directory; empty
    // when the user cancels. Tests put their own in place of the file dialog.
    using FileChooser = std::function<std::optional<std::string>(const std::string& startDirectory)>;

    frmOptions(Tovel1& state, MessageSink& sink, QWidget* parent = nullptr);

    // Opens the dialog modally and waits until it is closed. True when OK
    // stored and saved the settings.
    static bool run(Tovel1& state, MessageSink& sink, QWidget* parent);

    void setFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }
    bool stored() const { return stored_; }

private:
    void Form_Load();
    void TabStrip1_Click();
    void Command1_Click();
    void Command3_Click();
    void showAutoload();
    // The box holds something else than it was given to show.
    bool autoloadTyped() const;
    std::string autoloadText() const;
    QFrame* frame1(int index) const { return index == 0 ? Frame1_0 : index == 1 ? Frame1_1 : Frame1_2; }

    Tovel1& state_;
    MessageSink& sink_;
    FileChooser chooser_;
    OptionsForm form_;
    std::string languageBefore_;
    std::string lastChosen_;
    int currentPage_ = 1;
    bool stored_ = false;

    QTabBar* TabStrip1 = nullptr;
    QFrame* Frame1_0 = nullptr;
    QFrame* Frame1_1 = nullptr;
    QFrame* Frame1_2 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command3 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* Combo2 = nullptr;
    QLabel* Label5 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QRadioButton* Option3 = nullptr;
    QRadioButton* Option4 = nullptr;
    QLabel* Label2 = nullptr;
    std::array<QCheckBox*, 8> Check{};  // Check1 to Check7; entry 0 unused
    QLabel* Label3 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QComboBox* Combo3 = nullptr;
    std::array<QSpinBox*, check::kCheckThresholds.size()> Spin{};  // Spin1 to Spin15
    QCheckBox* Check8 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
};

}  // namespace tovel
