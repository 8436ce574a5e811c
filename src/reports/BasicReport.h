// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "session/MessageSink.h"
#include "session/Tovel1.h"

namespace tovel {

// The Basic report's text; it fills the surname tally when that is empty.
std::string basicReport(Tovel1& state, MessageSink& sink);

}  // namespace tovel
