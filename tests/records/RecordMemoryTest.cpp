// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/RecordMemory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "TempGedcom.h"
#include "records/GedcomReader.h"

using namespace tovel;
using tovel::test::loadInto;
using tovel::test::loadText;
using tovel::test::TempGedcom;

namespace {

TEST(RecordText, HoldsEveryLengthBySettingAndInTheArena) {
    RecordArena arena;
    for (const std::string& text :
         std::vector<std::string>{"", "M", "1850", "1234567", "12345678", "12 MAR 1850", std::string(300, 'x')}) {
        RecordText own, kept;
        own = text;
        kept.store(arena, text);
        EXPECT_EQ(own, text);
        EXPECT_EQ(kept.view(), text);
        EXPECT_EQ(own.empty(), text.empty());
        EXPECT_EQ(kept.size(), text.size());
        // A copy of an owned text is its own: the original may go.
        RecordText copy;
        {
            RecordText original(text);
            copy = original;
        }
        EXPECT_EQ(copy, text);
    }
}

// Appending and cutting as the continuation lines do, against a std::string
// doing the same: across the short form's end, in place at the arena's end,
// and moved when another text was stored between two lines.
TEST(RecordText, AppendsAndShortensAsAString) {
    RecordArena arena;
    RecordText text, other;
    std::string expected;
    for (int i = 0; i < 3000; ++i) {
        const std::string piece = i % 7 == 0 ? "ab " : "line " + std::to_string(i) + "  ";
        text.append(arena, piece);
        expected += piece;
        if (i % 5 == 0) {
            const size_t keep = expected.find_last_not_of(' ') + 1;
            text.shorten(keep);
            expected.resize(keep);
        }
        if (i % 97 == 0) other.store(arena, "between two lines of the text");
        ASSERT_EQ(text.view(), expected) << i;
    }
    text.shorten(3);
    EXPECT_EQ(text, expected.substr(0, 3));
    EXPECT_EQ(other, "between two lines of the text");
}

TEST(Slots, ReadUnwrittenAsFillAndKeepTheOldRoom) {
    RecordArena arena;
    Slots<int32_t, 10, -1> slots;
    EXPECT_EQ(slots[1], -1);
    EXPECT_EQ(slots.held(), 10);
    slots.put(arena, 3, 30);
    slots.put(arena, 14, 140);
    EXPECT_EQ(slots[3], 30);
    EXPECT_EQ(slots[2], -1);
    EXPECT_EQ(slots[14], 140);
    EXPECT_EQ(slots.held(), 14);
    // Written by hand after the load: the record takes a block of its own,
    // the copy before it keeps the arena's.
    Slots<int32_t, 10, -1> before = slots;
    slots[3] = 31;
    slots[20] = 200;
    EXPECT_EQ(slots[3], 31);
    EXPECT_EQ(slots[14], 140);
    EXPECT_EQ(slots[20], 200);
    EXPECT_EQ(before[3], 30);
    EXPECT_EQ(before.held(), 14);
    Slots<int32_t, 10, -1> copy = slots;
    slots[3] = 32;
    EXPECT_EQ(copy[3], 31);
    // Slot 0 is a spare that nothing reads.
    slots[0] = 5;
    EXPECT_EQ(slots[0], -1);
}

TEST(Collection, RecordsStayWhereTheyAreAsItGrows) {
    RecordStore store;
    IndividualRecord& first = store.addIndividual(1);
    first.name = "First /Person/";
    for (int i = 2; i <= 10000; ++i) store.addIndividual(i);
    EXPECT_EQ(&first, &store.ind(1));
    EXPECT_EQ(store.ind(1).name, "First /Person/");
    EXPECT_EQ(store.ind(10000).number, 10000);
    EXPECT_TRUE(store.ind(10001).name.empty());
    RecordStore copy = store;
    EXPECT_EQ(copy.ind(1).name, "First /Person/");
    EXPECT_EQ(copy.individuals.filled(), 10000);
}

// Slot lines of a record with texts stored between them, and records whose
// slots lie apart in the arena: every slot and text as the file gives it.
TEST(RecordMemory, LoadKeepsSlotsAndTextsStoredBetweenThem) {
    std::vector<std::string> lines = {"0 HEAD", "0 @I1@ INDI", "1 NAME Ann /Lee/"};
    for (int k = 1; k <= 30; ++k) {
        lines.push_back("1 FAMS @F" + std::to_string(k) + "@");
        lines.push_back("1 NOTE note " + std::to_string(k));
        lines.push_back("2 CONT second line of note " + std::to_string(k));
    }
    for (int k = 1; k <= 30; ++k) {
        lines.push_back("0 @F" + std::to_string(k) + "@ FAM");
        lines.push_back("1 HUSB @I1@");
        lines.push_back("1 CHIL @I1@");
        lines.push_back("2 DATE a date long enough for the arena");
        lines.push_back("1 CHIL @I1@");
    }
    RecordStore store;
    loadText(store, TempGedcom::lines(lines));
    const IndividualRecord& ann = store.ind(1);
    ASSERT_EQ(ann.spouseFamilyCount, 30);
    for (int k = 1; k <= 30; ++k) {
        EXPECT_EQ(ann.spouseFamilyNumbers[static_cast<size_t>(k)], k);
        EXPECT_EQ(ann.spouseFamilyIndexes[static_cast<size_t>(k)], k);
        EXPECT_EQ(store.fam(k).childIndexes[2], 1);
    }
    EXPECT_EQ(ann.note(), "note 30\r\nsecond line of note 30");
    EXPECT_EQ(ann.name, "Ann /Lee/");
}

// The rarely set fields: none for a record without them, the load's in the
// arena, and a copy written to apart from the record it was copied from,
// whether the block was the arena's or a record's own.
TEST(RecordMemory, ExtrasAreMadeOnlyWhereARecordHasThem) {
    RecordStore store;
    loadText(store, TempGedcom::lines({"0 HEAD", "0 @I1@ INDI", "1 NAME Ann /Lee/", "1 DEAT", "2 DATE 1900",
                                       "0 @I2@ INDI", "1 DEAT", "2 PLAC a place long enough for the arena",
                                       "1 OCCU a weaver of some renown", "0 TRLR"}));
    const IndividualRecord& ann = store.ind(1);
    const IndividualRecord& bea = store.ind(2);
    EXPECT_EQ(&ann.extras.get(), &kNoExtras);
    EXPECT_NE(&bea.extras.get(), &kNoExtras);
    EXPECT_EQ(bea.deathPlace(), "a place long enough for the arena");
    EXPECT_EQ(bea.occupation(), "a weaver of some renown");
    EXPECT_EQ(reinterpret_cast<uintptr_t>(&bea.extras.get()) % alignof(IndividualExtras), 0u);
    RecordArena arena;
    for (size_t before : {4, 8, 12}) {
        arena.allocate(before);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(arena.allocate8(24)) % 8, 0u) << before;
    }

    IndividualRecord copy = bea;
    copy.more().note = "a note of the copy's own, long";
    EXPECT_TRUE(bea.note().empty());
    EXPECT_EQ(copy.occupation(), bea.occupation());
    IndividualRecord second = copy;
    second.more().occupation = "another";
    EXPECT_EQ(copy.occupation(), "a weaver of some renown");
    EXPECT_EQ(second.note(), "a note of the copy's own, long");
    IndividualRecord moved = std::move(second);
    EXPECT_EQ(moved.occupation(), "another");
    copy = moved;
    EXPECT_EQ(copy.occupation(), "another");
}

// A sparse file far larger than the memory: the load reserves nothing from
// its length and stops at its first endless line with what it read.
TEST(RecordMemory, HugeSparseFileIsReadAsFarAsItGoes) {
    TempGedcom file("0 HEAD\n0 @I1@ INDI\n1 NAME Ann\n");
    ASSERT_EQ(::truncate(file.path().c_str(), int64_t{20} << 30), 0);
    RecordStore store;
    const auto l = loadInto(store, file.path());
    EXPECT_EQ(store.IndividualCount, 1);
    EXPECT_EQ(store.ind(1).name, "Ann");
    EXPECT_EQ(l.ends, 1);
    std::filesystem::resize_file(file.path(), 0);
}

}  // namespace
