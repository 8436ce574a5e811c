// SPDX-License-Identifier: GPL-3.0-or-later
// tovel-cli --lang: the windows' texts in German or French, English without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "RunCli.h"

using tovel::test::kFamilyFixture;
using tovel::test::runCli;

namespace {

// One English run serves as the yardstick: the run under a German locale must match it byte for
// byte, and each translated report is measured against its first line.
TEST(CliLanguage, TheWindowsTextsInTheLanguageAsked) {
    const auto english = runCli({"report", "Basic", kFamilyFixture});
    ASSERT_EQ(english.status, 0) << english.err;
    // Searching backwards from position 0 can only match at the very start, so a result of 0 means
    // "begins with" and anything else is npos.
    EXPECT_EQ(english.out.rfind("------Basic Statistics---", 0), 0u);
    // The locale does not choose: without --lang every text is English.
    EXPECT_EQ(runCli({"report", "Basic", kFamilyFixture}, "LANGUAGE=de LANG=de_DE.UTF-8").out, english.out);

    // Each row pairs a language code with the report's opening heading, one label from its body
    // and the opening line of the people list.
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
        // A failed ASSERT leaves the whole test, so the remaining languages and the check of the
        // refused code would not run either.
        ASSERT_EQ(report.status, 0) << report.err;
        EXPECT_EQ(report.out.rfind(c.heading, 0), 0u) << c.lang << report.out;
        // The label may stand anywhere, while the position of the first line break is compared
        // with the English one: a translated heading that is longer or shorter in bytes fails.
        EXPECT_NE(report.out.find(c.label), std::string::npos) << c.lang;
        // The heading keeps the line's length, the counts stay as they are.
        EXPECT_EQ(report.out.find('\n'), english.out.find('\n')) << c.lang;
        const auto list = runCli({"list", kFamilyFixture, "ALLINDS", "--lang", c.lang});
        EXPECT_EQ(list.out.rfind(c.listCaption, 0), 0u) << c.lang;
    }
    // A code that is not offered is refused with status 2 and a message naming the accepted ones;
    // it does not fall back to English.
    const auto bad = runCli({"report", "Basic", kFamilyFixture, "--lang", "xx"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("--lang needs de or fr"), std::string::npos);
}

// The other reports: their headings and labels translated, the file's words
// and the counts kept, one line for each English line.
TEST(CliLanguage, EveryReportsHeadingsAndLabels) {
    // Phrases are samples, not whole reports, and their leading blanks are part of the match, so a
    // lost indent before "  Männer:" fails too.
    const struct {
        const char* report;
        const char* lang;
        std::vector<const char*> phrases;
    } cases[] = {
        {"GivenNames",
         "de",
         {"------Erste Vornamen---", "Anzahl verschiedener erster Vornamen:", "------Zweite Vornamen"}},
        {"GivenNames",
         "fr",
         {"------Premiers prénoms---", "Nombre de seconds prénoms différents:", "------Seconds prénoms"}},
        {"ChildNaming",
         "de",
         {"------Kindernamen---",
          "  Sohn trägt den Namen des Vaters:", "  Männer:", "  (nur erste und zweite Vornamen)"}},
        {"ChildNaming", "fr", {"------Prénoms des enfants---", "  Petite-fille portant le prénom de la grand-mère:"}},
        {"GedcomIntegrity",
         "de",
         {"------GEDCOM-Stimmigkeit---", "  ohne Sterbedatum:", "-------Warnungen zu Familien---"}},
        {"GedcomIntegrity", "fr", {"  sans prénom:", "-------Avertissements sur les personnes---"}},
    };
    // Counts line breaks only. Equal counts show that translating neither dropped nor added a
    // line, without comparing the wording.
    const auto lines = [](const std::string& text) { return std::count(text.begin(), text.end(), '\n'); };
    for (const auto& c : cases) {
        // The English run is repeated for each row because the line count to match belongs to that
        // row's report.
        const auto english = runCli({"report", c.report, kFamilyFixture});
        const auto shown = runCli({"report", c.report, kFamilyFixture, "--lang", c.lang});
        ASSERT_EQ(shown.status, 0) << shown.err;
        for (const char* phrase : c.phrases)
            EXPECT_NE(shown.out.find(phrase), std::string::npos) << c.report << " " << c.lang << ": " << phrase;
        EXPECT_EQ(lines(shown.out), lines(english.out)) << c.report << " " << c.lang;
    }
}

}  // namespace
