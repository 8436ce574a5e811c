// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/MessageBoxSink.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "platform/PictureExport.h"
#include "platform/Translate.h"

using namespace tovel;

namespace {

struct SeenBox {
    QString title, text;
    QStringList buttons;
};

// Answers the next modal box with the button whose text is given, noting what it showed.
void answerNextBox(SeenBox& seen, const QString& press) {
    QTimer::singleShot(0, [&seen, press] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.title = box->windowTitle();
        seen.text = box->text();
        for (QAbstractButton* b : box->buttons()) {
            seen.buttons << b->text().remove('&');
            if (b->text().remove('&') == press) b->click();
        }
    });
}

TEST(MessageBoxSink, BoxesAreTitledTovel) {
    MessageBoxSink sink;
    SeenBox seen;
    answerNextBox(seen, "OK");
    sink.message("Version: 5.5\r\nDate: Unknown\r\n");
    EXPECT_EQ(seen.title, "Tovel");
    EXPECT_EQ(seen.text, "Version: 5.5\nDate: Unknown\n");
    EXPECT_EQ(seen.buttons, QStringList{"OK"});

    // A file in a single-byte code page: the box shows the letters, as the grid does.
    answerNextBox(seen, "OK");
    sink.message("M\xfcller, York");
    EXPECT_EQ(seen.text, QString::fromUtf8("M\xc3\xbcller, York"));

    // A box with a title of its own; the next plain box is titled Tovel again.
    SeenBox titled;
    answerNextBox(titled, "OK");
    sink.titledMessage("About", "Tovel.exe \r\nVersion 1.0");
    EXPECT_EQ(titled.title, "About");
    EXPECT_EQ(titled.text, "Tovel.exe \nVersion 1.0");
    EXPECT_EQ(titled.buttons, QStringList{"OK"});
    answerNextBox(titled, "OK");
    sink.message("Cannot find autoload file!");
    EXPECT_EQ(titled.title, "Tovel");

    SeenBox asked;
    answerNextBox(asked, "No");
    EXPECT_FALSE(sink.question("This may take some time. Do you wish to continue?"));
    EXPECT_EQ(asked.title, "Tovel");
    EXPECT_EQ(asked.buttons.size(), 2);
    answerNextBox(asked, "Yes");
    EXPECT_TRUE(sink.question("Again?"));
}

// Under German the messages built around a path or a count read whole in
// German, the path as it is; the limit box and a question too.
TEST(MessageBoxSink, MessagesAroundAPathOrACountInTheLanguage) {
    loadTranslations("de");
    MessageBoxSink sink;
    SeenBox seen;
    answerNextBox(seen, "OK");
    sink.message("/tmp/Neu 1.ged holds no GEDCOM records: it is empty, or not a GEDCOM file.");
    EXPECT_EQ(seen.text,
              QString::fromUtf8("/tmp/Neu 1.ged enthält keine GEDCOM-Datensätze: Die Datei ist leer oder keine "
                                "GEDCOM-Datei."));
    answerNextBox(seen, "OK");
    sink.message(pictureNotSaved("/tmp/a.svg", "the picture cannot be drawn"));
    EXPECT_EQ(seen.text, QString::fromUtf8("Das Bild konnte nicht in /tmp/a.svg gespeichert werden: das Bild kann "
                                           "nicht gezeichnet werden."));
    answerNextBox(seen, "OK");
    sink.limitMessage("Maximum no. of families (2000) has been exceeded. Truncating...");
    EXPECT_EQ(seen.text,
              QString::fromUtf8("Die Höchstzahl an Familien (2000) ist überschritten. Der Rest wird abgeschnitten …"));
    answerNextBox(seen, "Nein");
    sink.question("/tmp/x.ged is not there any more.\n\nRemove it from the list of recent files?");
    EXPECT_EQ(seen.text, QString::fromUtf8("/tmp/x.ged ist nicht mehr vorhanden.\n\nAus der Liste der zuletzt "
                                           "geöffneten Dateien entfernen?"));
    loadTranslations("en");
}

// The details of a load's many failures read line by line in the language,
// the count of the ones not listed too.
TEST(MessageBoxSink, DetailsReadLineByLineInTheLanguage) {
    loadTranslations("de");
    MessageBoxSink sink;
    QString details;
    QTimer::singleShot(0, [&details] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        details = box->detailedText();
        box->accept();
    });
    sink.detailedMessage("3 more errors followed.",
                         "The character set X-1 is not known: its texts are read as Windows-1252.\n"
                         "Line 7 of the file\n... and 12 more.\n");
    EXPECT_EQ(details, QString::fromUtf8("Der Zeichensatz X-1 ist unbekannt: Seine Texte werden als Windows-1252 "
                                         "gelesen.\nLine 7 of the file\n… und 12 weitere.\n"));
    loadTranslations("en");
}

TEST(MessageBoxSink, LimitBoxOffersTheWholeFile) {
    MessageBoxSink sink;
    const std::string text = "Maximum no. of individuals (40000) has been exceeded. Truncating...";
    for (const char* press : {"OK", "Read the whole file"}) {
        SeenBox seen;
        answerNextBox(seen, press);
        const bool whole = sink.limitMessage(text);
        EXPECT_EQ(whole, QString(press) != "OK") << press;
        EXPECT_EQ(seen.title, "Tovel");
        EXPECT_EQ(seen.text.toStdString(), text);
        EXPECT_EQ(seen.buttons.size(), 2);
        EXPECT_TRUE(seen.buttons.contains("OK") && seen.buttons.contains("Read the whole file"));
    }
}

}  // namespace
