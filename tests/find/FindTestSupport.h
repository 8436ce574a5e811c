// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "browser/Browser.h"
#include "find/FindWindowLogic.h"
#include "session/Tovel1.h"

namespace tovel::test {

// Builds small stores record by record; numbers are the GEDCOM numbers.
struct FindStoreBuilder {
    RecordStore& s;

    IndividualRecord& person(int32_t number, const std::string& name, const std::string& birth = "",
                             const std::string& death = "") {
        IndividualRecord& r = s.addIndividual(number);
        r.name = name;
        r.birthDate = birth;
        r.deathDate = death;
        return r;
    }
    // A family; 0 for a missing husband or wife. Its partners get it as
    // their next spouse family; every link is resolved, as a load ends.
    FamilyRecord& family(int32_t number, int32_t husband, int32_t wife, std::initializer_list<int32_t> children = {},
                         const std::string& marriage = "") {
        FamilyRecord& f = s.addFamily(number);
        f.husbandNumber = husband ? husband : kNoPointer;
        f.wifeNumber = wife ? wife : kNoPointer;
        for (int32_t c : children) f.childNumbers[static_cast<size_t>(++f.childCount)] = c;
        f.marriageDate = marriage;
        for (int32_t partner : {husband, wife}) {
            if (!partner) continue;
            IndividualRecord& p = s.individuals.at(s.lookupInd(partner));
            if (p.spouseFamilyCount < IndividualRecord::kMaxSpouseFamilies)
                p.spouseFamilyNumbers[static_cast<size_t>(++p.spouseFamilyCount)] = number;
        }
        s.resolvePointers();
        return f;
    }
};

// The entries of a found list, 1 to its count.
inline std::vector<int32_t> entries(const FoundList& l) {
    std::vector<int32_t> v;
    for (int32_t i = 1; i <= l.count; ++i) v.push_back(l.at(i));
    return v;
}

// Label2 and Combo1 as tovel-cli prints them.
inline std::string render(const FindWindowLogic& f) {
    std::string s = f.Label2Caption() + "\n";
    for (const auto& l : f.Combo1Lines()) s += l.text + "\n";
    return s;
}

struct RecordingFindWindow : FindWindow {
    int results = 0, browsers = 0, hides = 0, focus = 0, busy = 0, unbusy = 0;
    std::vector<bool> topmost;
    // The browser the requests go to, when a test gives one.
    Browser* browser = nullptr;
    void resultsChanged() override { ++results; }
    void showBrowser(const BrowserRequest& request) override {
        ++browsers;
        if (browser) browser->receive(request);
    }
    void hideWindow() override { ++hides; }
    void focusText2() override { ++focus; }
    void setTopmost(bool on) override { topmost.push_back(on); }
    void busyBegins() override { ++busy; }
    void busyEnds() override { ++unbusy; }
};

}  // namespace tovel::test
