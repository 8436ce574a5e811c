// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "check/ui/frmCheck.h"
#include "platform/BusyPointer.h"
#include "records/GedcomReader.h"
#include "relationship/Relationship.h"
#include "reports/Statistics.h"
#include "session/MessageSink.h"
#include "session/Settings.h"
#include "session/Tovel1.h"
#include "shell/MainWindowLogic.h"

class QAction;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QToolBar;

namespace tovel {

class WindowHub;
struct HelpItem;

// The main window: the first window of a run and the last to close. It
// starts every load and shows its progress (it is the reader's listener).
// Its numbered controls: Label1 is the "Family Tree" heading beside the
// picture Image1; Combo3 the tree choice ("Show", Label2) and Command10 its
// "Go"; Combo2 the list choice ("List", Label3) and Command11 its "Go";
// Text1 the current individual's number ("Current", Label4); Toolbar1 the
// Open and Find buttons; ProgressBar1 the reading of a file and Command12
// its "Cancel".
class frmTovel : public QMainWindow, private LoadListener {
    Q_OBJECT
public:
    // Asked for a file to open, starting in the given directory; empty when
    // the user cancels. Tests put their own in place of the dialog.
    using FileChooser = std::function<std::optional<std::string>(const std::string& startDirectory)>;

    frmTovel(Tovel1& state, MessageSink& sink, std::string commandLine, QWidget* parent = nullptr);
    ~frmTovel() override;

    void setFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }

    // Start-up: settings, menus, choice lists, then the file of the command
    // line or the autoload file.
    void Form_Load();
    void setMenus(bool flag);
    // The load frame around one load of the file at path. The file is read
    // into a store of its own while the open file stays whole in the shared
    // one, where every window reads it; only a file that has been read takes
    // its place. One that cannot be opened, or a load that is cancelled,
    // leaves the open file as it was.
    void readGedcom(const std::string& path);

    // Every other window, one of each kind, for every window that shows them.
    WindowHub& windows() { return *windows_; }

    // View, Find relationship: marks CurrentIndividual, or asks how it is
    // related to the mark.
    void mnuFindRel_Click();

    // Builds the report of the kind under the busy pointer and shows it in the
    // text viewer.
    void statistics(const Report& report);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mnuFileOpen_Click();
    // Every way of opening a file but the command line's: the folder of the
    // file becomes current, where the page and the view are written.
    void openFile(const std::string& path);
    void mnufPrev_Click(int place);
    void mnuFileExit_Click();
    void mnuViewFind_Click();
    void mnuViewFileCheck_Click();
    void mnuViewGedcomVersion_Click();
    void mnuViewOptions_Click();
    void mnuViewAbout_Click();
    void mnuHelp_Click(const HelpItem& item);
    void Image1_Click();
    void Combo2_Click();
    void Combo3_Click();
    // Enter (13) puts the list choice on "current individual" and opens it.
    void Text1_KeyPress(int keyAscii);

    bool stepChoice(QComboBox* combo, const QKeyEvent* key);
    void moveChoice(QComboBox* combo, int index);
    void buildMenus();
    void buildControls();
    void showRecentFiles(bool numbered);
    // With no file open the window says how to open one and lists the files
    // opened last, in place of the choices that need records.
    void showStartScreen(bool on);
    void paintNow();

    void loadBegins() override;
    void fileLength(int64_t bytes) override;
    void progress(int64_t bytePosition) override;
    void message(LoadMessageKind kind, const std::string& text) override;
    bool readWholeFile() override;
    bool cancelled() override { return cancelRequested_; }
    void loadEnded() override;
    // The commands that open a file or read the open one, off while a load runs.
    void setLoading(bool on);
    // The new file's store takes the place of the open one; every window
    // that shows results of the open one is closed or cleared first.
    void replaceOpenFile();

    Tovel1& state_;
    MessageSink& sink_;
    std::string commandLine_;
    FileChooser chooser_;
    bool comboSuppression_ = false;
    std::optional<BusyPointer> busy_;
    LoadMessageCap cap_;
    // The store the load under way reads into; it exists only during the load.
    std::unique_ptr<RecordStore> incoming_;
    QPointer<frmCheck> check_;
    QAction* mnuViewFileCheck = nullptr;
    bool fileOpen_ = false;          // a file has been read into the shared store
    bool cancelRequested_ = false;   // Command12 was clicked during this load
    bool lastLoadReplaced_ = false;  // the last load took the place of the open file
    QPointer<QWidget> focusBeforeLoad_;
    std::string loadingPath_;   // the file of the load under way, as it was asked for
    bool opened_ = false;       // this load's file was opened (its length told)
    bool wholeChosen_ = false;  // the limit box's "Read the whole file"
    bool saveFailureTold_ = false;
    int progressShift_ = 0;
    QElapsedTimer sincePainted_;  // QProgressBar counts in int; very long files are scaled down
    std::unique_ptr<WindowHub> windows_;
    FindRelationshipItem findRel_;

    QWidget* startScreen_ = nullptr;
    QLabel* Label5 = nullptr;
    OneBasedTable<QPushButton*, RecentFiles::kPlaces> recentButtons_;
    QWidget* choices_ = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* Combo3 = nullptr;
    QPushButton* Command10 = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* Combo2 = nullptr;
    QPushButton* Command11 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Text1 = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QAction* toolbarOpen = nullptr;
    QAction* toolbarFind = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* Command12 = nullptr;

    QAction* mnuFileOpen = nullptr;
    OneBasedTable<QAction*, RecentFiles::kPlaces> mnufPrev;
    QAction* mnuFileLine2 = nullptr;
    QAction* mnuFileExit = nullptr;
    QAction* mnuViewStatistics = nullptr;
    QMenu* mnuViewMoreStatistics = nullptr;
    QAction* mnuViewGedcomVersion = nullptr;
    QAction* mnuFindRel = nullptr;
    QAction* mnuViewFind = nullptr;
};

}  // namespace tovel
