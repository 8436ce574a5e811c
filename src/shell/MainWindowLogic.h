#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "records/GedcomReader.h"

namespace tovel {

// Items of the main window's tree choice, in their order.
inline constexpr std::array<const char*, 2> kCombo3Items = {"family tree from current", "family tree from top"};

inline constexpr const char* kFileNotOpenCaption = "File not open!";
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

// Which of a load's messages the desktop program shows. A damaged file can
// fail on every line; the first failures are shown one by one and the rest
// only counted, for one closing box. Other messages (the capacity warnings,
// at most one of each kind) are always shown.
class LoadMessageCap {
public:
    static constexpr int kShownFailures = 10;

    void begin() { failures_ = 0; }
    // True when the message is to be shown.
    bool admit(LoadMessageKind kind);
    // The closing box's text; empty when nothing was held back.
    std::string summary() const;

private:
    int64_t failures_ = 0;
};

}  // namespace tovel
