/*
 * Passes only if a QApplication already exists, since the test creates none.
 */
#include <gtest/gtest.h>

#include <QApplication>

TEST(Gui, OffscreenApplicationRuns) { EXPECT_NE(QApplication::instance(), nullptr); }
