// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QSize>
#include <optional>
#include <string>

#include "platform/ui/WindowHost.h"

class QAction;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QToolBar;

namespace tovel {

struct Tovel1;

// How the viewer lays out its text: reports and answers keep every line whole
// (columns line up, a line wider than the window scrolls sideways); help is
// prose, wrapped at the window's width.
enum class TextLayout { WholeLines, Wrapped };
// Reports hold the file's words in its character set; the program's own help
// files are UTF-8 whatever file is open, and already in their language.
enum class TextEncoding { FileCharacterSet, Utf8 };

// The text viewer: takes the texts it is given into TextWindowText and
// TextWindowTitle, and shows them under that caption, both read again
// whenever the window becomes active. Destroyed when closed.
// Its numbered controls: Toolbar1 is the Top, Select and Copy buttons,
// Text1 the text shown, Command3 the "Close" button.
class frmText : public QMainWindow {
    Q_OBJECT
public:
    explicit frmText(Tovel1& state, QWidget* parent = nullptr);

    // True once the window has been closed and is waiting to be destroyed.
    bool isClosing() const { return closing_; }

    // The text taken (without a title the caption stays), then shown without
    // waiting, brought to the front, and filled at once, the window sized to
    // the text within the screen's free area.
    void present(const std::optional<std::string>& title, const std::string& text,
                 TextLayout layout = TextLayout::WholeLines, TextEncoding encoding = TextEncoding::FileCharacterSet);
    void Form_Activate();
    void Command3_Click();
    void mnuEditCopy_Click();
    void mnuEditSelectAll_Click();
    void Toolbar1_ButtonClick(const QString& key);

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void present();
    void Form_Load();
    void Form_Resize();
    // Within the screen's free area (the title bar on it), against its right
    // edge, from its top.
    void placeOnScreen();
    // As large as the text needs: whole lines as wide as the longest, wrapped
    // text at a reading width, and as many lines high; within the screen's
    // free area, never narrower than designed.
    void fitToText(const QString& text);
    QRect freeArea() const;
    void toggleKeepOnTop();

    Tovel1& state_;
    QToolBar* Toolbar1 = nullptr;
    QAction* Top = nullptr;
    QPushButton* Command3 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QMenu* mnuEdit = nullptr;
    QAction* mnuEditCopy = nullptr;
    QAction* mnuEditSelectAll = nullptr;

    // What the box was last filled with, so that an activation that would put
    // the same text into an untouched box can leave it (and a long report) be.
    std::string loadedText_;
    TextLayout layout_ = TextLayout::WholeLines;
    TextEncoding encoding_ = TextEncoding::FileCharacterSet;
    QSize desiredOuter_;  // the size the text asks for, frame included
    bool loaded_ = false;
    bool closing_ = false;
    QSize placedFrame_{-1, -1};  // the frame round the window when it was placed
};

// The text viewer's host: the windows that show texts call show(title, text).
class TextWindowHost : public WindowHost<frmText> {
public:
    explicit TextWindowHost(Tovel1& state) : WindowHost([&state] { return new frmText(state); }), state_(state) {}

    // A report that counts for a while empties the text first: the viewer, if
    // it activates meanwhile, shows nothing of the last one.
    void emptyText();

private:
    Tovel1& state_;
};

}  // namespace tovel
