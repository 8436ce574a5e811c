// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/HelpTopics.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "TovelVersion.h"
#include "files/FileRead.h"

namespace tovel {

namespace {

std::string helpFilePath(const std::string& directory, const std::string& name = kHelpFileName) {
    return (std::filesystem::path(directory) / name).string();
}

}  // namespace

std::string aboutText(const std::string& lineBreak) { return "Tovel.exe " + lineBreak + "Version " TOVEL_VERSION; }

std::string helpTopic(const std::string& helpText, const std::string& key) {
    const std::string marker = kHelpMarker;
    const size_t p = helpText.find(marker + key);
    if (p == std::string::npos) return {};
    // The end counts from the last character of the text when no marker
    // follows, so the last topic loses one character more than the others.
    const size_t next = helpText.find(marker, p + 1);
    const int64_t q =
        next == std::string::npos ? static_cast<int64_t>(helpText.size()) - 1 : static_cast<int64_t>(next);
    // Signed: a key that itself holds the marker ends its topic before it starts.
    const int64_t start = static_cast<int64_t>(p + marker.size() + key.size());
    const int64_t length = q - start - 2;
    if (length < 1) return {};
    return helpText.substr(static_cast<size_t>(start), static_cast<size_t>(length));
}

std::vector<std::string> helpFilePlaces(const std::string& executableDirectory, const std::string& dataDirectory) {
    std::error_code ec;
    if (!dataDirectory.empty() && std::filesystem::is_directory(dataDirectory, ec)) return {dataDirectory};
    if (executableDirectory.empty()) return {};
    return {executableDirectory};
}

std::vector<std::string> helpFileNames(const std::string& language) {
    std::vector<std::string> names;
    // Only a plain language code names a file: anything else could reach
    // outside the data folder.
    const bool plain = language.size() == 2 && std::islower(static_cast<unsigned char>(language[0])) &&
                       std::islower(static_cast<unsigned char>(language[1]));
    if (plain && language != "en") names.push_back("help_" + language + ".txt");
    names.emplace_back(kHelpFileName);
    return names;
}

std::optional<std::string> readHelpFile(const std::vector<std::string>& directories, const std::string& language) {
    for (const std::string& d : directories) {
        for (const std::string& name : helpFileNames(language)) {
            // Anything but a regular file of a sane size in its place (a FIFO,
            // a link to a device) is passed over as if it were not there.
            const FileContents file = readRegularFile(helpFilePath(d, name), kMaxHelpFileBytes);
            if (file.status != OpenStatus::Opened || file.tooLarge || file.readFailed) continue;
            return file.bytes;
        }
    }
    return std::nullopt;
}

std::string helpFileMissingText(const std::vector<std::string>& directories, const std::string& lineBreak) {
    std::string text = "The help file " + std::string(kHelpFileName) + " was not found. It was looked for as:";
    for (const std::string& d : directories) text += lineBreak + helpFilePath(d);
    return text;
}

std::string helpMenuItem(const Tovel1& state, const HelpItem& item, const std::vector<std::string>& directories,
                         const std::string& language) {
    const std::optional<std::string> file = readHelpFile(directories, language);
    return file ? helpTopic(*file, item.key) : helpFileMissingText(directories, state.LineBreak);
}

}  // namespace tovel
