// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace tovel {

// A GEDCOM 5.5.1 or 7.0 tag in words, as a page labels its line ("DEAT":
// "Death", "PLAC": "Place"), together with the extension tags that many
// programs share (_UID, _MARNM); empty for a tag not known here, which a page
// then shows as the file writes it. The one table of these words.
std::string_view tagWords(std::string_view tag);

// Tags whose line is an event or an attribute of a person or family: their
// date and place are shown beside their value.
bool isFactTag(std::string_view tag);

}  // namespace tovel
