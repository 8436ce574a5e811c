// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "records/Tr.h"
#include "session/Tovel1.h"

namespace tovel {

inline constexpr const char* kHelpFileName = "help.txt";
// A topic starts at this marker followed at once by its key.
inline constexpr const char* kHelpMarker = "***!!!";

// One item of the main window's Help menu: the topic it reads and the text
// viewer's title for it.
struct HelpItem {
    const char* menu;
    const char* caption;
    const char* key;
    const char* title;
};
inline constexpr std::array<HelpItem, 5> kHelpItems = {{
    {"mnuHelpQuickStart", "Quick start", "QuickStart", TOVEL_TR("Tovel", "Quick Start")},
    {"mnuHelpTree", "Showing the family tree", "Tree", "Showing the family tree"},
    {"mnuHelpList", "Listing details of individuals and families", "List", TOVEL_TR("Tovel", "Listing information")},
    {"mnuHelpFind", "Using find", "Find", "Find"},
    {"mnuHelpOptions", "Setting options", "Options", "Setting options"},
}};

inline constexpr const char* kAboutTitle = "About";

// The about box's text: "Tovel.exe " and "Version 1.0" on two lines.
std::string aboutText(const std::string& lineBreak);

// The topic of key in the whole text of a help file: from the character
// after the key to the next marker, less the two characters of the line
// break before it (the last topic loses the last three characters of the
// text). Empty when the key has no marker.
std::string helpTopic(const std::string& helpText, const std::string& key);

// Where help.txt is looked for: the program's data folder only, never the
// folder of a GEDCOM file, whose help.txt may be anyone's. That is the
// installed program's data directory (share/tovel beside bin/) when there is
// one, else the executable's directory, where the build puts the file.
std::vector<std::string> helpFilePlaces(const std::string& executableDirectory, const std::string& dataDirectory);

// The help text is some tens of kilobytes; a larger file is not the help.
inline constexpr size_t kMaxHelpFileBytes = size_t{16} << 20;

// The help files of a language ("de", "fr"; "" or "en" English) in the order
// they are tried: help_de.txt, then help.txt, which every language falls
// back to. The files are UTF-8 whatever GEDCOM file is open.
std::vector<std::string> helpFileNames(const std::string& language);

// The whole of the first help file of the language that can be read in the
// given directories (a regular file of at most kMaxHelpFileBytes); empty when
// there is none.
std::optional<std::string> readHelpFile(const std::vector<std::string>& directories, const std::string& language = {});

// What the text viewer says when no help file was found.
std::string helpFileMissingText(const std::vector<std::string>& directories, const std::string& lineBreak);

// A Help menu item chosen: the text of the item's topic, read anew from the
// help file, for the text viewer under the item's title.
std::string helpMenuItem(const Tovel1& state, const HelpItem& item, const std::vector<std::string>& directories,
                         const std::string& language = {});

}  // namespace tovel
