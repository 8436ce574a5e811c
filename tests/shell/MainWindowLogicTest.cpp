#include "shell/MainWindowLogic.h"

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

TEST(numberBoxText, LeadingBlankUnlessNegative) {
    EXPECT_EQ(numberBoxText(1), " 1");
    EXPECT_EQ(numberBoxText(0), " 0");
    EXPECT_EQ(numberBoxText(-4), "-4");
}

TEST(LoadMessageCap, ShowsTenFailuresThenCounts) {
    LoadMessageCap cap;
    cap.begin();
    int shown = 0;
    for (int i = 0; i < 25; ++i) shown += cap.admit(LoadMessageKind::Failure);
    EXPECT_TRUE(cap.admit(LoadMessageKind::Limit));
    EXPECT_EQ(shown, 10);
    EXPECT_EQ(cap.summary(), "15 more errors were not shown.");

    cap.begin();
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(cap.admit(LoadMessageKind::Failure));
    EXPECT_EQ(cap.summary(), "");
}

}  // namespace
