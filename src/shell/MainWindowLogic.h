// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "records/Tr.h"

#include "records/GedcomReader.h"
#include "records/RecordStore.h"
#include "session/SettingsValues.h"
#include "session/Tovel1.h"

namespace tovel {

// Items of the main window's tree choice, in their order.
inline constexpr std::array<const char*, 2> kCombo3Items = {TOVEL_TR("Tovel", "family tree from current"),
                                                            TOVEL_TR("Tovel", "family tree from top")};

inline constexpr const char* kFileNotOpenCaption = TOVEL_TR("Tovel", "File not open!");
inline constexpr const char* kFileNotFound = "File not found.";

// The GEDCOM path named by the command line: one enclosing pair of double
// quotes (or a lone leading one) removed, and a relative path made absolute
// against startDirectory, since start-up moves the current directory before
// the path is used. Empty stays empty.
std::string commandLinePath(const std::string& commandLine, const std::string& startDirectory);

// The directory start-up makes current, where the program's own files
// (tovel.htm, temp.gds) are written until a file is opened from elsewhere:
// the executable's, when the program runs from its own folder (help.txt
// lies beside it) and the user may write there. An installed program's
// bin/ is neither, so it stays in the directory it was started in (the
// home directory, from a desktop launcher), or goes home when the user
// cannot write there either.
std::string startDirectory(const std::string& executableDirectory, const std::string& currentDirectory,
                           const std::string& homeDirectory,
                           const std::function<bool(const std::string& directory)>& writable);

// A number as a text box shows it: a leading blank when it is not negative.
std::string numberBoxText(int32_t n);

// How a load went, as the main window tells it: the file could not be opened
// (nothing was read), it was read but holds no record of any kind (an empty
// file, or one that is not GEDCOM at all), or it was read.
enum class LoadOutcome { NotOpened, NoRecords, Read };
LoadOutcome loadOutcome(bool opened, const RecordStore& store);

// What the windows found or marked in the file that goes: the find window's
// results, which a new find window would show again, the relationship mark
// and the text viewer's last text. Positions in one file name other records,
// or none, in the next.
void forgetFileResults(Tovel1& state);

// The reader's failure to open a file says what failed, not which file.
std::string openFailureMessage(const std::string& path, const std::string& failure);
std::string noRecordsMessage(const std::string& path);
// A recent file that is gone, and the question whether to drop it from the list.
std::string recentFileGoneQuestion(const std::string& path);

// The File menu's texts for the recent files, place 1 first: as
// recentFileCaption gives them, and where two places have the same file name,
// each of those followed by its folder, so that the entries tell themselves apart.
std::vector<std::string> recentFileMenuTexts(const RecentFiles& list, bool numbered);

// Which of a load's messages the desktop program shows. A damaged file can
// fail on every line: the first failure is shown at once, the rest are kept
// for one closing box that counts them and lists them in its details. Other
// messages (the capacity warnings, at most one of each kind) are always shown.
class LoadMessageCap {
public:
    static constexpr int kShownFailures = 1;
    // The details list so many; a file that fails on millions of lines would
    // otherwise hold them all and make a box no one can scroll.
    static constexpr int kListedFailures = 10000;

    void begin() {
        failures_ = 0;
        heldBack_.clear();
    }
    // True when the message is to be shown at once; a failure that is not
    // is kept for the closing box.
    bool admit(LoadMessageKind kind, const std::string& text);
    // The closing box's text; empty when nothing was held back.
    std::string summary() const;
    // Its details: the held-back failures, one a line.
    std::string details() const;

private:
    int64_t failures_ = 0;
    std::string heldBack_;
};

}  // namespace tovel
