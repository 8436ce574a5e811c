// SPDX-License-Identifier: GPL-3.0-or-later
// The relationship answer for two people with the longest ancestor lists:
// in the generated 40000-person file, and in a built store where both have
// full pedigrees of fourteen generations (each list reaches its 15000-entry
// limit) that share nobody, so that every entry of one is looked for in the
// other.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

#include "BenchFile.h"
#include "lineage/AncestorList.h"
#include "records/GedcomReader.h"
#include "relationship/Relationship.h"
#include "session/Tovel1.h"

namespace {

using tovel::AncestorList;

struct Pair {
    int32_t a = 0, b = 0;
};

tovel::Tovel1& generatedState(Pair& pair) {
    static tovel::Tovel1 state;
    static Pair longest;
    static bool loaded = false;
    if (!loaded) {
        tovel::LoadListener quiet;
        tovel::readGedcom(benchGedcomFile(), state.store, quiet);
        // The two people with the most recorded ancestors.
        int32_t first = 0, second = 0;
        for (int32_t p = 1; p <= state.store.IndividualCount; ++p) {
            const int32_t n = AncestorList::of(state.store, p).count();
            if (n > first) {
                second = first;
                longest.b = longest.a;
                first = n;
                longest.a = p;
            } else if (n > second) {
                second = n;
                longest.b = p;
            }
        }
        loaded = true;
    }
    pair = longest;
    return state;
}

// Person 1 of each tree is its root; person k has parents 2k and 2k+1 of the
// same tree, down to the last full generation.
tovel::Tovel1& fullPedigrees(Pair& pair) {
    static tovel::Tovel1 state;
    static bool built = false;
    constexpr int32_t kPerTree = (1 << 14) - 1;
    if (!built) {
        tovel::RecordStore& s = state.store;
        int32_t family = 0;
        for (int32_t tree = 0; tree < 2; ++tree) {
            const int32_t base = tree * kPerTree;
            for (int32_t k = 1; k <= kPerTree; ++k) {
                tovel::IndividualRecord& r = s.addIndividual(base + k);
                r.name = "Person " + std::to_string(base + k) + " /Tree" + std::to_string(tree) + "/";
                r.sex = std::string(1, k % 2 == 0 ? 'M' : 'F');
                if (2 * k + 1 <= kPerTree) {
                    r.parentFamilyNumber = ++family;
                    tovel::FamilyRecord& f = s.addFamily(family);
                    f.husbandNumber = base + 2 * k;
                    f.wifeNumber = base + 2 * k + 1;
                }
            }
        }
        while (s.IndividualCount < tovel::kMaxIndividuals) s.addIndividual(s.IndividualCount + 1);
        s.resolvePointers();
        built = true;
    }
    pair = {1, kPerTree + 1};
    return state;
}

void answer(benchmark::State& st, tovel::Tovel1& state, Pair pair) {
    for (auto _ : st) {
        const std::string answer = tovel::findRelationship(state, pair.a, pair.b);
        benchmark::DoNotOptimize(answer.data());
    }
    st.counters["listA"] = AncestorList::of(state.store, pair.a).count();
    st.counters["listB"] = AncestorList::of(state.store, pair.b).count();
}

void BM_RelationshipGeneratedFile(benchmark::State& st) {
    Pair pair;
    tovel::Tovel1& state = generatedState(pair);
    answer(st, state, pair);
}
BENCHMARK(BM_RelationshipGeneratedFile)->Unit(benchmark::kMillisecond);

void BM_RelationshipFullPedigrees(benchmark::State& st) {
    Pair pair;
    tovel::Tovel1& state = fullPedigrees(pair);
    answer(st, state, pair);
}
BENCHMARK(BM_RelationshipFullPedigrees)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
