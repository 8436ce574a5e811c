/*
 * Checks how the main window reads a path and a record number from text, writes a number back, and
 * limits the error messages of a load. The cap keeps its count between calls, so begin() has to
 * come before each new run of messages.
 */
#include "shell/MainWindow.h"

#include <gtest/gtest.h>

using namespace tovel;

namespace {

TEST(commandLinePath, QuotesRemovedAndMadeAbsolute) {
    struct {
        const char* line;
        const char* path;
    } cases[] = {
        {"/d/family.ged", "/d/family.ged"},
        {"\"/d/my family.ged\"", "/d/my family.ged"},
        {"\"/d/x.ged", "/d/x.ged"},
        {"/d/x.ged\"", "/d/x.ged"},
        {"family.ged", "/start/family.ged"},
        {"\"sub/my family.ged\"", "/start/sub/my family.ged"},
        {"\"\"", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(commandLinePath(c.line, "/start"), c.path) << c.line;
    EXPECT_EQ(commandLinePath("x.ged", "/"), "/x.ged");
}

TEST(text1Number, NumbersOutsideTheIndividualsAreTheEmptyRecord) {
    struct {
        const char* text;
        int32_t n;
    } cases[] = {
        {"12", 12},      {" 7", 7},       {"7 (Ann)", 7}, {"2.5", 2},          {"3.5", 4},
        {"abc", 0},      {"", 0},         {"-3", 0},      {"40000", 40000},    {"40001", 0},
        {"2147483648", 0}, {"1e300", 0},
    };
    // The leading number counts and text after it is ignored. Halves go to the even neighbour, so
    // 2.5 gives 2 and 3.5 gives 4; negatives and anything above 40000 give 0.
    for (const auto& c : cases) EXPECT_EQ(text1Number(c.text), c.n) << c.text;
}

TEST(numberBoxText, LeadingBlankUnlessNegative) {
    EXPECT_EQ(numberBoxText(1), " 1");
    EXPECT_EQ(numberBoxText(0), " 0");
    EXPECT_EQ(numberBoxText(-4), "-4");
}

TEST(LoadMessageCap, ShowsTenFailuresThenCounts) {
    LoadMessageCap cap;
    cap.begin();
    int shown = 0;
    for (int i = 0; i < 25; ++i) shown += cap.admit("Error no:  5 Invalid procedure call or argument");
    // This message passes although ten failures were already shown, and it leaves the count alone:
    // 25 - 10 = 15.
    EXPECT_TRUE(cap.admit("Maximum no. of individuals (40000) has been exceeded. Truncating..."));
    EXPECT_EQ(shown, 10);
    EXPECT_EQ(cap.summary(), "15 more errors were not shown.");

    cap.begin();
    // Exactly ten failures fit, so nothing is left to summarise.
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(cap.admit("Error no:  53 File not found"));
    EXPECT_EQ(cap.summary(), "");
}

}  // namespace
