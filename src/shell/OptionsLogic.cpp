// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/OptionsLogic.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "records/Casing.h"
#include "records/TextValue.h"

namespace tovel {

namespace {

// Carries the options between the settings and the dialog's form, with no widget involved. One
// function fills the form from the settings; another checks the autoload path and only then writes
// the form back, so a missing file leaves the settings as they were. The form holds the full path
// throughout, while the box may show a shortened one. Helpers beside them shorten a path for
// display and find where browsing starts.
constexpr size_t kShownWhole = 40;
// 37 characters and the three dots make 40, so a shortened path is as long as the longest one
// shown whole.
constexpr size_t kShownTail = 37;

// With the error_code overload a path that cannot be examined gives false instead of an exception.
// A folder gives false too.
bool fileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// A typed path as the file system takes it: from the home folder for "~/",
// from the current directory when relative.
std::string typedPath(std::string_view typed) {
    std::string path(typed);
    if (path == "~" || path.starts_with("~/")) {
        // Only the "~" is cut, so with HOME "/home/a" the path "~/x.ged" becomes "/home/a/x.ged".
        // With HOME unset or empty the "~" stays and counts as an ordinary relative name.
        if (const char* home = std::getenv("HOME"); home && *home) path = std::string(home) + path.substr(1);
    }
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    // Normalising works on the text alone: "/a/b/../x.ged" becomes "/a/x.ged" without asking the
    // disk.
    return ec ? path : absolute.lexically_normal().string();
}

}  // namespace

std::string shortenedPath(const std::string& path) {
    const CharMode mode = charModeOf(path);
    const size_t count = charCount(path, mode);
    if (count <= kShownWhole) return path;
    size_t at = 0;
    // Of 50 characters the first 13 are stepped over. The position advances by each character's
    // length in bytes, so it stops at the start of a character.
    for (size_t skipped = 0; skipped < count - kShownTail; ++skipped) at += charLength(path, at, mode);
    return "..." + path.substr(at);
}

OptionsForm optionsFormFrom(const SettingsValues& settings) {
    OptionsForm form;
    form.chosenAutoload = settings.AutoLoadFile;
    // Styles 1 to 6 become positions 0 to 5; a stored 0 or 7 gives -1.
    const int32_t style = settings.SurnameStyle - 1;
    form.surnameStyleIndex = style >= 0 && style < static_cast<int32_t>(kSurnameStyleItems.size()) ? style : -1;
    form.option1 = settings.SurnamePosn == 1;
    form.option2 = settings.SurnamePosn == 2;
    form.option3 = settings.StopAtLimits;
    form.byteNameOrder = settings.ByteNameOrder;
    // Starts at 1 because entry 0 holds a null member pointer, which must not be followed.
    for (size_t k = 1; k < kOptionsChecks.size(); ++k) form.checks[k] = settings.*kOptionsChecks[k].setting;
    // Size 4 is position 0 and size 1 is position 3.
    const int32_t font = 4 - settings.FontSize;
    form.fontSizeIndex = font >= 0 && font < static_cast<int32_t>(kFontSizeItems.size()) ? font : -1;
    form.check = settings.check;
    // A language the program does not have is the system's.
    for (size_t k = 0; k < kLanguageItems.size(); ++k)
        if (settings.Language == kLanguageItems[k].code) form.languageIndex = static_cast<int32_t>(k);
    return form;
}

OptionsOkResult optionsOk(OptionsForm& form, const std::string& text1, SettingsValues& settings) {
    const std::string_view typed = trimBlanks(text1);
    if (typed.empty()) {
        form.chosenAutoload.clear();
    } else if (form.autoloadTyped) {
        form.chosenAutoload = typedPath(typed);
    }
    // Tests the full path, since an untouched box may hold only the "..." form of it.
    if (!typed.empty() && !fileExists(form.chosenAutoload)) {
        form.chosenAutoload = std::string(trimBlanks(form.chosenAutoload));
        return OptionsOkResult::AutoloadMissing;
    }
    settings.AutoLoadFile = form.chosenAutoload;
    if (form.surnameStyleIndex >= 0) settings.SurnameStyle = form.surnameStyleIndex + 1;
    // 2 is also stored when neither button is on.
    settings.SurnamePosn = form.option1 ? 1 : 2;
    settings.StopAtLimits = form.option3;
    settings.ByteNameOrder = form.byteNameOrder;
    for (size_t k = 1; k < kOptionsChecks.size(); ++k) settings.*kOptionsChecks[k].setting = form.checks[k];
    if (form.fontSizeIndex >= 0) settings.FontSize = 4 - form.fontSizeIndex;
    for (const check::CheckThreshold& t : check::kCheckThresholds) {
        const int32_t v = form.check.*t.member;
        if (v >= t.least && v <= t.most) settings.check.*t.member = v;
    }
    if (form.languageIndex >= 0 && form.languageIndex < static_cast<int32_t>(kLanguageItems.size()))
        settings.Language = kLanguageItems[static_cast<size_t>(form.languageIndex)].code;
    return OptionsOkResult::Stored;
}

std::string browseStartDirectory(const std::string& path) {
    std::error_code ec;
    // A bare name such as "x.ged" has an empty parent, which leads to the current directory below.
    const std::filesystem::path folder = std::filesystem::path(std::string(trimBlanks(path))).parent_path();
    if (!folder.empty() && std::filesystem::is_directory(folder, ec)) return folder.string();
    const std::filesystem::path here = std::filesystem::current_path(ec);
    return ec ? std::string() : here.string();
}

std::string browseFileName(const std::optional<std::string>& chosen, std::string& lastChosen) {
    if (chosen) lastChosen = *chosen;
    return lastChosen;
}

}  // namespace tovel
