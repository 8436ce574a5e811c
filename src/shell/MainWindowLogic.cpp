#include "shell/MainWindowLogic.h"

#include <filesystem>
#include <system_error>

#include "shell/HelpTopics.h"

namespace tovel {

std::string commandLinePath(const std::string& commandLine, const std::string& startDirectory) {
    std::string path = commandLine;
    if (!path.empty() && path.front() == '"') path.erase(0, 1);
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
    const bool ownFolder =
        !executableDirectory.empty() &&
        std::filesystem::is_regular_file(std::filesystem::path(executableDirectory) / kHelpFileName, ec);
    if (ownFolder && writable(executableDirectory)) return executableDirectory;
    if (!currentDirectory.empty() && writable(currentDirectory)) return currentDirectory;
    return homeDirectory.empty() ? currentDirectory : homeDirectory;
}

std::string numberBoxText(int32_t n) {
    std::string text = n >= 0 ? " " : "";
    text += std::to_string(n);
    return text;
}

bool LoadMessageCap::admit(LoadMessageKind kind) {
    if (kind != LoadMessageKind::Failure) return true;
    return ++failures_ <= kShownFailures;
}

std::string LoadMessageCap::summary() const {
    if (failures_ <= kShownFailures) return std::string();
    return std::to_string(failures_ - kShownFailures) + " more errors were not shown.";
}

}  // namespace tovel
