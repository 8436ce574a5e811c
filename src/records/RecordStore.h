// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "records/OneBasedTable.h"
#include "records/RecordMemory.h"
#include "records/Tuning.h"

namespace tovel {

// The number a record's cross-reference gives it. Online services write
// twelve digits and more, so it is wider than a record's position.
using RecordNumber = int64_t;

// The number a pointer line shows. The load finds a pointer's record by its
// cross-reference, so this only tells whether there is a pointer at all (and
// which of several records sharing a name is meant): 32 bits, a larger
// number held as the largest.
using PointerNumber = int32_t;

// A pointer that was never read, or that points at nothing (@VOID@, or a
// number text that did not start with a digit). No record can carry this
// number, so a missing WIFE or FAMC can never resolve to a record numbered 0.
inline constexpr PointerNumber kNoPointer = INT32_MIN;

// Where a record stands in the file it was read from: the bytes from its
// level-0 line up to the next record, and that line's number, so that a page
// can read the record's lines again as the file has them (RecordLines.h)
// without the load keeping them. The bytes are the file's own, or for an
// archive or a UTF-16 file those of the text the reader made of it.
struct RecordSpan {
    int64_t offset = -1;  // -1: not read from a file
    uint32_t bytes = 0;
    int32_t line = 0;  // 1-based
    bool known() const { return offset >= 0; }
};

// The file the store was read from, as it was then: a page reading a record
// again tells a file changed since from the one loaded.
struct LoadedFile {
    std::string path;  // empty: read from a stream, which cannot be read again
    int64_t size = -1;
    int64_t modifiedNs = 0;
    bool archive = false;    // a GEDZIP, whose gedcom.ged is read again
    bool converted = false;  // UTF-16, whose spans are places in its UTF-8 form
};

inline constexpr int kMaxIndividuals = 40000;
inline constexpr int kMaxFamilies = 40000;
inline constexpr int kMaxSources = 4000;
inline constexpr int kMaxNotes = 4000;

// What most records lack, out of the record: a block made only when a
// record has one of them, so that a record of a line or two costs the
// handle alone.
struct IndividualExtras {
    RecordText occupation;
    RecordText deathPlace;
    RecordText note;
};
inline constinit const IndividualExtras kNoExtras{};

// The handle to a record's extras: eight bytes, nothing while the record has
// none. The load's blocks lie in the store's arena; a block written by hand,
// or a loaded one written to later, is the handle's own.
class ExtrasHandle {
public:
    ExtrasHandle() = default;
    ExtrasHandle(const ExtrasHandle& o) { copyFrom(o); }
    ExtrasHandle(ExtrasHandle&& o) noexcept : bits_(o.bits_) { o.bits_ = 0; }
    ExtrasHandle& operator=(const ExtrasHandle& o) {
        if (this != &o) {
            release();
            copyFrom(o);
        }
        return *this;
    }
    ExtrasHandle& operator=(ExtrasHandle&& o) noexcept {
        if (this != &o) {
            release();
            bits_ = o.bits_;
            o.bits_ = 0;
        }
        return *this;
    }
    ~ExtrasHandle() { release(); }

    const IndividualExtras& get() const { return bits_ ? *block() : kNoExtras; }
    // The block for writing, the handle's own.
    IndividualExtras& own() {
        if (!owned()) {
            auto* mine = new IndividualExtras(get());
            bits_ = reinterpret_cast<uintptr_t>(mine) | kOwned;
        }
        return *block();
    }
    // The load's write: a block in the arena, made on the first.
    IndividualExtras& in(RecordArena& arena) { return bits_ ? *block() : makeIn(arena); }

private:
    static constexpr uintptr_t kOwned = 1;

    IndividualExtras& makeIn(RecordArena& arena);
    bool owned() const { return bits_ & kOwned; }
    IndividualExtras* block() const { return reinterpret_cast<IndividualExtras*>(bits_ & ~kOwned); }
    void release() {
        if (owned()) delete block();
    }
    void copyFrom(const ExtrasHandle& o) {
        bits_ = o.bits_;
        if (o.owned()) bits_ = reinterpret_cast<uintptr_t>(new IndividualExtras(*o.block())) | kOwned;
    }

    // A block in the arena is never destroyed: its texts are the arena's too.
    uintptr_t bits_ = 0;
};

struct IndividualRecord {
    static constexpr int kMaxSpouseFamilies = 10;

    RecordNumber number = 0;
    RecordSpan span;
    RecordText name;
    RecordText sex;
    RecordText birthDate;
    RecordText birthPlace;
    RecordText deathDate;
    ExtrasHandle extras;
    // A DEAT line was read, with or without a date ("1 DEAT Y", a place
    // only): the person is dead whatever the date says.
    bool deathRecorded = false;
    int32_t spouseFamilyCount = 0;
    // The slots in use, within those held however the count was set.
    int32_t spouseFamiliesInUse() const { return std::clamp(spouseFamilyCount, 0, spouseFamilyIndexes.held()); }
    Slots<PointerNumber, kMaxSpouseFamilies, kNoPointer> spouseFamilyNumbers;
    Slots<int32_t, kMaxSpouseFamilies, 0> spouseFamilyIndexes;
    PointerNumber parentFamilyNumber = kNoPointer;
    int32_t parentFamilyIndex = 0;

    const RecordText& occupation() const { return extras.get().occupation; }
    const RecordText& deathPlace() const { return extras.get().deathPlace; }
    const RecordText& note() const { return extras.get().note; }
    // The rarely set fields for writing.
    IndividualExtras& more() { return extras.own(); }

    // True when the record names a parent family; a FAMC pointer to a family
    // numbered 0 counts, and one to a family found by a cross-reference
    // without digits; a missing one, or @VOID@, does not.
    bool hasParentFamily() const { return parentFamilyNumber >= 0 || parentFamilyIndex > 0; }
};

// A person's descendant counts once found: held beside the records
// (RecordStore::counts), in a table made when counts are first stored.
struct CachedCounts {
    bool countsCached = false;
    int32_t descendentCount = 0;
    int32_t spouseCount = 0;
    int32_t maxGeneration = 0;
};

struct FamilyRecord {
    static constexpr int kMaxChildren = 20;

    RecordNumber number = 0;
    RecordSpan span;
    PointerNumber husbandNumber = kNoPointer;
    PointerNumber wifeNumber = kNoPointer;
    int32_t husbandIndex = 0;
    int32_t wifeIndex = 0;
    int32_t childCount = 0;
    bool divorced = false;
    // The slots in use, within those held however the count was set.
    int32_t childrenInUse() const { return std::clamp(childCount, 0, childIndexes.held()); }
    Slots<PointerNumber, kMaxChildren, kNoPointer> childNumbers;
    Slots<int32_t, kMaxChildren, 0> childIndexes;
    RecordText marriageDate;
    RecordText marriagePlace;

    bool hasHusband() const { return husbandNumber >= 0 || husbandIndex > 0; }
    bool hasWife() const { return wifeNumber >= 0 || wifeIndex > 0; }
};

struct SourceRecord {
    RecordNumber number = 0;
    RecordSpan span;
    RecordText title;
    RecordText author;
    RecordText publication;
    RecordText note;
    // The cross-reference as written (@S1@), which a citation names exactly.
    RecordText xref;
};

struct NoteRecord {
    RecordNumber number = 0;
    RecordSpan span;
    RecordText text;
    // The cross-reference as written (@N1@), which a NOTE pointer of an
    // individual names exactly.
    RecordText xref;
};

// One name tally of the reports: a name and how often it occurs.
struct NameTallyEntry {
    std::string name;
    int32_t count = 0;
};
// It grows with the names it is given: a name is counted however many there are.
using NameTally = OneBasedList<NameTallyEntry>;

// Memory for the collections of a large file: allocateLarge (RecordMemory.h).
template <typename T>
struct LargeAllocator {
    using value_type = T;
    LargeAllocator() = default;
    template <typename U>
    LargeAllocator(const LargeAllocator<U>&) noexcept {}
    T* allocate(size_t n) { return static_cast<T*>(allocateLarge(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { releaseLarge(p, n * sizeof(T)); }
    template <typename U>
    bool operator==(const LargeAllocator<U>&) const noexcept {
        return true;
    }
};

// A collection whose capacity is the store's default limit (a file read whole
// goes beyond it). Positions 0 and everything above the
// number of records read are the empty record: reading any index is safe.
// Records are held in blocks that never move, so the collection grows only as
// far as the file goes, never holds two copies of itself while it grows, and
// a reference to a record stays good while the record lives.
template <typename Record, int Capacity>
class Collection {
public:
    static constexpr int kCapacity = Capacity;

    Collection() = default;
    Collection(const Collection& o) {
        for (int32_t i = 1; i <= o.filled(); ++i) append() = o[i];
    }
    Collection(Collection&& o) noexcept : blocks_(std::move(o.blocks_)), filled_(o.filled_) { o.filled_ = 0; }
    Collection& operator=(const Collection& o) {
        if (this != &o) *this = Collection(o);
        return *this;
    }
    Collection& operator=(Collection&& o) noexcept {
        if (this != &o) {
            clear();
            blocks_ = std::move(o.blocks_);
            filled_ = o.filled_;
            o.filled_ = 0;
        }
        return *this;
    }
    ~Collection() { clear(); }

    const Record& operator[](int32_t i) const {
        if (i <= 0 || i > filled_) return empty();
        return slot(i);
    }
    // Writable access for the few writers (the reader, the descendant-count
    // cache). An index outside the filled range returns a scratch record so a
    // stray write cannot corrupt a real one.
    Record& at(int32_t i) {
        if (i <= 0 || i > filled_) {
            scratch_ = Record{};
            return scratch_;
        }
        return slot(i);
    }
    // Appends a record at the next position; the caller keeps to the limit.
    Record& append() {
        const int32_t i = filled_ + 1;
        const size_t b = static_cast<size_t>(i) >> kBlockBits;
        if (b >= blocks_.size())
            blocks_.emplace_back(static_cast<Record*>(allocateLarge(sizeof(Record) << kBlockBits)));
        Record* r = new (&slot(i)) Record{};
        filled_ = i;
        return *r;
    }
    int32_t filled() const { return filled_; }
    void clear() {
        for (int32_t i = filled_; i >= 1; --i) slot(i).~Record();
        filled_ = 0;
        blocks_.clear();
    }
    // Records are not moved as they come, so there is nothing to reserve.
    void reserve(size_t) {}

private:
    // 4096 records a block: a block of the largest kind is a few hundred
    // kilobytes, so a small store stays small.
    static constexpr int kBlockBits = 12;
    struct Release {
        void operator()(Record* p) const { releaseLarge(p, sizeof(Record) << kBlockBits); }
    };
    Record& slot(int32_t i) const {
        const size_t k = static_cast<size_t>(i);
        return blocks_[k >> kBlockBits].get()[k & ((size_t{1} << kBlockBits) - 1)];
    }
    static const Record& empty() {
        static const Record e{};
        return e;
    }
    std::vector<std::unique_ptr<Record, Release>> blocks_;
    int32_t filled_ = 0;
    Record scratch_{};
};

class RecordStore {
public:
    // Where the load keeps the records' texts and slots; shared by copies of
    // the store, so a copied record's texts stay good while either lives.
    std::shared_ptr<RecordArena> arena = std::make_shared<RecordArena>();
    Collection<IndividualRecord, kMaxIndividuals> individuals;
    Collection<FamilyRecord, kMaxFamilies> families;
    Collection<SourceRecord, kMaxSources> sources;
    Collection<NoteRecord, kMaxNotes> notes;

    int32_t IndividualCount = 0;
    int32_t FamilyCount = 0;
    int32_t SourceCount = 0;
    int32_t NoteCount = 0;
    // Records of the kinds not kept (submitters, repositories, objects):
    // a file of only these is a GEDCOM file all the same.
    int32_t OtherRecordCount = 0;

    int32_t CurrentIndividual = 0;
    int32_t CurrentFamily = 0;
    int32_t CurrentSource = 0;
    int32_t CurrentNote = 0;

    std::string CurrentFilePath;
    LoadedFile loadedFile;
    std::string HeaderDate;
    std::string GedcomVersion;
    std::string CharacterSet;

    // Read the whole file, however large; cleared, every record kind and slot
    // list is held to the older limits. Set before a load; a load leaves it
    // as it was, unless the limit box's "Read the whole file" is chosen.
    bool wholeFile = true;

    bool individualLimitWarned = false;
    bool familyLimitWarned = false;
    bool sourceLimitWarned = false;
    bool noteLimitWarned = false;

    // Set once everybody's descendant counts are stored (storeEveryonesCounts),
    // and once that has been tried: a file it cannot be done for is not
    // gone through again.
    bool everyCountStored = false;
    bool everyCountTried = false;
    // How large files are worked through; a new file keeps it (resetStore).
    Tuning tuning;

    NameTally surnameTally;
    NameTally firstNameTally;
    NameTally secondNameTally;

    // The highest position a record of the kind may have, as a number typed
    // or given on a command line names it: the older limit, or read whole,
    // the file's last record where it goes beyond that.
    int32_t limitOf(int32_t byDefault, int32_t count = INT32_MAX - 1) const {
        return wholeFile ? std::max(byDefault, count) : byDefault;
    }
    int32_t individualLimit() const { return limitOf(kMaxIndividuals, IndividualCount); }
    int32_t familyLimit() const { return limitOf(kMaxFamilies, FamilyCount); }

    const IndividualRecord& ind(int32_t i) const { return individuals[i]; }
    // Individual i's stored counts; none stored before the table is made.
    const CachedCounts& counts(int32_t i) const {
        static constexpr CachedCounts kNone{};
        return i >= 1 && static_cast<size_t>(i) < counts_.size() ? counts_[static_cast<size_t>(i)] : kNone;
    }
    // For storing them: the table is made (or grown to the records read) on
    // the first call, so writers working in parts call prepareCounts first.
    // An index outside the records gives a scratch entry.
    CachedCounts& countsAt(int32_t i);
    void prepareCounts();
    const FamilyRecord& fam(int32_t i) const { return families[i]; }
    const SourceRecord& sou(int32_t i) const { return sources[i]; }
    const NoteRecord& note(int32_t i) const { return notes[i]; }

    // Empties the collections, the header values, the limit flags and the
    // name tallies. Counts and current values are left to the reader.
    void resetStore();

    int32_t lookupInd(RecordNumber number) const;
    int32_t lookupFam(RecordNumber number) const;
    // The first note whose cross-reference is exactly the text; 0 when none.
    int32_t lookupNoteXref(std::string_view xref) const;
    // The same for a source.
    int32_t lookupSourceXref(std::string_view xref) const;

    // Test and tool convenience: appends a record and raises its count.
    IndividualRecord& addIndividual(RecordNumber number);
    FamilyRecord& addFamily(RecordNumber number);
    SourceRecord& addSource(RecordNumber number);
    NoteRecord& addNote(RecordNumber number);
    // Fills every index list from the number lists. The reader resolves by
    // cross-reference instead; this serves stores built by hand.
    void resolvePointers();

private:
    // Index of the first record with each number, for numbers the bisection
    // misses in files that are not in ascending order. Built on first need,
    // rebuilt whenever the count it was built for changes.
    struct NumberIndex {
        std::unordered_map<RecordNumber, int32_t> first;
        int32_t builtFor = -1;
        bool valid = false;
    };
    template <typename Coll>
    static int32_t lookup(const Coll& coll, int32_t count, NumberIndex& index, RecordNumber number);
    // The lookup over numbers read by position (1 to count) through numberAt.
    template <typename NumberAt>
    static int32_t lookupBy(NumberAt numberAt, int32_t count, int32_t filled, NumberIndex& index, RecordNumber number);

    std::vector<CachedCounts> counts_;
    CachedCounts countsScratch_;
    mutable NumberIndex indIndex_;
    mutable NumberIndex famIndex_;
};

// The number formed by the decimal digits of a text, in order; 0 when none.
// More digits than 64 bits hold saturate at INT64_MAX.
RecordNumber digitsToNumber(std::string_view text);

}  // namespace tovel
