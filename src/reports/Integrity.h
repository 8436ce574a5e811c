// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "session/Tovel1.h"

namespace tovel {

// The Gedcom Integrity report's text: individuals without a name, surname,
// given name or readable dates, then the warnings for individuals (dates that
// do not fit together) and for families (children out of birth order).
std::string gedcomIntegrityReport(const Tovel1& state);

}  // namespace tovel
