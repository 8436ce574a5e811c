/*
 * Holds the texts as inline constants, so every source that includes them shares one definition.
 */
#pragma once

#include "TovelVersion.h"

// What tovel --help and --version print.
inline constexpr const char* kTovelHelp =
    "usage: tovel [FILE]\n"
    "       tovel --help | --version\n"
    "\n"
    "Opens the GEDCOM file FILE (.ged) in Tovel's main window, or without FILE the file\n"
    "set to load at start. The words of the command line, joined by blanks, are one path.\n"
    "Qt's own options (-platform, -style, ...) may come before FILE.\n"
    "\n"
    "The manual page tovel(1) says more.\n";
// Literal joining needs TOVEL_VERSION to be a string literal macro.
inline constexpr const char* kTovelVersion = "tovel " TOVEL_VERSION "\n";
