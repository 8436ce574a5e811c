// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "session/MessageSink.h"
#include "session/Tovel1.h"

namespace tovel {

// The Given Names report's text; it fills the given-name tallies when the
// first-name tally is empty.
std::string givenNamesReport(Tovel1& state, MessageSink& sink);

// The Child Naming report's text: how often children carry a given name of
// the parent of their own sex, and grandchildren one of that grandparent.
std::string childNamingReport(const Tovel1& state);

}  // namespace tovel
