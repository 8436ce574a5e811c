// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Translate.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>
#include <algorithm>
#include <memory>

#ifndef TOVEL_DATA_FROM_BIN
#define TOVEL_DATA_FROM_BIN "../share/tovel"
#endif

namespace tovel {

namespace {

std::unique_ptr<QTranslator>& programTranslator() {
    static std::unique_ptr<QTranslator> t;
    return t;
}

QString& languageInEffect() {
    static QString lang = QStringLiteral("en");
    return lang;
}

std::unique_ptr<QTranslator>& qtTranslator() {
    static std::unique_ptr<QTranslator> t;
    return t;
}

// The language the setting asks for: one of the program's, or English.
QString wantedLanguage(const QString& setting) {
    if (!setting.isEmpty()) return setting;
    for (const QString& ui : QLocale::system().uiLanguages()) {
        const QString lang = ui.left(2).toLower();
        if (lang == "de" || lang == "fr" || lang == "en") return lang;
    }
    return QStringLiteral("en");
}

}  // namespace

QString translatedLine(const QString& line) {
    const auto has = [](const QString& text, QString& into) {
        const QByteArray utf8 = text.toUtf8();
        into = QCoreApplication::translate(kTrContext, utf8.constData());
        return into != text;
    };
    QString t;
    if (line.isEmpty() || has(line, t)) return line.isEmpty() ? line : t;
    // An indented line: its text after the blanks.
    qsizetype lead = 0;
    while (lead < line.size() && line[lead] == ' ') ++lead;
    if (lead > 0 && lead < line.size() && has(line.mid(lead), t)) return line.left(lead) + t;
    static const QRegularExpression heading(QStringLiteral("^(-{3,})([^-].*[^-]|[^-])(-{3,})$"));
    if (const QRegularExpressionMatch m = heading.match(line); m.hasMatch() && has(m.captured(2), t)) {
        const qsizetype tail = std::max<qsizetype>(3, line.size() - m.captured(1).size() - t.size());
        return m.captured(1) + t + QString(tail, '-');
    }
    static const QRegularExpression label(QStringLiteral("^( *)([^ :][^:]*):(.*)$"));
    if (const QRegularExpressionMatch m = label.match(line); m.hasMatch() && has(m.captured(2), t))
        return m.captured(1) + t + ':' + m.captured(3);
    return line;
}

QString translatedLines(const QString& text) {
    // Nothing to look up in English.
    if (!programTranslator()) return text;
    QStringList lines = text.split('\n');
    for (QString& line : lines) {
        const bool cr = line.endsWith('\r');
        if (cr) line.chop(1);
        line = translatedLine(line);
        if (cr) line += '\r';
    }
    return lines.join('\n');
}

QString loadTranslations(const QString& setting) {
    for (auto* slot : {&programTranslator(), &qtTranslator()}) {
        if (*slot) QCoreApplication::removeTranslator(slot->get());
        slot->reset();
    }
    languageInEffect() = QStringLiteral("en");
    const QString lang = wantedLanguage(setting);
    if (lang == "en" || lang.isEmpty()) return QStringLiteral("en");
    // Beside the executable in the build, share/tovel/translations installed.
    const QString bin = QCoreApplication::applicationDirPath();
    auto program = std::make_unique<QTranslator>();
    const QString file = "tovel_" + lang;
    if (!program->load(file, bin + "/translations") &&
        !program->load(file, bin + "/" TOVEL_DATA_FROM_BIN "/translations"))
        return QStringLiteral("en");
    QCoreApplication::installTranslator(program.get());
    programTranslator() = std::move(program);
    languageInEffect() = lang;
    auto qt = std::make_unique<QTranslator>();
    if (qt->load("qtbase_" + lang, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        qtTranslator() = std::move(qt);
    }
    return lang;
}

QString currentLanguage() { return languageInEffect(); }

}  // namespace tovel
