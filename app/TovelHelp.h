// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TovelVersion.h"

// What tovel --help and --version print.
inline constexpr const char* kTovelHelp =
    "usage: tovel [FILE]\n"
    "       tovel --help | --version\n"
    "\n"
    "Opens the GEDCOM file FILE (.ged, or a GEDZIP archive .gdz) in Tovel's main window,\n"
    "or without FILE the file set to load at start. The words of the command line, joined\n"
    "by blanks, are one path. Every file is read whole; the option \"Stop at the limits of\n"
    "older versions\" (View, Options) keeps the older limits.\n"
    "Qt's own options (-platform, -style, ...) may come before FILE.\n"
    "\n"
    "The manual page tovel(1) says more.\n";
// Adjacent string literals are joined at compile time, so TOVEL_VERSION and TOVEL_LICENCE_NOTICE
// must both be macros that expand to literals; a variable in their place would not compile. The
// newline between them starts the notice on its own line.
inline constexpr const char* kTovelVersion = "tovel " TOVEL_VERSION "\n" TOVEL_LICENCE_NOTICE;
