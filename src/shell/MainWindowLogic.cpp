// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MainWindowLogic.h"

#include <filesystem>
#include <system_error>

#include "records/Casing.h"
#include "session/Settings.h"
#include "shell/HelpTopics.h"

namespace tovel {

// Holds the main window's decisions and wording as plain functions over the state, list or path
// handed to them. They settle the start-up paths, judge the result of a load, clear what belonged
// to the previous file and build menu and message texts. LoadMessageCap alone keeps state between
// calls: begin resets it, admit takes each message in turn, and summary and details then describe
// what was held back.
std::string commandLinePath(const std::string& commandLine, const std::string& startDirectory) {
    std::string path = commandLine;
    if (!path.empty() && path.front() == '"') path.erase(0, 1);
    // Tested for empty again because a lone quote has just been erased, and back() needs a
    // character.
    if (!path.empty() && path.back() == '"') path.pop_back();
    if (path.empty() || path.front() == '/') return path;
    std::string dir = startDirectory;
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir + path;
}

std::string startDirectory(const std::string& executableDirectory, const std::string& currentDirectory,
                           const std::string& homeDirectory,
                           const std::function<bool(const std::string& directory)>& writable) {
    std::error_code ec;
    // With the error_code overload a failed file check does not throw; it just counts as not
    // running from the program's own folder.
    const bool ownFolder =
        !executableDirectory.empty() &&
        std::filesystem::is_regular_file(std::filesystem::path(executableDirectory) / kHelpFileName, ec);
    if (ownFolder && writable(executableDirectory)) return executableDirectory;
    if (!currentDirectory.empty() && writable(currentDirectory)) return currentDirectory;
    // Without a home directory the current one is returned even when writable refused it or it is
    // empty.
    return homeDirectory.empty() ? currentDirectory : homeDirectory;
}

std::string numberBoxText(int32_t n) {
    std::string text = n >= 0 ? " " : "";
    text += std::to_string(n);
    return text;
}

LoadOutcome loadOutcome(bool opened, const RecordStore& store) {
    if (!opened) return LoadOutcome::NotOpened;
    if (store.IndividualCount + store.FamilyCount + store.SourceCount + store.NoteCount + store.OtherRecordCount == 0)
        return LoadOutcome::NoRecords;
    return LoadOutcome::Read;
}

void forgetFileResults(Tovel1& state) {
    for (FoundList* list : {&state.FoundIndividuals, &state.FoundFamilies, &state.FoundSources, &state.FoundNotes})
        *list = FoundList{};
    state.FoundTotal = 0;
    state.FoundPosition = 0;
    state.RelationshipMark = 0;
    state.TextWindowText.clear();
}

std::string openFailureMessage(const std::string& path, const std::string& failure) {
    return "Cannot open " + path + "\n\n" + failure;
}

std::string noRecordsMessage(const std::string& path) {
    return path + " holds no GEDCOM records: it is empty, or not a GEDCOM file.";
}

std::string recentFileGoneQuestion(const std::string& path) {
    return path + " is not there any more.\n\nRemove it from the list of recent files?";
}

std::vector<std::string> recentFileMenuTexts(const RecentFiles& list, bool numbered) {
    std::vector<std::string> texts;
    // The bound on kPlaces matters besides count, since paths has an eleventh place that is not
    // for the menu.
    for (int k = 1; k <= list.count && k <= RecentFiles::kPlaces; ++k) {
        const std::string name = splitPath(list.paths[k]).fileName;
        std::string text = numbered ? recentFileCaption(list, k) : name;
        for (int other = 1; other <= list.count && other <= RecentFiles::kPlaces; ++other) {
            if (other != k && equalsIgnoreCase(splitPath(list.paths[other]).fileName, name)) {
                std::string folder = splitPath(list.paths[k]).directory;
                // A one-character root keeps its separator: "/a.ged" gets "(/)", while
                // "/home/x/a.ged" gets "(/home/x)".
                if (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
                if (!folder.empty()) text += "  (" + folder + ")";
                // One match is enough; going on would add the folder again for each further
                // namesake.
                break;
            }
        }
        texts.push_back(std::move(text));
    }
    return texts;
}

bool LoadMessageCap::admit(LoadMessageKind kind, const std::string& text) {
    if (kind != LoadMessageKind::Failure) return true;
    if (++failures_ <= kShownFailures) return true;
    // With limits of 1 and 10000, failure 1 is shown, 2 to 10001 are stored, and later ones are
    // only counted.
    if (failures_ <= kShownFailures + kListedFailures) {
        heldBack_ += text;
        heldBack_ += '\n';
    }
    return false;
}

std::string LoadMessageCap::summary() const {
    const int64_t more = failures_ - kShownFailures;
    if (more <= 0) return std::string();
    return std::to_string(more) + (more == 1 ? " more error followed." : " more errors followed.");
}

std::string LoadMessageCap::details() const {
    // After 10005 failures, 10005 - 1 - 10000 leaves 4 unlisted, while summary speaks of 10004
    // more.
    const int64_t unlisted = failures_ - kShownFailures - kListedFailures;
    if (unlisted <= 0) return heldBack_;
    return heldBack_ + "... and " + std::to_string(unlisted) + " more.\n";
}

}  // namespace tovel
