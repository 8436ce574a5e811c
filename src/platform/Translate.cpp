// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Translate.h"

#include <QHash>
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
    // A label numbered after its word ("Note 12"), or with blanks after it.
    static const QRegularExpression numbered(QStringLiteral("^(.*[^ 0-9])( +[0-9]*)$"));
    if (const QRegularExpressionMatch m = numbered.match(line); m.hasMatch() && has(m.captured(1), t))
        return t + m.captured(2);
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

namespace {

// A template as a pattern: its markers any words, the rest itself; and the
// marker each captured word stands for. Made once for each template.
struct TemplatePattern {
    QRegularExpression pattern;
    QList<int> markers;
    // The English before the first marker and after the last: most texts
    // tried against a template fail on these, before the pattern runs.
    QString head, tail;
};

const QRegularExpression& markerPattern() {
    static const QRegularExpression marker(QStringLiteral("%([1-9])"));
    return marker;
}

const TemplatePattern& patternOf(const char* templ) {
    static QHash<const char*, TemplatePattern> made;
    if (auto it = made.constFind(templ); it != made.constEnd()) return *it;
    const QString english = QString::fromUtf8(templ);
    TemplatePattern t;
    QString pattern = QStringLiteral("^");
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = markerPattern().globalMatch(english); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        pattern += QRegularExpression::escape(english.mid(from, m.capturedStart() - from)) + QStringLiteral("(.+?)");
        t.markers << m.captured(1).toInt();
        from = m.capturedEnd();
    }
    pattern += QRegularExpression::escape(english.mid(from)) + '$';
    t.head = t.markers.isEmpty() ? english : english.left(english.indexOf(markerPattern()));
    t.tail = t.markers.isEmpty() ? english : english.mid(from);
    t.pattern = QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption);
    return *made.insert(templ, t);
}

}  // namespace

QString translatedByTemplates(const QString& text, std::span<const char* const> templates) {
    if (!programTranslator()) return text;
    for (const char* templ : templates) {
        const TemplatePattern& t = patternOf(templ);
        if (!text.startsWith(t.head) || !text.endsWith(t.tail)) continue;
        const QRegularExpressionMatch found = t.pattern.match(text);
        if (!found.hasMatch()) continue;
        // A word that is itself one of the program's texts (a reason given
        // inside a message) reads in the language too.
        QString words[10];
        for (qsizetype i = 0; i < t.markers.size(); ++i) {
            const QString word = found.captured(static_cast<int>(i + 1));
            // Or one the same templates build (the "over 59" of "over 59 at death").
            const QString whole = QCoreApplication::translate(kTrContext, word.toUtf8().constData());
            words[t.markers[i]] = whole != word ? whole : translatedByTemplates(word, templates);
        }
        // One pass over the translation, so that a word holding "%2" stays as it is.
        const QString translated = tx(templ);
        QString out;
        qsizetype from = 0;
        for (QRegularExpressionMatchIterator it = markerPattern().globalMatch(translated); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            out += translated.mid(from, m.capturedStart() - from) + words[m.captured(1).toInt()];
            from = m.capturedEnd();
        }
        return out + translated.mid(from);
    }
    return text;
}

QString translatedMessage(const QString& text, std::span<const char* const> templates) {
    const QByteArray utf8 = text.toUtf8();
    if (const QString whole = QCoreApplication::translate(kTrContext, utf8.constData()); whole != text) return whole;
    return translatedByTemplates(text, templates);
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
