// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/HeaderInfo.h"

namespace tovel {

// Builds two display texts from a loaded store's fields, and puts a fallback word where a header
// field is empty.
std::string headerInformationText(const RecordStore& store) {
    auto orElse = [](const std::string& v, const char* missing) { return v.empty() ? std::string(missing) : v; };
    return "Version: " + orElse(store.GedcomVersion, "not available") + "\r\n" +
           "Date: " + orElse(store.HeaderDate, "Unknown") + "\r\n" +
           "Char set: " + orElse(store.CharacterSet, "Unknown") + "\r\n";
}

// Path "a.ged" with 2 individuals and 1 family gives "a.ged (2 individuals, 1 families)".
std::string loadedCaption(const RecordStore& store) {
    return store.CurrentFilePath + " (" + std::to_string(store.IndividualCount) + " individuals, " +
           std::to_string(store.FamilyCount) + " families)";
}

}  // namespace tovel
