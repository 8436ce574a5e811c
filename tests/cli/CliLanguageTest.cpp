// SPDX-License-Identifier: GPL-3.0-or-later
// tovel-cli --lang: the windows' texts in German or French, English without it.
#include <gtest/gtest.h>

#include "RunCli.h"

using tovel::test::kFamilyFixture;
using tovel::test::runCli;

namespace {

TEST(CliLanguage, TheWindowsTextsInTheLanguageAsked) {
    const auto english = runCli({"report", "Basic", kFamilyFixture});
    ASSERT_EQ(english.status, 0) << english.err;
    EXPECT_EQ(english.out.rfind("------Basic Statistics---", 0), 0u);
    // The locale does not choose: without --lang every text is English.
    EXPECT_EQ(runCli({"report", "Basic", kFamilyFixture}, "LANGUAGE=de LANG=de_DE.UTF-8").out, english.out);

    struct {
        const char* lang;
        const char* heading;
        const char* label;
        const char* listCaption;
    } cases[] = {
        {"de", "------Grundstatistik---", "Anzahl Personen:", "Alle Personen\n"},
        {"fr", "------Statistiques de base---", "Nombre de personnes:", "Toutes les personnes\n"},
    };
    for (const auto& c : cases) {
        const auto report = runCli({"report", "Basic", kFamilyFixture, "--lang", c.lang});
        ASSERT_EQ(report.status, 0) << report.err;
        EXPECT_EQ(report.out.rfind(c.heading, 0), 0u) << c.lang << report.out;
        EXPECT_NE(report.out.find(c.label), std::string::npos) << c.lang;
        // The heading keeps the line's length, the counts stay as they are.
        EXPECT_EQ(report.out.find('\n'), english.out.find('\n')) << c.lang;
        const auto list = runCli({"list", kFamilyFixture, "ALLINDS", "--lang", c.lang});
        EXPECT_EQ(list.out.rfind(c.listCaption, 0), 0u) << c.lang;
    }
    const auto bad = runCli({"report", "Basic", kFamilyFixture, "--lang", "xx"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("--lang needs de or fr"), std::string::npos);
}

}  // namespace
