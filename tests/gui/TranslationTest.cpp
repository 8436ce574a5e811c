// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolBar>
#include <QXmlStreamReader>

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
    const char* kept[] = {"",        "HARROWGATE, Tobias", "Mörike (1)", "------Not a heading of ours-------",
                          "Gate: 4", "Harrowgate 12"};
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
        // A label numbered after its word, or with a blank after it.
        {"Note 12", "Notiz 12"},
        {"Note ", "Notiz "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(translatedLine(QString::fromUtf8(c.line)), QString::fromUtf8(c.shown)) << c.line;
    for (const char* line : kept) EXPECT_EQ(translatedLine(QString::fromUtf8(line)), QString::fromUtf8(line)) << line;
    EXPECT_EQ(translatedLines("No. families: 2\r\nGate: 4\r\n"), "Anzahl Familien: 2\r\nGate: 4\r\n");
}

// Every text of each translation is finished, keeps the markers its English
// has (%1, %2 ...: a lost one drops a name or a number from the message) and
// at most one & mark, as the English has.
TEST(Translations, EveryTextFinishedWithItsMarkers) {
    static const QRegularExpression marker(QStringLiteral("%[1-9]"));
    const auto markers = [](const QString& text) {
        QStringList found;
        for (QRegularExpressionMatchIterator it = marker.globalMatch(text); it.hasNext();)
            found << it.next().captured();
        found.sort();
        return found;
    };
    const auto marks = [](QString text) { return text.remove(QLatin1String("&&")).count('&'); };
    for (const char* lang : {"de", "fr"}) {
        QFile file(QStringLiteral(TOVEL_FIXTURES "/../../translations/tovel_%1.ts").arg(lang));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << lang;
        QXmlStreamReader xml(&file);
        int texts = 0;
        QString source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml.name() == QLatin1String("source")) source = xml.readElementText();
            if (xml.name() != QLatin1String("translation")) continue;
            ++texts;
            const bool unfinished = xml.attributes().value("type") == QLatin1String("unfinished");
            const QString translation = xml.readElementText();
            SCOPED_TRACE(std::string(lang) + ": " + source.toStdString());
            EXPECT_FALSE(unfinished);
            EXPECT_FALSE(translation.isEmpty());
            EXPECT_EQ(markers(translation), markers(source)) << translation.toStdString();
            EXPECT_EQ(marks(translation), marks(source)) << translation.toStdString();
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_GT(texts, 500) << lang;
    }
}

TEST(Translations, MessagesBuiltAroundWordsReadWhole) {
    const char* const templates[] = {"The picture could not be saved in %1: %2.", "Cannot open %1\n\n%2",
                                     "%1 holds no GEDCOM records: it is empty, or not a GEDCOM file."};
    const struct {
        const char* lang;
        const char* text;
        const char* shown;
    } cases[] = {
        // English reads as built.
        {"en", "Cannot open /tmp/a.ged\n\nno such file", "Cannot open /tmp/a.ged\n\nno such file"},
        {"de", "/tmp/a b.ged holds no GEDCOM records: it is empty, or not a GEDCOM file.",
         "/tmp/a b.ged enthält keine GEDCOM-Datensätze: Die Datei ist leer oder keine GEDCOM-Datei."},
        // A word that is one of the program's texts is translated too; the
        // path keeps a "%2" of its own.
        {"de", "The picture could not be saved in /tmp/%2.svg: the picture cannot be drawn.",
         "Das Bild konnte nicht in /tmp/%2.svg gespeichert werden: das Bild kann nicht gezeichnet werden."},
        {"fr", "Cannot open /tmp/x.ged\n\nline 2\nline 3", "Impossible d’ouvrir /tmp/x.ged\n\nline 2\nline 3"},
        // A whole text of the program, or a message no template fits.
        {"fr", "Options", "Options"},
        {"de", "Picture", "Bild"},
        {"de", "The picture could not be saved", "The picture could not be saved"},
    };
    for (const auto& c : cases) {
        loadTranslations(c.lang);
        EXPECT_EQ(translatedMessage(QString::fromUtf8(c.text), templates), QString::fromUtf8(c.shown)) << c.text;
    }
    loadTranslations("en");
}

}  // namespace
