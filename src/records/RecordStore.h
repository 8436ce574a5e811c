#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace tovel {

// A pointer that was never read, or whose number text did not start with a
// digit. No record can carry this number (the reader refuses it as a record
// number), so a missing WIFE or FAMC can never resolve to a record numbered 0.
inline constexpr int32_t kNoPointer = INT32_MIN;

inline constexpr int kMaxIndividuals = 40000;
inline constexpr int kMaxFamilies = 40000;
inline constexpr int kMaxSources = 4000;
inline constexpr int kMaxNotes = 4000;

struct IndividualRecord {
    static constexpr int kMaxSpouseFamilies = 10;

    int32_t number = 0;
    std::string name;
    std::string sex;
    std::string occupation;
    std::string birthDate;
    std::string birthPlace;
    std::string deathDate;
    std::string deathPlace;
    int32_t spouseFamilyCount = 0;
    // The slots in use, within the table however the count was set.
    int32_t spouseFamiliesInUse() const { return std::clamp(spouseFamilyCount, 0, kMaxSpouseFamilies); }
    // Slot 0 unused so that slot k holds the k-th family.
    std::array<int32_t, kMaxSpouseFamilies + 1> spouseFamilyNumbers = filledNoPointer();
    std::array<int32_t, kMaxSpouseFamilies + 1> spouseFamilyIndexes{};
    int32_t parentFamilyNumber = kNoPointer;
    int32_t parentFamilyIndex = 0;
    std::string note;
    bool countsCached = false;
    int32_t descendentCount = 0;
    int32_t spouseCount = 0;
    int32_t maxGeneration = 0;

    // True when the record names a parent family; a FAMC pointer to a family
    // numbered 0 counts, a missing one does not.
    bool hasParentFamily() const { return parentFamilyNumber >= 0; }

    static std::array<int32_t, kMaxSpouseFamilies + 1> filledNoPointer() {
        std::array<int32_t, kMaxSpouseFamilies + 1> a{};
        a.fill(kNoPointer);
        return a;
    }
};

struct FamilyRecord {
    static constexpr int kMaxChildren = 20;

    int32_t number = 0;
    int32_t husbandNumber = kNoPointer;
    int32_t wifeNumber = kNoPointer;
    int32_t husbandIndex = 0;
    int32_t wifeIndex = 0;
    int32_t childCount = 0;
    // The slots in use, within the table however the count was set.
    int32_t childrenInUse() const { return std::clamp(childCount, 0, kMaxChildren); }
    std::array<int32_t, kMaxChildren + 1> childNumbers = filledNoPointer();
    std::array<int32_t, kMaxChildren + 1> childIndexes{};
    std::string marriageDate;
    std::string marriagePlace;
    bool divorced = false;

    bool hasHusband() const { return husbandNumber >= 0; }
    bool hasWife() const { return wifeNumber >= 0; }

    static std::array<int32_t, kMaxChildren + 1> filledNoPointer() {
        std::array<int32_t, kMaxChildren + 1> a{};
        a.fill(kNoPointer);
        return a;
    }
};

struct SourceRecord {
    int32_t number = 0;
    std::string title;
    std::string author;
    std::string publication;
    std::string note;
};

struct NoteRecord {
    int32_t number = 0;
    std::string text;
};

// One name tally of the reports: a name and how often it occurs.
struct NameTallyEntry {
    std::string name;
    int32_t count = 0;
};
struct NameTally {
    static constexpr int kCapacity = 15000;
    std::vector<NameTallyEntry> entries;  // entries[0] unused, like every table
    int32_t count = 0;
    void clear() {
        entries.clear();
        count = 0;
    }
};

// A collection of fixed capacity. Positions 0 and everything above the
// number of records read are the empty record: reading any index is safe.
// Storage grows only as far as the file goes, so an empty store costs nothing.
template <typename Record, int Capacity>
class Collection {
public:
    static constexpr int kCapacity = Capacity;

    const Record& operator[](int32_t i) const {
        if (i <= 0 || i >= static_cast<int32_t>(items_.size())) return empty();
        return items_[static_cast<size_t>(i)];
    }
    // Writable access for the few writers (the reader, the descendant-count
    // cache). An index outside the filled range returns a scratch record so a
    // stray write cannot corrupt a real one.
    Record& at(int32_t i) {
        if (i <= 0 || i >= static_cast<int32_t>(items_.size())) {
            scratch_ = Record{};
            return scratch_;
        }
        return items_[static_cast<size_t>(i)];
    }
    // Appends a record at the next position; the caller keeps to the capacity.
    Record& append() {
        if (items_.empty()) items_.emplace_back();
        items_.emplace_back();
        return items_.back();
    }
    int32_t filled() const { return items_.empty() ? 0 : static_cast<int32_t>(items_.size() - 1); }
    void clear() { items_.clear(); }
    void reserve(size_t n) { items_.reserve(n); }

private:
    static const Record& empty() {
        static const Record e{};
        return e;
    }
    std::vector<Record> items_;
    Record scratch_{};
};

class RecordStore {
public:
    Collection<IndividualRecord, kMaxIndividuals> individuals;
    Collection<FamilyRecord, kMaxFamilies> families;
    Collection<SourceRecord, kMaxSources> sources;
    Collection<NoteRecord, kMaxNotes> notes;

    int32_t IndividualCount = 0;
    int32_t FamilyCount = 0;
    int32_t SourceCount = 0;
    int32_t NoteCount = 0;

    int32_t CurrentIndividual = 0;
    int32_t CurrentFamily = 0;
    int32_t CurrentSource = 0;
    int32_t CurrentNote = 0;

    std::string CurrentFilePath;
    std::string HeaderDate;
    std::string GedcomVersion;
    std::string CharacterSet;

    bool individualLimitWarned = false;
    bool familyLimitWarned = false;
    bool sourceLimitWarned = false;
    bool noteLimitWarned = false;

    NameTally surnameTally;
    NameTally firstNameTally;
    NameTally secondNameTally;

    const IndividualRecord& ind(int32_t i) const { return individuals[i]; }
    const FamilyRecord& fam(int32_t i) const { return families[i]; }
    const SourceRecord& sou(int32_t i) const { return sources[i]; }
    const NoteRecord& note(int32_t i) const { return notes[i]; }

    // Empties the collections, the header values, the limit flags and the
    // name tallies. Counts and current values are left to the reader.
    void resetStore();

    int32_t lookupInd(int32_t number) const;
    int32_t lookupFam(int32_t number) const;

    // Test and tool convenience: appends a record and raises its count.
    IndividualRecord& addIndividual(int32_t number);
    FamilyRecord& addFamily(int32_t number);
    SourceRecord& addSource(int32_t number);
    NoteRecord& addNote(int32_t number);
    // Fills every index list from the number lists, as a load ends.
    void resolvePointers();

private:
    // Index of the first record with each number, for numbers the bisection
    // misses in files that are not in ascending order. Built on first need,
    // rebuilt whenever the count it was built for changes.
    struct NumberIndex {
        std::unordered_map<int32_t, int32_t> first;
        int32_t builtFor = -1;
        bool valid = false;
    };
    template <typename Coll>
    static int32_t lookup(const Coll& coll, int32_t count, NumberIndex& index, int32_t number);
    // The lookup over numbers read by position (1 to count) through numberAt.
    template <typename NumberAt>
    static int32_t lookupBy(NumberAt numberAt, int32_t count, int32_t filled, NumberIndex& index, int32_t number);

    mutable NumberIndex indIndex_;
    mutable NumberIndex famIndex_;
};

// The number formed by the decimal digits of a text, in order; 0 when none.
// More digits than 32 bits hold saturate at INT32_MAX.
int32_t digitsToNumber(const std::string& text);

}  // namespace tovel
