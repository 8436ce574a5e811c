// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' part of scripts/large-run.sh: the desktop program's windows on
// the offscreen platform, driven as a user would over one large file, each
// step timed, with the process's peak memory so far after it:
//   large_run_windows FILE [--whole]
// --whole stores the option "read whole" first, for a file beyond the limits.
// One line per step: name, TAB, seconds, TAB, peak resident MB. Messages the
// windows would show go to stderr.
#include <sys/resource.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <string>

#include "browser/ui/frmList.h"
#include "find/Queries.h"
#include "find/ui/frmFind.h"
#include "platform/IniSettings.h"
#include "platform/ui/CanvasWidget.h"
#include "reports/ReportRegistry.h"
#include "session/MessageSink.h"
#include "shell/ui/WindowHub.h"
#include "shell/ui/frmTovel.h"
#include "tree/ui/frmTree.h"
#include "viewer/ui/frmText.h"

namespace {

// Runs the desktop windows through a fixed series of user actions and reports what each one costs.
// main builds the main window, looks up its controls by object name and hands each action to step
// as a callable. The steps share one state and lean on their order: the file is loaded first, the
// tree window has to be open before its popup commands run, and a relationship is marked before it
// is answered. StderrSink answers the questions put through the message sink and a repeating timer
// answers modal dialogs, so that a step need not wait for a person.
struct StderrSink : tovel::MessageSink {
    void message(const std::string& t) override { std::fprintf(stderr, "message: %s\n", t.c_str()); }
    // Yes to going on with a long step; no to opening the written page in a web browser.
    bool question(const std::string& t) override {
        message(t);
        return t.find("web browser") == std::string::npos;
    }
};

// Linux gives ru_maxrss in kilobytes, so 204800 comes out as 200 MB. The value is a high-water
// mark and does not fall when memory is freed: a step that needs less than an earlier one repeats
// the earlier figure.
double peakMegabytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

// Pending events are processed before the clock is read, so repaints and queued calls the work
// leaves behind count towards its own step and not the next one.
void step(const std::string& name, const std::function<void()>& work) {
    QElapsedTimer t;
    t.start();
    work();
    QApplication::processEvents();
    std::printf("%s\t%.3f\t%.0f\n", name.c_str(), static_cast<double>(t.nsecsElapsed()) / 1e9, peakMegabytes());
    // Output to a pipe or file is buffered in blocks; flushing here keeps the finished lines if a
    // later step ends the process.
    std::fflush(stdout);
}

}  // namespace

// Exit codes: 2 for a wrong command line, 1 when the settings cannot be saved or a control or
// window is not found, 0 after the last step.
int main(int argc, char** argv) {
    const bool whole = argc == 3 && std::string(argv[2]) == "--whole";
    if (argc != 2 && !whole) {
        std::fprintf(stderr, "usage: large_run_windows FILE [--whole]\n");
        return 2;
    }
    // Made absolute at once, because the current directory is changed further down and a relative
    // path would then lead elsewhere.
    const std::string file = QDir(QString::fromLocal8Bit(argv[1])).absolutePath().toStdString();
    QApplication app(argc, argv);
    // A step that asks where to write (the descendants page's Save dialog)
    // takes what the dialog offers, as a user pressing Enter would, and
    // writes over the page an earlier run left there.
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        // Without a modal widget both casts give null and nothing happens; a message box that has
        // no Yes button is left alone. The file dialog's accept is a protected slot, hence the
        // call by name, and it is queued to run after this handler has returned.
        if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->button(QMessageBox::Yes))
            box->button(QMessageBox::Yes)->click();
        else if (auto* dialog = qobject_cast<QFileDialog*>(modal))
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    // The timer polls, so a step that opens a dialog can include up to about 50 ms of waiting for
    // its answer.
    answerer.start(50);
    if (whole) {
        // Starts from the type's default values, not from what is already stored, and is saved
        // before the main window is constructed.
        tovel::SettingsValues stored;
        stored.StopAtLimits = false;
        if (!tovel::saveSettingsFile(stored)) return 1;
    }
    // The descendants page is written into the current directory.
    QTemporaryDir work;
    tovel::Tovel1 state;
    StderrSink sink;
    tovel::frmTovel main(state, sink, file);
    tovel::WindowHub& hub = main.windows();
    auto* Combo2 = main.findChild<QComboBox*>("Combo2");
    auto* Command11 = main.findChild<QPushButton*>("Command11");
    auto* Combo3 = main.findChild<QComboBox*>("Combo3");
    auto* Command10 = main.findChild<QPushButton*>("Command10");
    if (!Combo2 || !Command11 || !Combo3 || !Command10) return 1;

    step("window: load (main window)", [&] {
        main.show();
        main.Form_Load();
    });
    QDir::setCurrent(work.path());
    for (int i = 0; i < Combo2->count(); ++i) {
        step("window: list " + Combo2->itemText(i).toStdString(), [&] {
            Combo2->setCurrentIndex(i);
            Command11->click();
        });
    }
    // The member pointer lets one loop set the current record of four different kinds.
    struct Page {
        const char* kind;
        int32_t tovel::RecordStore::*current;
    } pages[] = {{"IND", &tovel::RecordStore::CurrentIndividual},
                 {"FAM", &tovel::RecordStore::CurrentFamily},
                 {"SOU", &tovel::RecordStore::CurrentSource},
                 {"NOT", &tovel::RecordStore::CurrentNote}};
    for (const Page& p : pages) {
        step(std::string("window: page ") + p.kind, [&] {
            // A page shows the record its store field names, so the field is set before the view
            // is asked for.
            state.store.*p.current = 2;
            hub.showBrowser(tovel::BrowserRequest::list(*tovel::browserViewNamed(p.kind)));
        });
    }
    step("window: tree from top", [&] {
        Combo3->setCurrentIndex(1);
        Command10->click();
    });
    tovel::frmTree* tree = hub.tree().window();
    if (!tree) return 1;
    tovel::TreeCommands& cmds = tree->commands();
    // The entry number is cut down to the last entry of a small tree. The right click lands one
    // unit inside the box, which picks the entry the menu command then works on. Rendering into an
    // image makes the drawing part of the measured time.
    auto onEntry = [&](int32_t e, void (tovel::TreeCommands::*item)()) {
        const tovel::TreeState& t = cmds.tree();
        const tovel::PersonNode& n = t.person(std::min(e, t.treePersonCount));
        cmds.Form_MouseDown(tovel::kRightButton, 0, n.left + 1, n.top + 1);
        (cmds.*item)();
        QImage shot(tree->Picture()->size(), QImage::Format_RGB32);
        tree->Picture()->render(&shot);
    };
    struct Popup {
        const char* name;
        void (tovel::TreeCommands::*item)();
    } popups[] = {{"Show descendants (eldest)", &tovel::TreeCommands::mnuShowDesEldest_Click},
                  {"Show descendants (most)", &tovel::TreeCommands::mnuShowDesMostDes_Click},
                  {"Next spouse", &tovel::TreeCommands::mnuNextSpouse_Click},
                  {"Count descendents", &tovel::TreeCommands::mnuCountDes_Click},
                  {"triangle", &tovel::TreeCommands::mnuTriangle_Click},
                  {"Show parents", &tovel::TreeCommands::mnuShowParents_Click},
                  {"Set top", &tovel::TreeCommands::mnuSetTop_Click},
                  {"Find relationship (mark)", &tovel::TreeCommands::mnuFindRel_Click},
                  {"Find relationship (answer)", &tovel::TreeCommands::mnuFindRel_Click},
                  {"Create HTML (tovel.htm)", &tovel::TreeCommands::mnuCreateHTML_Click}};
    // Entries 3, 5, 7 and so on up to 21 take the ten commands in turn, so the relationship is
    // marked on entry 17 and answered on entry 19. The tree carries over from one command to the
    // next.
    int32_t entry = 3;
    for (const Popup& p : popups) {
        step(std::string("window: popup ") + p.name, [&] { onEntry(entry, p.item); });
        entry += 2;
    }
    for (const char* kind : {"Basic", "GivenNames", "ChildNaming", "GedcomIntegrity"})
        step(std::string("window: report ") + kind, [&] { main.statistics(*tovel::reportNamed(kind)); });
    step("window: find relationship (main window)", [&] {
        state.store.CurrentIndividual = 1;
        main.mnuFindRel_Click();
        state.store.CurrentIndividual = state.store.IndividualCount;
        main.mnuFindRel_Click();
    });
    tovel::frmFind* find = hub.find().show();
    if (!find) return 1;
    tovel::FindWindowLogic& logic = find->logic();
    step("window: find four words", [&] {
        logic.Text1 = "john 17 kent m";
        logic.Command1_Click();
    });
    for (int32_t q = 0; q < tovel::kQuestionCount; ++q) {
        step("window: query " + std::to_string(q) + " " + tovel::kQuestionItems[static_cast<size_t>(q)], [&] {
            logic.Combo2ListIndex = q;
            logic.Combo2_Click();
            if (tovel::questionTakesN(q)) {
                // Questions 4 and 5 are asked with 8, question 6 with 2 and the others that take a
                // number with 100.
                logic.Text2 = q == 4 || q == 5 ? "8" : q == 6 ? "2" : "100";
                logic.Command5_Click();
            }
        });
    }
    step("window: close all", [&] { main.close(); });
    return 0;
}
