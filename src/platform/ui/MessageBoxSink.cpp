// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/MessageBoxSink.h"

#include <algorithm>

#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include "platform/BusyPointer.h"
#include "platform/StoredText.h"
#include "platform/Translate.h"

namespace tovel {

namespace {

// Shows the program's messages in modal boxes, in the chosen language where a translation exists.
// The methods build a box, pass its text through shown() and wait in exec(); limitMessage and
// question turn the answer into a bool. Boxes are set to plain text, so that markup in a file's
// words appears literally. An ArrowPointer lives through each wait.
constexpr const char* kTitle = "Tovel";

// The messages the windows build around a path, a count or a reason, whole
// for the translator; the English of each is the one its builder writes.
const char* const kMessageTemplates[] = {
    QT_TR_NOOP("Cannot open %1\n\n%2"),
    QT_TR_NOOP("%1 holds no GEDCOM records: it is empty, or not a GEDCOM file."),
    QT_TR_NOOP("%1 is not there any more.\n\nRemove it from the list of recent files?"),
    QT_TR_NOOP("1 more error followed."),
    QT_TR_NOOP("... and %1 more."),
    QT_TR_NOOP("%1 more errors followed."),
    QT_TR_NOOP("The picture could not be saved in %1: %2."),
    QT_TR_NOOP("The settings file %1 could not be read. The default settings are used, and the file is left as it is."),
    QT_TR_NOOP("The settings file %1 could not be written, so the settings of this run are not kept."),
    QT_TR_NOOP("%1 is not a file (it is a device or the like) and cannot be read."),
    QT_TR_NOOP("%1 is a FIFO that nothing writes to, so it cannot be read."),
    QT_TR_NOOP("The load stopped at line %1, which is too long to read; the rest of the file was not read. The records "
               "read are shown."),
    QT_TR_NOOP("There is not enough memory to read the whole file: the load stopped after %1 of %2 bytes, with %3 "
               "individuals, %4 families, %5 sources and %6 notes read. The records read are shown."),
    QT_TR_NOOP("The character set %1 is not known: its texts are read as Windows-1252."),
    QT_TR_NOOP("Maximum no. of individuals (%1) has been exceeded. Truncating..."),
    QT_TR_NOOP("Maximum no. of families (%1) has been exceeded. Truncating..."),
    QT_TR_NOOP("Maximum no. of sources (%1) has been exceeded. Truncating..."),
    QT_TR_NOOP("Maximum no. of notes (%1) has been exceeded. Truncating..."),
};

}  // namespace

QString MessageBoxSink::shown(const std::string& text) const {
    // A fixed text of the program in the chosen language; one that carries a
    // name or a line of the file has no translation and shows as it is.
    const QString translated = tx(text);
    // tx() gives the text back when it has no translation, so an equal result counts as none and
    // goes on to the templates.
    if (translated != QString::fromUtf8(text)) return translated;
    // The character set is read through the pointer at each message, so the string must live as
    // long as it is set here.
    return translatedMessage(characterSet_ ? storedLines(text, *characterSet_) : storedLines(text), kMessageTemplates);
}

void MessageBoxSink::message(const std::string& text) { titledMessage(kTitle, text); }

void MessageBoxSink::titledMessage(const std::string& title, const std::string& text) {
    ArrowPointer arrow;
    const QString translated = tx(title);
    // A title without a translation is decoded as text that is not from the file, whatever
    // character set is set.
    const QString caption = translated != QString::fromUtf8(title) ? translated : storedText(title);
    // parent_ is a QPointer: once the window is destroyed it reads null, and the box opens without
    // a parent.
    QMessageBox box(QMessageBox::NoIcon, caption, shown(text), QMessageBox::Ok, parent_);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void MessageBoxSink::detailedMessage(const std::string& text, const std::string& details) {
    ArrowPointer arrow;
    QMessageBox box(QMessageBox::NoIcon, kTitle, shown(text), QMessageBox::Ok, parent_);
    box.setTextFormat(Qt::PlainText);
    // The details list one message a line, each read in the language alone.
    QStringList lines;
    size_t from = 0;
    // The test is <= so that an empty last line counts too: "a\n" gives "a" from 0, then "" from
    // 2, and stops at 3. Empty details give one empty line.
    while (from <= details.size()) {
        const size_t end = std::min(details.find('\n', from), details.size());
        lines << shown(details.substr(from, end - from));
        from = end + 1;
    }
    box.setDetailedText(lines.join('\n'));
    box.exec();
}

bool MessageBoxSink::limitMessage(const std::string& text) {
    ArrowPointer arrow;
    QMessageBox box(QMessageBox::NoIcon, kTitle, shown(text), QMessageBox::Ok, parent_);
    box.setTextFormat(Qt::PlainText);
    QPushButton* whole = box.addButton(kReadWholeFileButton, QMessageBox::AcceptRole);
    whole->setObjectName("ReadWholeFile");
    // Enter thus picks Ok, and reading the whole file takes a deliberate choice.
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    // Compared by button, because exec() returns no standard value for a button added with its own
    // text.
    return box.clickedButton() == whole;
}

bool MessageBoxSink::question(const std::string& text) {
    ArrowPointer arrow;
    QMessageBox box(QMessageBox::NoIcon, kTitle, shown(text), QMessageBox::Yes | QMessageBox::No, parent_);
    box.setTextFormat(Qt::PlainText);
    // Escape counts as No, the box's only button with that role, so closing it unanswered gives
    // false.
    return box.exec() == QMessageBox::Yes;
}

}  // namespace tovel
