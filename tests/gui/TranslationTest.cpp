// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>

#include "MainWindowFixture.h"
#include "RecordingSink.h"
#include "platform/Translate.h"

using namespace tovel;

namespace {

class TranslationTest : public tovel::test::MainWindowFixture<tovel::test::RecordingSink> {
protected:
    void TearDown() override {
        MainWindowFixture::TearDown();
        loadTranslations("en");
    }
    QString menuTitle(const char* name) { return window_->findChild<QMenu*>(name)->title(); }
};

TEST_F(TranslationTest, TheMainWindowInEachLanguage) {
    struct Case {
        const char* setting;
        const char* loaded;
        const char* file;
        const char* openTip;
        const char* familyTree;
        const char* qtCancel;  // Qt's own dialogs
    } cases[] = {
        {"en", "en", "&File", "Open a gedcom file", "Family Tree", "Cancel"},
        {"de", "de", "&Datei", "Eine GEDCOM-Datei öffnen", "Stammbaum", "Abbrechen"},
        {"fr", "fr", "&Fichier", "Ouvrir un fichier GEDCOM", "Arbre généalogique", "Annuler"},
        // A language the program lacks falls back to English.
        {"xx", "en", "&File", "Open a gedcom file", "Family Tree", "Cancel"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(loadTranslations(c.setting), c.loaded) << c.setting;
        start("");
        EXPECT_EQ(menuTitle("mnuFile"), QString::fromUtf8(c.file)) << c.setting;
        auto* open = window_->findChild<QAction*>("Open");
        EXPECT_EQ(open->toolTip(), QString::fromUtf8(c.openTip)) << c.setting;
        EXPECT_EQ(window_->findChild<QLabel*>("Label1")->text(), QString::fromUtf8(c.familyTree)) << c.setting;
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(c.qtCancel)) << c.setting;
        // The object names, which the tests and the tools go by, stay English.
        EXPECT_EQ(open->objectName(), "Open");
    }
}

TEST_F(TranslationTest, ReportLinesTranslatedAroundTheFilesWords) {
    const char* kept[] = {"", "HARROWGATE, Tobias", "Mörike (1)", "------Not a heading of ours-------", "Gate: 4"};
    loadTranslations("de");
    const struct {
        const char* line;
        const char* shown;
    } cases[] = {
        {"Options", "Einstellungen"},
        {"------Names------------------------------------------------------",
         "------Namen------------------------------------------------------"},
        // A longer translation: the dashes after it shrink, at least three.
        {"------Basic Statistics------", "------Grundstatistik--------"},
        {"No. individuals: 114", "Anzahl Personen: 114"},
        {"  males: 58 (50.9%)", "  Männer: 58 (50.9%)"},
        // A record page's indented label.
        {"  Given name", "  Vorname"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(translatedLine(QString::fromUtf8(c.line)), QString::fromUtf8(c.shown)) << c.line;
    for (const char* line : kept) EXPECT_EQ(translatedLine(QString::fromUtf8(line)), QString::fromUtf8(line)) << line;
    EXPECT_EQ(translatedLines("No. families: 2\r\nGate: 4\r\n"), "Anzahl Familien: 2\r\nGate: 4\r\n");
}

}  // namespace
