// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/MessageBoxSink.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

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
