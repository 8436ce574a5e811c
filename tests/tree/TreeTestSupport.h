// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string>

#include "records/RecordStore.h"
#include "session/Tovel1.h"
#include "tree/TreeState.h"

namespace tovel::test {

// The tables as tovel-cli tree prints them, one line per entry.
inline std::string tableText(const TreeState& t) {
    std::string s;
    for (const std::string& l : treeTableLines(t)) s += l + "\n";
    return s;
}

// Builds a record store in a few lines: people first, then families, which
// also enter themselves in their partners' FAMS and their children's FAMC
// lists, in the order the families are made. Call done() before use.
struct StoreBuilder {
    Tovel1 state;
    RecordStore& store = state.store;

    IndividualRecord& person(int32_t number, const std::string& name = "", const std::string& sex = "") {
        IndividualRecord& r = store.addIndividual(number);
        r.name = name;
        r.sex = sex;
        return r;
    }

    // A partner or child number of 0 leaves that place empty; a number with no
    // record is still written, as a file's dangling pointer would be.
    FamilyRecord& family(int32_t number, int32_t husband, int32_t wife, std::initializer_list<int32_t> children) {
        FamilyRecord& f = store.addFamily(number);
        if (husband) f.husbandNumber = husband;
        if (wife) f.wifeNumber = wife;
        for (int32_t c : children) {
            f.childNumbers[static_cast<size_t>(++f.childCount)] = c;
            if (IndividualRecord* r = find(c)) r->parentFamilyNumber = number;
        }
        for (int32_t partner : {husband, wife}) addFams(partner, number);
        return f;
    }

    void addFams(int32_t person, int32_t familyNumber) {
        if (IndividualRecord* r = find(person))
            r->spouseFamilyNumbers[static_cast<size_t>(++r->spouseFamilyCount)] = familyNumber;
    }

    IndividualRecord* find(int32_t number) {
        if (number == 0) return nullptr;
        int32_t i = store.lookupInd(number);
        return i ? &store.individuals.at(i) : nullptr;
    }

    RecordStore& done() {
        store.resolvePointers();
        return store;
    }
};

}  // namespace tovel::test
