// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <span>
#include <string>
#include <string_view>

namespace tovel {

// The context every text of the program is translated in.
inline constexpr const char* kTrContext = "Tovel";

// A window's text in the chosen language; English when no translation is
// loaded or the text has none. lupdate finds the literals given to tx().
inline QString tx(const char* text) { return QCoreApplication::translate(kTrContext, text); }
inline QString tx(const std::string& text) { return tx(text.c_str()); }
inline QString tx(std::string_view text) { return tx(std::string(text)); }

// A text of the core that may be a fixed one (a heading) or may hold the
// file's own words: its translation when it has one, else as shown.
inline QString translatedOr(const std::string& text, const QString& shown) {
    const QString translated = tx(text);
    return translated != QString::fromUtf8(text) ? translated : shown;
}

// One line of a report in the chosen language: the whole line when it is one
// of the program's texts, else a "------Heading------" line's heading (the
// dashes making up the old length) or a "Label: value" line's label. The
// file's own words, and any line with nothing to translate, stay as given.
QString translatedLine(const QString& line);
// Every line of a text so, the line ends kept.
QString translatedLines(const QString& text);

// A message the program built around the file's words or numbers: the
// translation of the first of the templates (texts marked with %1, %2 ...)
// whose English it is, the words in the places of the markers kept as they
// are; the whole message's own translation when it has one, else as given.
QString translatedMessage(const QString& text, std::span<const char* const> templates = {});
// The same by the templates alone, for a text that may as well be the file's
// own words (a name drawn in a chart), which are never looked up whole.
QString translatedByTemplates(const QString& text, std::span<const char* const> templates);

// Loads the program's and Qt's own translations for the given setting ("" the
// user's locale, "en" none) and installs them on the application, replacing
// those loaded before. Returns the language loaded, "en" when none.
QString loadTranslations(const QString& setting);

// The language loadTranslations last loaded, "en" before it ran.
QString currentLanguage();

}  // namespace tovel
