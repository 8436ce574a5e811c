// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "records/RecordStore.h"

namespace tovel {

inline constexpr const char* kHeaderInfoTitle = "Gedcom header infomation";

// The three lines of the header information box, each ended by CR LF.
std::string headerInformationText(const RecordStore& store);

// The main window's caption once a load has ended: path and both counts.
std::string loadedCaption(const RecordStore& store);

}  // namespace tovel
