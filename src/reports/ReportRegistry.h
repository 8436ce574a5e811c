// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "session/MessageSink.h"
#include "session/Tovel1.h"

namespace tovel {

// One report of the main window. Everything that offers reports walks the
// registry: the View menu, tovel-cli's report command, its --help and
// completion, and the manual page; a new report is its own files and a row.
struct Report {
    // The word tovel-cli's report command takes for it.
    std::string_view kind;
    // The View menu entry's object name and text; the first report stands in
    // View itself, the others in its "More Statistics".
    std::string_view menuName;
    std::string_view menuText;
    // The text viewer's title while it shows the report.
    std::string_view title;
    // What the report tells, for the usage texts and the manual page.
    std::string_view about;
    // The report's text.
    std::string (*text)(Tovel1& state, MessageSink& sink);
    // The text viewer is emptied before the text is made, so that the
    // messages its making shows stand over an empty viewer.
    bool emptiedFirst = false;
};

// Every report, in the View menu's order.
std::span<const Report> reports();

// The report of the kind, exactly so spelt; none for any other text.
const Report* reportNamed(std::string_view kind);

}  // namespace tovel
