#include "shell/MainWindowLogic.h"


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
