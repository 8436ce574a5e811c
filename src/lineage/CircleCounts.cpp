// SPDX-License-Identifier: GPL-3.0-or-later
#include "lineage/CircleCounts.h"

#include <algorithm>
#include <climits>
#include <memory>

namespace tovel {

namespace {

// Sums that stop at the ends of 64 bits: inside a circle a repeated child
// slot multiplies the lines below it.
int64_t addClamped(int64_t a, int64_t b) {
    int64_t r = 0;
    // A sum overflows only when both numbers have the same sign, so the sign of b tells which end
    // was passed.
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? INT64_MAX : INT64_MIN;
    return r;
}
int32_t toInt32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// The graph's nodes: people 1..people, then families people+1..people+families;
// 0 is nobody. A node's edges are read from the records as they are needed.
class DescentGraph {
public:
    explicit DescentGraph(const RecordStore& store) : store_(store) {}

    // Finds the circles and the sums of every node reachable from `roots`.
    template <typename Roots>
    void run(const Roots& roots);

    // Stamps left by earlier runs differ from run_, so a new run need not clear the arrays.
    // meets(), depth() and counts() speak for the current run only where this is true.
    bool reached(int32_t node) const { return stamp_[static_cast<size_t>(node)] == run_; }
    bool meets(int32_t node) const { return meets_[static_cast<size_t>(node)] != 0; }
    int32_t depth(int32_t node) const { return depth_[static_cast<size_t>(node)]; }
    DescendentCounts counts(int32_t person) const {
        const size_t v = static_cast<size_t>(person);
        return {toInt32(d_[v]), toInt32(s_[v]), g_[v]};
    }
    const std::vector<int32_t>& reachedPeople() const { return people_; }

private:
    int32_t peopleCount() const { return store_.individuals.filled(); }
    bool isPerson(int32_t v) const { return v <= peopleCount(); }
    // A number outside the records becomes 0, an edge the walks skip; evaluate() still counts its
    // slot as a child.
    int32_t person(int32_t child) const { return child > 0 && child <= peopleCount() ? child : 0; }
    int32_t familyNode(int32_t family) const {
        return family > 0 && family <= store_.families.filled() ? peopleCount() + family : 0;
    }
    // The i-th edge of v (0 to skip it), or -1 past the last.
    int32_t edge(int32_t v, int32_t i) const;
    // A person's child visited through an empty first family: the walk goes
    // to its first slot, beyond those in use, when no family has a child.
    int32_t childlessVisit(int32_t v) const;
    void open(int32_t v);
    void finishCircle(size_t first);
    // Sums of v from those of its edges' ends; `passed` tells an edge not gone below.
    template <typename Passed>
    void evaluate(int32_t v, Passed passed);
    // What a person's part adds to its parent's generations.
    int64_t asChild(int32_t c) const {
        const size_t v = static_cast<size_t>(c);
        // A stored child adds a generation even when its own number is 0; one not stored then adds
        // none. In a family this changes nothing, since a child slot already makes g 1. It matters
        // for a child reached through odd_: a stored 0 there gives the parent 1.
        if (store_.counts(c).countsCached) return int64_t{g_[v]} + 1;
        return g_[v] > 0 ? int64_t{g_[v]} + 1 : 0;
    }

    const RecordStore& store_;
    uint32_t run_ = 0;
    // Per node.
    std::vector<uint32_t> stamp_, circle_;
    // depth_ is the largest number of steps from parent to child below a node, with a stored
    // person taken as 0 deep. Unlike g_, it does not include the generations that stored counts
    // stand for.
    std::vector<int32_t> index_, low_, depth_, g_, odd_;
    std::vector<int64_t> d_, s_;
    std::vector<uint8_t> onStack_, meets_, onLine_;
    // Tarjan's stack and the two walks' own.
    std::vector<int32_t> stack_, people_;
    std::vector<std::pair<int32_t, int32_t>> calls_, line_;
    // This goes on counting from run to run, so that marks an earlier run left in circle_ are not
    // taken for those of the current circle.
    uint32_t circles_ = 0;
    int32_t next_ = 0;
};

int32_t DescentGraph::childlessVisit(int32_t v) const {
    const IndividualRecord& r = store_.ind(v);
    const int32_t families = r.spouseFamiliesInUse();
    if (families < 1 || r.spouseFamilyIndexes[1] == 0) return 0;
    for (int32_t k = 1; k <= families; ++k)
        if (store_.fam(r.spouseFamilyIndexes[static_cast<size_t>(k)]).childrenInUse() > 0) return 0;
    const FamilyRecord& f = store_.fam(r.spouseFamilyIndexes[1]);
    // held() is asked because no slot is in use here: the walk reads slot 1 all the same if the
    // list holds one.
    return f.childIndexes.held() >= 1 ? person(f.childIndexes[1]) : 0;
}

int32_t DescentGraph::edge(int32_t v, int32_t i) const {
    if (isPerson(v)) {
        const IndividualRecord& r = store_.ind(v);
        // Without edges a stored person cannot belong to a circle or lead to one, so meets() stays
        // false for him.
        if (store_.counts(v).countsCached) return -1;
        const int32_t families = r.spouseFamiliesInUse();
        if (i < families) return familyNode(r.spouseFamilyIndexes[static_cast<size_t>(i) + 1]);
        // One more edge follows the families. With two families, i = 0 and 1 give their nodes, 2
        // gives odd_ (0 when there is no such child) and 3 gives -1.
        return i == families ? odd_[static_cast<size_t>(v)] : -1;
    }
    const FamilyRecord& f = store_.fam(v - peopleCount());
    return i < f.childrenInUse() ? person(f.childIndexes[static_cast<size_t>(i) + 1]) : -1;
}

template <typename Passed>
void DescentGraph::evaluate(int32_t v, Passed passed) {
    const size_t at = static_cast<size_t>(v);
    int64_t d = 0, s = 0, g = 0;
    int32_t deepest = 0;
    if (isPerson(v)) {
        const IndividualRecord& r = store_.ind(v);
        if (store_.counts(v).countsCached) {
            d_[at] = store_.counts(v).descendentCount;
            s_[at] = store_.counts(v).spouseCount;
            g_[at] = store_.counts(v).maxGeneration;
            depth_[at] = 0;
            return;
        }
        const int32_t families = r.spouseFamiliesInUse();
        int64_t children = 0;
        for (int32_t k = 1; k <= families; ++k) {
            const int32_t family = r.spouseFamilyIndexes[static_cast<size_t>(k)];
            const int32_t f = familyNode(family);
            if (f == 0) continue;
            const int32_t n = store_.fam(family).childrenInUse();
            children += n;
            // A family still on the circle's line adds its child slots and one generation, but
            // nothing from below them: its own sums are not finished yet.
            if (passed(f)) {
                d = addClamped(d, n);
                if (n > 0) g = std::max<int64_t>(g, 1);
                continue;
            }
            const size_t fa = static_cast<size_t>(f);
            d = addClamped(d, d_[fa]);
            s = addClamped(s, s_[fa]);
            g = std::max<int64_t>(g, g_[fa]);
            deepest = std::max(deepest, depth_[fa]);
        }
        // All families in use are added, once per person. With two childless families this adds 2
        // if the first is recorded, and nothing if the first slot is 0, because the walk then
        // enters neither.
        if (children > 0 || (families >= 1 && r.spouseFamilyIndexes[1] != 0)) s = addClamped(s, families);
        // This child stands beyond the slots in use, so only what lies below him is added, not one
        // more descendant for himself.
        if (const int32_t x = odd_[at]; x != 0 && !passed(x)) {
            d = addClamped(d, d_[static_cast<size_t>(x)]);
            s = addClamped(s, s_[static_cast<size_t>(x)]);
            g = std::max(g, asChild(x));
            deepest = std::max(deepest, depth_[static_cast<size_t>(x)] + 1);
        }
    } else {
        const FamilyRecord& f = store_.fam(v - peopleCount());
        const int32_t n = f.childrenInUse();
        // Every slot in use counts, even an empty one or one whose child is passed. With three
        // slots and a single child who has 2 descendants, d is 3 + 2 = 5.
        d = n;
        if (n > 0) g = 1;
        for (int32_t c = 1; c <= n; ++c) {
            const int32_t x = person(f.childIndexes[static_cast<size_t>(c)]);
            if (x == 0 || passed(x)) continue;
            const size_t xa = static_cast<size_t>(x);
            d = addClamped(d, d_[xa]);
            s = addClamped(s, s_[xa]);
            g = std::max(g, asChild(x));
            deepest = std::max(deepest, depth_[xa] + 1);
        }
    }
    d_[at] = d;
    s_[at] = s;
    g_[at] = toInt32(g);
    depth_[at] = deepest;
}

void DescentGraph::open(int32_t v) {
    const size_t at = static_cast<size_t>(v);
    stamp_[at] = run_;
    index_[at] = low_[at] = next_++;
    onStack_[at] = 1;
    meets_[at] = 0;
    stack_.push_back(v);
    calls_.emplace_back(v, 0);
    if (isPerson(v)) {
        // Found once here, since childlessVisit() goes through all the families while edge() and
        // evaluate() ask repeatedly. It is set even when 0, to replace the value of an earlier
        // run.
        odd_[at] = store_.counts(v).countsCached ? 0 : childlessVisit(v);
        people_.push_back(v);
    }
}

// The circle is walked from its first person, then every member takes that
// person's counts and each family of the circle is summed from them.
void DescentGraph::finishCircle(size_t first) {
    const uint32_t mark = ++circles_;
    int32_t head = INT32_MAX;
    for (size_t i = first; i < stack_.size(); ++i) {
        const int32_t v = stack_[i];
        circle_[static_cast<size_t>(v)] = mark;
        onLine_[static_cast<size_t>(v)] = 0;
        // There is always a person to find: a family's edges lead to people only, so no circle is
        // made of families alone.
        if (isPerson(v)) head = std::min(head, v);
    }
    auto inCircle = [&](int32_t v) { return circle_[static_cast<size_t>(v)] == mark; };
    // 0 not reached, 1 on the line, 2 done.
    line_.assign(1, {head, 0});
    onLine_[static_cast<size_t>(head)] = 1;
    while (!line_.empty()) {
        auto& [v, i] = line_.back();
        const int32_t w = edge(v, i++);
        if (w < 0) {
            const int32_t done = v;
            // Only members still on the line are passed. A member already done, or a node outside
            // the circle, has finished sums and is added in full.
            evaluate(done, [&](int32_t x) { return inCircle(x) && onLine_[static_cast<size_t>(x)] == 1; });
            onLine_[static_cast<size_t>(done)] = 2;
            line_.pop_back();
            continue;
        }
        // Edges out of the circle are not followed, because Tarjan's order has finished the parts
        // they lead to.
        if (w == 0 || !inCircle(w) || onLine_[static_cast<size_t>(w)] != 0) continue;
        onLine_[static_cast<size_t>(w)] = 1;
        line_.emplace_back(w, 0);
    }
    const size_t h = static_cast<size_t>(head);
    for (size_t i = first; i < stack_.size(); ++i) {
        const size_t v = static_cast<size_t>(stack_[i]);
        meets_[v] = 1;
        if (!isPerson(stack_[i])) continue;
        d_[v] = d_[h];
        s_[v] = s_[h];
        g_[v] = g_[h];
    }
    // This must follow the copying above, as it reads the people's final counts. Say person 3 has
    // family G with child 5, and 5 has family F with child 3. The walk from 3 gives 2 descendants,
    // 2 spouse families and 2 generations, and 5 takes the same. F then becomes 1 + 2 = 3
    // descendants, 2 and 3, which is what a parent of F outside the circle adds.
    for (size_t i = first; i < stack_.size(); ++i)
        if (!isPerson(stack_[i])) evaluate(stack_[i], [](int32_t) { return false; });
}

template <typename Roots>
void DescentGraph::run(const Roots& roots) {
    const size_t nodes = static_cast<size_t>(peopleCount()) + static_cast<size_t>(store_.families.filled()) + 1;
    // Everything is cleared when the arrays must grow or when run_ wraps to 0, where old stamps
    // could match again. Stamps restart at 0 and run_ at 1, so no node looks reached.
    if (stamp_.size() < nodes || ++run_ == 0) {
        for (auto* v : {&stamp_, &circle_}) v->assign(nodes, 0);
        for (auto* v : {&index_, &low_, &depth_, &g_, &odd_}) v->assign(nodes, 0);
        for (auto* v : {&d_, &s_}) v->assign(nodes, 0);
        for (auto* v : {&onStack_, &meets_, &onLine_}) v->assign(nodes, 0);
        run_ = 1;
        circles_ = 0;
    }
    people_.clear();
    next_ = 0;
    for (int32_t root : roots) {
        if (root <= 0 || root > peopleCount() || reached(root)) continue;
        open(root);
        while (!calls_.empty()) {
            auto& [v, i] = calls_.back();
            // The edge number moves on before open() is called, since open() may move calls_ in
            // memory and leave v and i dangling.
            const int32_t w = edge(v, i++);
            if (w > 0) {
                const size_t wa = static_cast<size_t>(w);
                if (!reached(w)) {
                    open(w);
                } else if (onStack_[wa]) {
                    // A reached node no longer on the stack belongs to a finished part and must
                    // not lower low_, or separate parts would be joined.
                    low_[static_cast<size_t>(v)] = std::min(low_[static_cast<size_t>(v)], index_[wa]);
                }
                continue;
            }
            if (w == 0) continue;
            const int32_t done = v;
            const size_t da = static_cast<size_t>(done);
            calls_.pop_back();
            if (!calls_.empty()) {
                const size_t parent = static_cast<size_t>(calls_.back().first);
                low_[parent] = std::min(low_[parent], low_[da]);
            }
            if (low_[da] != index_[da]) continue;
            size_t first = stack_.size() - 1;
            while (stack_[first] != done) --first;
            // A single node is a circle only when a person's odd_ child is that same person;
            // families and people otherwise point to each other, never to themselves.
            const bool circle = stack_.size() - first > 1 || (isPerson(done) && odd_[da] == done);
            if (circle) {
                finishCircle(first);
            } else {
                evaluate(done, [](int32_t) { return false; });
                bool below = false;
                // Edges from a part of one node lead to parts already finished, so their meets_
                // values are final.
                for (int32_t e = 0, x; (x = edge(done, e)) >= 0; ++e) below = below || (x > 0 && meets(x));
                meets_[da] = below ? 1 : 0;
            }
            // The members leave the stack only now, because finishCircle() reads them from it.
            for (size_t i2 = first; i2 < stack_.size(); ++i2) onStack_[static_cast<size_t>(stack_[i2])] = 0;
            stack_.resize(first);
        }
    }
}

thread_local std::unique_ptr<DescentGraph> tlsGraph;

DescentGraph& graphFor(const RecordStore& store) {
    // The graph's scratch is kept from one call to the next; it holds a
    // reference to the store, so it is made again for another store.
    static thread_local const RecordStore* owner = nullptr;
    if (!tlsGraph || owner != &store) {
        tlsGraph = std::make_unique<DescentGraph>(store);
        owner = &store;
    }
    return *tlsGraph;
}

}  // namespace

std::optional<DescendentCounts> circleCounts(const RecordStore& store, int32_t person,
                                             std::vector<std::pair<int32_t, DescendentCounts>>* circlePeople) {
    if (person <= 0 || person > store.individuals.filled()) return std::nullopt;
    DescentGraph& g = graphFor(store);
    const int32_t roots[] = {person};
    g.run(roots);
    if (!g.meets(person)) return std::nullopt;
    // The list is added to, not cleared. It includes the person asked about, and no one with
    // stored counts.
    if (circlePeople)
        for (int32_t p : g.reachedPeople())
            if (g.meets(p)) circlePeople->emplace_back(p, g.counts(p));
    return g.counts(person);
}

EveryonesCircleCounts everyonesCircleCounts(const RecordStore& store, int32_t n, int32_t margin) {
    EveryonesCircleCounts result;
    // n limits who is asked about, not the graph: descendants numbered above n are still followed
    // and counted.
    n = std::clamp(n, 0, store.individuals.filled());
    result.counts.resize(static_cast<size_t>(n) + 1);
    result.found.assign(static_cast<size_t>(n) + 1, 0);
    DescentGraph& g = graphFor(store);
    std::vector<int32_t> roots(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) roots[static_cast<size_t>(i)] = i + 1;
    g.run(roots);
    result.everyone = true;
    for (int32_t p = 1; p <= n; ++p) {
        // With a margin of 2, someone who meets no circle is marked when at most kMaxDescentLevel
        // - 3 generations deep. Anyone deeper gets 0, keeps default counts and makes `everyone`
        // false.
        const uint8_t found = g.meets(p)                                    ? EveryonesCircleCounts::kMeetsCircle
                              : g.depth(p) <= kMaxDescentLevel - 1 - margin ? EveryonesCircleCounts::kClearOfTheRows
                                                                            : 0;
        result.found[static_cast<size_t>(p)] = found;
        result.everyone = result.everyone && found;
        if (found) result.counts[static_cast<size_t>(p)] = g.counts(p);
    }
    return result;
}

}  // namespace tovel
