// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/modRegistry.h"

#include <gtest/gtest.h>

#include "session/MemorySettings.h"

using namespace tovel;

namespace {

// Checks reading and writing single settings by hive name, key, value name and a one-letter kind:
// S for text, B for boolean, D for number. Calls return a status, and a read hands its result back
// through the last argument. Each test that needs a store builds its own; some look into it
// directly to pin the stored form, which writing and reading back alone would not show.
const std::string kKey = "Software\\Pellandor\\Tovel\\General";

TEST(modRegistry, HiveNamesInAnyCase) {
    for (const char* name : {"HKCU", "hkcu", "HKLM", "HKU", "hkcr", "HKCC", "HKDD"})
        EXPECT_TRUE(hiveFromName(name)) << name;
    // The whole short name must match: the long form, a name cut short and one with a letter too
    // many are refused.
    for (const char* name : {"", "HKEY_CURRENT_USER", "HKC", "HKCUX"}) EXPECT_FALSE(hiveFromName(name)) << name;
}

TEST(modRegistry, ValuesComeBackInTheirKind) {
    MemorySettings store;
    SettingValue v;
    EXPECT_EQ(writeSetting(store, "HKCU", kKey, "AutoLoadFile", "S", std::string("/d/é.ged")), 0);
    EXPECT_EQ(readSetting(store, "HKCU", kKey, "AutoLoadFile", "s", std::string(), v), 0);
    EXPECT_EQ(std::get<std::string>(v), "/d/é.ged");

    EXPECT_EQ(writeSetting(store, "hkcu", kKey, "Flag", "b", true), 0);
    EXPECT_EQ(store.value(Hive::CurrentUser, kKey, "Flag"), (StoredValue{true, "\xff\xff"}));
    EXPECT_EQ(readSetting(store, "HKCU", kKey, "Flag", "B", false, v), 0);
    EXPECT_TRUE(std::get<bool>(v));
    EXPECT_EQ(writeSetting(store, "HKCU", kKey, "Flag", "B", false), 0);
    // The zero bytes are built with a length, since a "\0\0" literal would end at its first zero
    // and compare as empty text.
    EXPECT_EQ(store.value(Hive::CurrentUser, kKey, "Flag"), (StoredValue{true, std::string(2, '\0')}));

    for (int32_t n : {-32768, -1, 0, 6, 32767}) {
        EXPECT_EQ(writeSetting(store, "HKCU", kKey, "N", "D", n), 0);
        // The default 2 is not among the numbers written, so a read that fell back to it would
        // show.
        EXPECT_EQ(readSetting(store, "HKCU", kKey, "N", "D", int32_t{2}, v), 0);
        EXPECT_EQ(std::get<int32_t>(v), n);
    }
}

TEST(modRegistry, NumbersOutside16BitsAreNotStored) {
    MemorySettings store;
    ASSERT_EQ(writeSetting(store, "HKCU", kKey, "N", "D", int32_t{5}), kSettingDone);
    for (int32_t n : {32768, -32769, 40000}) EXPECT_EQ(writeSetting(store, "HKCU", kKey, "N", "D", n), 6) << n;
    SettingValue v;
    // Getting 5 shows that the refused writes left the old value in place; had they removed it,
    // the default 2 would come back.
    readSetting(store, "HKCU", kKey, "N", "D", int32_t{2}, v);
    EXPECT_EQ(std::get<int32_t>(v), 5);
}

struct FailingRead {
    const char* name;
    const char* hive;
    const char* key;
    const char* value;
    const char* kind;
    int status;
};

TEST(modRegistry, FailedReadsGiveTheDefault) {
    MemorySettings store;
    store.setValue(Hive::CurrentUser, kKey, "Text", StoredValue{false, "abc"});
    store.setValue(Hive::CurrentUser, kKey, "Number", StoredValue{false, "12"});
    store.setValue(Hive::CurrentUser, kKey, "Big", StoredValue{false, "99999999999"});
    store.setValue(Hive::CurrentUser, kKey, "Bytes", StoredValue{true, "\xff\xff"});
    store.setValue(Hive::CurrentUser, kKey, "Short", StoredValue{true, "\xff"});
    const FailingRead cases[] = {
        {"unknown hive", "HKXX", kKey.c_str(), "Text", "S", 99},
        {"missing key", "HKCU", "Software\\Other", "Text", "S", 2},
        {"key in another hive", "HKLM", kKey.c_str(), "Text", "S", 2},
        {"missing value", "HKCU", kKey.c_str(), "Nothing", "S", 2},
        {"text read as number", "HKCU", kKey.c_str(), "Text", "D", 13},
        {"number beyond 32 bits", "HKCU", kKey.c_str(), "Big", "D", 13},
        {"text read as boolean", "HKCU", kKey.c_str(), "Number", "B", 13},
        {"bytes read as text", "HKCU", kKey.c_str(), "Bytes", "S", 13},
        {"one byte read as boolean", "HKCU", kKey.c_str(), "Short", "B", 13},
        {"unknown kind reads nothing", "HKCU", kKey.c_str(), "Text", "X", 0},
    };
    for (const auto& c : cases) {
        // Starting from "stale" proves that a failed read still sets the result. The default comes
        // back as the text it was passed as, even for kinds D and B, and an unknown kind gives it
        // too, though with status 0.
        SettingValue v = std::string("stale");
        EXPECT_EQ(readSetting(store, c.hive, c.key, c.value, c.kind, std::string("default"), v), c.status) << c.name;
        EXPECT_EQ(std::get<std::string>(v), "default") << c.name;
    }
}

TEST(modRegistry, WritesWithUnknownHiveOrKindStoreNothing) {
    MemorySettings store;
    EXPECT_EQ(writeSetting(store, "HKXX", kKey, "A", "S", std::string("x")), 99);
    // Status 0 does not prove that a value was stored: an unknown kind is passed over without an
    // error.
    EXPECT_EQ(writeSetting(store, "HKCU", kKey, "A", "Q", std::string("x")), 0);
    EXPECT_EQ(store.valueCount(Hive::CurrentUser, kKey), 0u);
}

}  // namespace
