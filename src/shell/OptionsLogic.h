// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "records/Tr.h"
#include "session/CheckOptions.h"

#include "session/SettingsValues.h"

namespace tovel {

inline constexpr const char* kOptionsCaption = TOVEL_TR("Tovel", "Options");
inline constexpr const char* kCannotFindAutoload = TOVEL_TR("Tovel", "Cannot find autoload file!");
// The file dialogs' choice of files, GEDCOM files first: a plain file, a
// GEDZIP archive, or the long ending some programs write.
inline constexpr const char* kGedcomFileFilter = "GEDCOM files (*.ged *.gdz *.gedcom);;All files (*)";

// The pages of the tab strip, tab 1 first.
inline constexpr std::array<const char*, 3> kOptionsTabs = {TOVEL_TR("Tovel", "General"), TOVEL_TR("Tovel", "Tree"),
                                                            TOVEL_TR("Tovel", "File check")};
// Combo2: SurnameStyle is the position + 1.
inline constexpr std::array<const char*, 6> kSurnameStyleItems = {
    TOVEL_TR("Tovel", "Normal"),  TOVEL_TR("Tovel", "CAPITALS"),  TOVEL_TR("Tovel", "/Slash/"),
    TOVEL_TR("Tovel", "/SLASH/"), TOVEL_TR("Tovel", "Lowercase"), TOVEL_TR("Tovel", "/Lowercase/")};
// Frame3: how much of a file is read; Option3 stops at the limits of older
// versions (StopAtLimits), Option4, the default, reads every file whole.
inline constexpr const char* kLargeFilesCaption = TOVEL_TR("Tovel", "Large files");
inline constexpr const char* kTruncateCaption = TOVEL_TR("Tovel", "Stop at the limits of older versions");
inline constexpr const char* kReadWholeCaption = TOVEL_TR("Tovel", "Read the whole file");
// Check8: names in the lists and reports in the order of older versions
// (ByteNameOrder) instead of the alphabet's.
inline constexpr const char* kByteNameOrderCaption =
    TOVEL_TR("Tovel", "Sort names by their letters' codes, as older versions did");
// Combo3: the Language setting's value and the name each language has in itself.
struct LanguageItem {
    const char* code;
    const char* caption;
};
inline constexpr std::array<LanguageItem, 4> kLanguageItems = {{{"", TOVEL_TR("Tovel", "System")},
                                                                {"en", "English"},
                                                                {"de", "Deutsch"},
                                                                {"fr",
                                                                 "Fran\xc3\xa7"
                                                                 "ais"}}};
// Combo1: FontSize is 4 - the position.
inline constexpr std::array<const char*, 4> kFontSizeItems = {TOVEL_TR("Tovel", "Largest"), TOVEL_TR("Tovel", "Large"),
                                                              TOVEL_TR("Tovel", "Medium"), TOVEL_TR("Tovel", "Small")};

// Spin1 to Spin15 on the file check's page: the caption of each threshold of
// check::kCheckThresholds, in its order.
inline constexpr std::array<const char*, check::kCheckThresholds.size()> kCheckThresholdCaptions = {
    TOVEL_TR("Tovel", "Age at death, most (years)"),
    TOVEL_TR("Tovel", "Age at marriage, least (years)"),
    TOVEL_TR("Tovel", "Age at marriage, most (years)"),
    TOVEL_TR("Tovel", "Mother's age at a birth, least (years)"),
    TOVEL_TR("Tovel", "Mother's age at a birth, most (years)"),
    TOVEL_TR("Tovel", "Father's age at a birth, least (years)"),
    TOVEL_TR("Tovel", "Father's age at a birth, most (years)"),
    TOVEL_TR("Tovel", "Spouses apart in age, most (years)"),
    TOVEL_TR("Tovel", "Children apart, most (years)"),
    TOVEL_TR("Tovel", "First child to last, most (years)"),
    TOVEL_TR("Tovel", "Spouses, most"),
    TOVEL_TR("Tovel", "Children of a family, most"),
    TOVEL_TR("Tovel", "Widowed, unmarried again, most (years)"),
    TOVEL_TR("Tovel", "No death yet, age most (years)"),
    TOVEL_TR("Tovel", "Birth after the father's death, most (days)"),
};

// Check1 to Check7 and the tree setting each one stands for; entry 0 unused.
struct OptionsCheck {
    const char* caption;
    bool SettingsValues::*setting;
};
inline constexpr std::array<OptionsCheck, 8> kOptionsChecks = {{
    {"", nullptr},
    {TOVEL_TR("Tovel", "Dates"), &SettingsValues::ViewDates},
    {TOVEL_TR("Tovel", "Family surname"), &SettingsValues::ViewSurnames},
    {TOVEL_TR("Tovel", "Descendent mark (+)"), &SettingsValues::ViewDescendentMark},
    {TOVEL_TR("Tovel", "Main line"), &SettingsValues::ViewMainLine},
    {TOVEL_TR("Tovel", "No spouse"), &SettingsValues::ViewNoSpouse},
    {TOVEL_TR("Tovel", "Grey"), &SettingsValues::BackColour},
    {TOVEL_TR("Tovel", "White paper on screen"), &SettingsValues::WhitePaper},
}};

// What the autoload box shows: a path of at most 40 characters whole, a
// longer one as "..." and its last 37 characters. A character is one code
// point in a valid UTF-8 path and one byte otherwise, so a name is never cut
// inside a letter.
std::string shortenedPath(const std::string& path);

// The choices held by the dialog's controls while it is open.
struct OptionsForm {
    // The full autoload path; Text1 shows it shortened.
    std::string chosenAutoload;
    // Text1 holds something else than it was given to show: what was typed
    // there is the path.
    bool autoloadTyped = false;
    int32_t surnameStyleIndex = -1;  // Combo2 position, -1 when nothing is selected
    bool option1 = false;            // "John Smith"
    bool option2 = false;            // "Smith, John"
    bool option3 = false;            // "Stop at the limits of older versions"; Option4, whole, otherwise
    std::array<bool, 8> checks{};    // Check1 to Check7; entry 0 unused
    int32_t languageIndex = 0;       // Combo3 position in kLanguageItems
    bool byteNameOrder = false;      // Check8
    int32_t fontSizeIndex = -1;      // Combo1 position, -1 when nothing is selected
    check::CheckOptions check;       // Spin1 to Spin15
};

// The controls as the dialog opens on the given settings. A stored surname
// style or font size outside its list selects no entry.
OptionsForm optionsFormFrom(const SettingsValues& settings);

enum class OptionsOkResult { Stored, AutoloadMissing };

// OK: text1 is what the autoload box holds now. Emptying it clears the
// autoload file; a path typed there (autoloadTyped) becomes the chosen path,
// without its outer blanks, "~/" at its start the home folder, and a relative
// one taken from the current directory. The chosen path must name a file,
// else nothing is stored, the chosen path loses its outer blanks and
// AutoloadMissing tells the caller to show kCannotFindAutoload and keep the
// dialog open. A list with no entry selected leaves its setting as it was,
// and so does a threshold outside the values it may take.
OptionsOkResult optionsOk(OptionsForm& form, const std::string& text1, SettingsValues& settings);

// Browse: the file dialog's file name after it closes. The dialog keeps the
// name chosen last while the options dialog is open (lastChosen), and a cancel
// gives that name, or the empty text when there was none.
std::string browseFileName(const std::optional<std::string>& chosen, std::string& lastChosen);

// Where Browse's file dialog starts: the folder of the path given (the
// chosen or typed autoload file) when it is there, else the current directory.
std::string browseStartDirectory(const std::string& path);

}  // namespace tovel
