// SPDX-License-Identifier: GPL-3.0-or-later
#include "dates/NameDisplay.h"

#include <string>
#include <string_view>

#include "records/Casing.h"
#include "records/TextValue.h"

namespace tovel {

namespace {

// Trims the blanks that end s, none of those before from.
void trimTrailingBlanks(std::string& s, size_t from) {
    size_t e = s.size();
    while (e > from && s[e - 1] == ' ') --e;
    s.resize(e);
}

bool isAscii(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// The surname part (from the first "/" on) written in the chosen style, at
// the end of out. The styles that cut the slashes write nothing for a part of
// fewer than two characters, such as the empty part of a name without "/".
// Every row of a list of people shows a name: a name in ASCII alone, most of
// them, is cased where it is written instead of through a text of its own.
void appendStyledSurname(std::string& out, std::string_view part, int32_t style, CharMode mode, bool ascii) {
    const auto upper = [&](std::string_view text) {
        if (!ascii) {
            out += upperCase(text, mode);
            return;
        }
        for (const char c : text) out += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    };
    const auto lower = [&](std::string_view text) {
        if (!ascii) {
            out += lowerCase(text, mode);
            return;
        }
        for (const char c : text) out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    switch (style) {
        case 1: out += withoutFirstAndLast(part, mode); return;
        case 2: upper(withoutFirstAndLast(part, mode)); return;
        case 4: upper(part); return;
        case 5: {
            std::string_view bare = withoutFirstAndLast(part, mode);
            upper(firstChar(bare, mode));
            lower(afterFirstChar(bare, mode));
            return;
        }
        case 6: {
            std::string_view rest = afterFirstChar(part, mode);
            out += '/';
            upper(firstChar(rest, mode));
            lower(afterFirstChar(rest, mode));
            return;
        }
        default: out += part; return;
    }
}

// True when the surname part names no surname: nothing but blanks between
// its slashes (Albert //), or no part at all (Sceaf).
bool noSurname(std::string_view part) {
    if (!part.empty() && part.front() == '/') part.remove_prefix(1);
    if (!part.empty() && part.back() == '/') part.remove_suffix(1);
    return trimBlanks(part).empty();
}

// The initial of one given name: its first character, or, for a name in
// brackets or quotes (a called name, "(Bertie)"), the first character inside
// them, the brackets kept round the initial.
std::string initialOf(std::string_view name, CharMode mode) {
    static constexpr std::string_view kOpening = "([{\"'";
    static constexpr std::string_view kClosing = ")]}\"'";
    const size_t kind = name.empty() ? std::string_view::npos : kOpening.find(name.front());
    if (kind == std::string_view::npos || name.size() < 2) return std::string(firstChar(name, mode)) + ".";
    return std::string(1, name.front()) + std::string(firstChar(name.substr(1), mode)) + "." + kClosing[kind];
}

}  // namespace

NameSplit splitName(std::string_view name) {
    NameSplit parts;
    const size_t slash = name.find('/');
    if (slash == std::string_view::npos) {
        parts.given = name;
        return parts;
    }
    parts.given = name.substr(0, slash);
    const size_t closing = name.find('/', slash + 1);
    if (closing == std::string_view::npos) {
        parts.surname = name.substr(slash);
        return parts;
    }
    parts.surname = name.substr(slash, closing - slash + 1);
    parts.suffix = trimBlanks(name.substr(closing + 1));
    return parts;
}

// characterSet null: not known.
// The name is written at the end of out, from start on.
static void nameDisplayIn(std::string& out, std::string_view name, int32_t flags, int32_t surnameStyle,
                          int32_t surnamePosn, const std::string_view* characterSet) {
    std::string_view text = trimBlanks(name);
    if (text.empty()) {
        out += '?';
        return;
    }
    // One decision for the whole name keeps its pieces consistent.
    // ASCII is UTF-8 whatever the file's character set says.
    const bool ascii = isAscii(text);
    CharMode mode = ascii ? CharMode::Utf8 : characterSet ? charModeOf(text, *characterSet) : charModeOf(text);

    const NameSplit parts = splitName(text);
    const std::string_view given = parts.given, surname = parts.surname;

    const size_t start = out.size();
    std::string& g = out;
    if (flags & npAllGiven) {
        g += given;
    } else {
        // p: 0-based offset of the first blank, or the length when there is none.
        size_t p = given.find(' ');
        if (p == std::string_view::npos) p = given.size();
        std::string_view first = given.substr(0, p);
        if (flags & npFirstGiven) {
            g += first;
        } else if ((flags & npFirstInitial) && !first.empty()) {
            g += initialOf(first, mode);
        }
        // The second name counts only when a blank ends it.
        size_t p2 = p + 1 <= given.size() ? given.find(' ', p + 1) : std::string_view::npos;
        if (flags & npSecondGiven) {
            if (p2 != std::string_view::npos) {
                g += ' ';
                g += given.substr(p + 1, p2 - p - 1);
            }
        } else if (flags & npSecondInitial) {
            if (p2 != std::string_view::npos && p2 > p + 1) {
                g += ' ';
                g += initialOf(given.substr(p + 1, p2 - p - 1), mode);
            }
        }
    }

    trimTrailingBlanks(g, start);
    if (!(flags & npSurname)) return;
    // A name without a surname is its given names alone, in every style and
    // position: no comma, slash or blank stands for the missing surname.
    // The given part keeps the blank before its slash; joined as it stands it
    // would put two blanks before the surname. A surname first and alone
    // takes no comma that would lead to given names; given names first, the
    // joining blank stays before it as it always has.
    std::string& shown = g;
    if (!noSurname(surname)) {
        if (surnamePosn == 1) {
            shown += ' ';
            appendStyledSurname(shown, surname, surnameStyle, mode, ascii);
        } else if (g.size() == start) {
            appendStyledSurname(shown, surname, surnameStyle, mode, ascii);
        } else {
            std::string s;
            s.reserve(text.size() + 2);
            appendStyledSurname(s, surname, surnameStyle, mode, ascii);
            s += ", ";
            s.append(g, start);
            shown.resize(start);
            shown += s;
        }
        trimTrailingBlanks(shown, start);
    }
    // The suffix closes the name, after the given names and the surname.
    // A suffix the file writes after a comma ("/Walley/, JP") keeps it.
    if (!parts.suffix.empty()) {
        if (parts.suffix[0] != ',') shown += ' ';
        shown += parts.suffix;
    }
}

std::string nameDisplay(std::string_view name, int32_t flags, int32_t surnameStyle, int32_t surnamePosn) {
    std::string out;
    nameDisplayIn(out, name, flags, surnameStyle, surnamePosn, nullptr);
    return out;
}

std::string nameDisplay(std::string_view name, int32_t flags, int32_t surnameStyle, int32_t surnamePosn,
                        std::string_view characterSet) {
    std::string out;
    nameDisplayIn(out, name, flags, surnameStyle, surnamePosn, &characterSet);
    return out;
}

void appendNameDisplay(std::string& out, std::string_view name, int32_t flags, int32_t surnameStyle,
                       int32_t surnamePosn, std::string_view characterSet) {
    nameDisplayIn(out, name, flags, surnameStyle, surnamePosn, &characterSet);
}

}  // namespace tovel
