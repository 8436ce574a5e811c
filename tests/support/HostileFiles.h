// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Files that users' programs, damaged disks and hostile hands produce, made at
// test time (nothing of this size is committed). Each comes with the messages
// its load must show, in order, and nothing else.

#include <cstdio>
#include <string>
#include <vector>

namespace tovel::test {

struct HostileFile {
    const char* name;
    std::string bytes;
    std::vector<std::string> loadMessages;
    bool fillsTheStore = false;  // every record the store can hold: slow to run every command on
};

inline std::string hostileLines(const std::vector<std::string>& ls) {
    std::string s;
    for (const auto& l : ls) s += l + "\r\n";
    return s;
}

inline std::string hostileNumber(int n) { return std::to_string(n); }

// A person is his own father, another his own grandfather (through his
// daughter), a third his own descendant through three generations.
inline HostileFile cyclesFile() {
    return {"cycles",
            hostileLines({"0 HEAD",
                          "0 @I1@ INDI",
                          "1 NAME Adam /Loop/",
                          "1 SEX M",
                          "1 FAMS @F1@",
                          "1 FAMC @F1@",
                          "0 @I2@ INDI",
                          "1 NAME Eve /Loop/",
                          "1 SEX F",
                          "1 FAMS @F1@",
                          "0 @I3@ INDI",
                          "1 NAME Cain /Loop/",
                          "1 SEX M",
                          "1 FAMC @F1@",
                          "1 FAMS @F2@",
                          "1 BIRT",
                          "2 DATE 1900",
                          "0 @I4@ INDI",
                          "1 NAME Ada /Loop/",
                          "1 SEX F",
                          "1 FAMC @F2@",
                          "1 FAMS @F3@",
                          "0 @I5@ INDI",
                          "1 NAME Abel /Loop/",
                          "1 SEX M",
                          "1 FAMC @F3@",
                          "1 FAMS @F4@",
                          "0 @F1@ FAM",
                          "1 HUSB @I1@",
                          "1 WIFE @I2@",
                          "1 CHIL @I1@",
                          "1 CHIL @I3@",
                          "0 @F2@ FAM",
                          "1 HUSB @I3@",
                          "1 CHIL @I4@",
                          "0 @F3@ FAM",
                          "1 WIFE @I4@",
                          "1 CHIL @I5@",
                          "0 @F4@ FAM",
                          "1 HUSB @I5@",
                          "1 CHIL @I3@",
                          "1 CHIL @I2@",
                          "0 TRLR"}),
            {}};
}

// A family listing one child 20 times over 30 generations (the 21st line
// does not fit), and a person with ten FAMS lines to one family (the 11th
// does not fit).
inline HostileFile repeatsFile() {
    std::vector<std::string> l = {"0 HEAD"};
    const int generations = 30;
    for (int i = 1; i <= generations + 1; ++i) {
        l.push_back("0 @I" + hostileNumber(i) + "@ INDI");
        l.push_back("1 NAME Kid" + hostileNumber(i) + " /Again/");
        l.push_back(i % 2 ? "1 SEX M" : "1 SEX F");
        const int times = i == 1 ? 11 : 1;
        for (int k = 0; k < times; ++k) l.push_back("1 FAMS @F" + hostileNumber(i) + "@");
        if (i > 1) l.push_back("1 FAMC @F" + hostileNumber(i - 1) + "@");
    }
    for (int i = 1; i <= generations; ++i) {
        l.push_back("0 @F" + hostileNumber(i) + "@ FAM");
        l.push_back((i % 2 ? "1 HUSB @I" : "1 WIFE @I") + hostileNumber(i) + "@");
        l.push_back("1 MARR");
        l.push_back("2 DATE " + hostileNumber(1700 + i));
        const int times = i == 1 ? 21 : 20;
        for (int k = 0; k < times; ++k) l.push_back("1 CHIL @I" + hostileNumber(i + 1) + "@");
    }
    l.push_back("0 TRLR");
    // Read whole, the first family's 21st child is kept.
    return {"repeats", hostileLines(l), {}};
}

// Records in no order, numbers with gaps and leading zeros, pointers to
// records that come later and to records that never come.
inline HostileFile outOfOrderFile() {
    return {"out of order",
            hostileLines({"0 @F30@ FAM",
                          "1 HUSB @I0090@",
                          "1 WIFE @I7@",
                          "1 CHIL @I5@",
                          "1 CHIL @I500@",
                          "0 @I90@ INDI",
                          "1 NAME Zed /Late/",
                          "1 SEX M",
                          "1 FAMS @F30@",
                          "0 @I5@ INDI",
                          "1 NAME Five /Late/",
                          "1 FAMC @F30@",
                          "1 FAMS @F2@",
                          "0 HEAD",
                          "1 CHAR ANSEL",
                          "0 @I7@ INDI",
                          "1 NAME Seven /Early/",
                          "1 SEX F",
                          "1 FAMS @F30@",
                          "0 @F2@ FAM",
                          "1 HUSB @I5@",
                          "1 CHIL @I1@",
                          "0 @I1@ INDI",
                          "1 NAME One /Late/",
                          "1 FAMC @F2@",
                          "0 @I7@ INDI",
                          "1 NAME Seven /Again/",
                          "0 @N9@ NOTE",
                          "1 CONC x",
                          "0 @S4@ SOUR",
                          "1 TITL t",
                          "0 @S1@ SOUR",
                          "0 TRLR"}),
            {}};
}

// Every record the store can hold: 40000 individuals, each married in one
// of 40000 families that has the next two people as children.
inline HostileFile fullFile() {
    std::string s = "0 HEAD\r\n";
    s.reserve(8 << 20);
    const int n = 40000;
    char buf[256];
    for (int i = 1; i <= n; ++i) {
        int len = std::snprintf(
            buf, sizeof buf,
            "0 @I%d@ INDI\r\n1 NAME Given%d Middle /Surname%d/\r\n1 SEX %c\r\n1 BIRT\r\n2 DATE %d %s %d\r\n"
            "1 FAMS @F%d@\r\n%s",
            i, i % 97, i % 211, i % 2 ? 'M' : 'F', 1 + i % 28, i % 3 ? "MAR" : "NOV", 1500 + i / 100, i,
            i > 1 ? "1 FAMC @F" : "");
        s.append(buf, static_cast<size_t>(len));
        if (i > 1) s += std::to_string(i / 2) + "@\r\n";
    }
    for (int f = 1; f <= n; ++f) {
        int len = std::snprintf(buf, sizeof buf, "0 @F%d@ FAM\r\n1 %s @I%d@\r\n", f, f % 2 ? "HUSB" : "WIFE", f);
        s.append(buf, static_cast<size_t>(len));
        for (int c : {2 * f, 2 * f + 1})
            if (c <= n) s += "1 CHIL @I" + std::to_string(c) + "@\r\n";
    }
    s += "0 TRLR\r\n";
    return {"40000 individuals and families", std::move(s), {}, true};
}

// Lines with no blank at all, lines of blanks, a file ending in the middle of
// a line.
inline HostileFile noBlanksFile() {
    return {"lines without blanks",
            "0HEAD\r\n0@I1@INDI\r\n1NAMEJohn/Smith/\r\n0 @I2@INDI\r\n1 NAMEAnn\r\n1 FAMS@F1@\r\n"
            "0 @F1@ FAM\r\n1 HUSB@I1@\r\n1 CHIL @I2@\r\n\r\n   \r\n\t\r\n@@@@\r\n1\r\n0 @I3@ INDI\r\n1 NAME Al",
            {}};
}

// NUL bytes inside values, in a cross-reference, and a line of nothing else.
inline HostileFile nulFile() {
    const std::string z(1, '\0');
    return {"NUL bytes",
            "0 HEAD\r\n0 @I1@ INDI\r\n1 NAME Jo" + z + "hn /Sm" + z + "ith/\r\n1 SEX " + z + "\r\n1 BIRT\r\n2 DATE 1" +
                z + "850\r\n0 @I2" + z + "@ INDI\r\n1 NAME " + z + z + "\r\n" + std::string(100, '\0') + "\r\n" +
                "0 @F1@ FAM\r\n1 HUSB @I1@\r\n1 CHIL @I2" + z + "@\r\n0 TRLR\r\n",
            {}};
}

// A file that says UTF-8 and is not: cut sequences, bytes that never occur,
// overlong forms, surrogates, code points beyond the last.
inline HostileFile badUtf8File() {
    return {"invalid UTF-8",
            hostileLines({"0 HEAD",
                          "1 CHAR UTF-8",
                          "0 @I1@ INDI",
                          "1 NAME J\xC3\xB8rn \xC3 /Bj\xF8rk/",
                          "1 SEX M",
                          "1 OCCU \xFF\xFE\xFD",
                          "1 BIRT",
                          "2 PLAC \xED\xA0\x80 \xF4\x90\x80\x80 \xC0\xAF",
                          "1 FAMS @F1@",
                          "0 @I2@ INDI",
                          "1 NAME \xE2\x82 /\xF0\x9F\x98/",
                          "1 SEX F",
                          "1 FAMS @F1@",
                          "0 @F1@ FAM",
                          "1 HUSB @I1@",
                          "1 WIFE @I2@",
                          "1 MARR",
                          "2 PLAC \x80\x80\x80",
                          "0 @N1@ NOTE",
                          "1 CONC \xE0\x80\x80",
                          "0 @S1@ SOUR",
                          "1 TITL \xF8\x88\x80\x80\x80",
                          "0 TRLR"}) +
                "0 @I3@ INDI\r\n1 NAME \xE2\x82",
            {}};
}

// A name of a megabyte, and a note line of two.
inline HostileFile hugeNameFile() {
    std::string name(1 << 20, 'x');
    for (size_t i = 7; i < name.size(); i += 8) name[i] = ' ';
    return {"1 MB NAME",
            "0 HEAD\r\n0 @I1@ INDI\r\n1 NAME " + name + " /" + name.substr(0, 1000) +
                "/\r\n1 SEX M\r\n1 FAMS @F1@\r\n" + "1 NOTE " + std::string(2 << 20, 'n') +
                "\r\n0 @I2@ INDI\r\n1 NAME Kid /" + name + "/\r\n1 FAMC @F1@\r\n" +
                "0 @F1@ FAM\r\n1 HUSB @I1@\r\n1 CHIL @I2@\r\n0 TRLR\r\n",
            {}};
}

// A ladder of diamonds `levels` deep: two people on each rung, married to
// each other in two families, each family listing both people of the next
// rung as its children, so that each person is a child of two families and
// the lines of descent (and of ancestry) double with every rung. With
// `cycle`, the last person's own family lists him and the person above him:
// a circle at the ladder's foot. The top person is @I1@, the foot @I2@.
inline std::string ladderBytes(int levels, bool cycle) {
    auto person = [levels](int rung, int side) {
        if (rung == 1 && side == 0) return 1;
        if (rung == levels && side == 0) return 2;
        return 2 * rung + side + 1;
    };
    auto id = [](int n) { return "@I" + std::to_string(n) + "@"; };
    std::vector<std::string> l = {"0 HEAD"};
    for (int rung = 1; rung <= levels; ++rung)
        for (int side = 0; side < 2; ++side) {
            l.push_back("0 " + id(person(rung, side)) + " INDI");
            l.push_back("1 NAME R" + std::to_string(rung) + (side ? "b" : "a") + " /Ladder/");
            l.push_back(std::string("1 SEX ") + (side ? "F" : "M"));
            if (rung < levels || (cycle && side == 0)) {
                l.push_back("1 FAMS @F" + std::to_string(2 * rung - 1) + "@");
                l.push_back("1 FAMS @F" + std::to_string(2 * rung) + "@");
            }
            if (rung > 1) l.push_back("1 FAMC @F" + std::to_string(2 * (rung - 1) - 1 + side) + "@");
        }
    for (int rung = 1; rung < levels; ++rung)
        for (int side = 0; side < 2; ++side) {
            l.push_back("0 @F" + std::to_string(2 * rung - 1 + side) + "@ FAM");
            l.push_back("1 HUSB " + id(person(rung, side)));
            l.push_back("1 WIFE " + id(person(rung, 1 - side)));
            l.push_back("1 CHIL " + id(person(rung + 1, 0)));
            l.push_back("1 CHIL " + id(person(rung + 1, 1)));
        }
    if (cycle) {
        l.push_back("0 @F" + std::to_string(2 * levels - 1) + "@ FAM");
        l.push_back("1 HUSB " + id(person(levels, 0)));
        l.push_back("1 CHIL " + id(person(levels, 0)));
        l.push_back("1 CHIL " + id(person(levels - 1, 0)));
    }
    l.push_back("0 TRLR");
    return hostileLines(l);
}
inline HostileFile ladder30File() { return {"ladder of 30", ladderBytes(30, false), {}}; }
inline HostileFile ladder30CycleFile() { return {"ladder of 30 with a circle", ladderBytes(30, true), {}}; }
inline HostileFile ladder50File() { return {"ladder of 50", ladderBytes(50, false), {}}; }
inline HostileFile ladder50CycleFile() { return {"ladder of 50 with a circle", ladderBytes(50, true), {}}; }

// Twenty children, each listed in every one of 3000 families of as many
// fathers, and each married in the first ten of those families, so that they
// are their own grandchildren: a file of about a megabyte whose children sit
// in thousands of families, and a circle of twenty people each the child of
// all the others.
inline HostileFile childrenInThousandsOfFamiliesFile() {
    const int fathers = 3000, children = 20;
    std::vector<std::string> l = {"0 HEAD"};
    for (int c = 1; c <= children; ++c) {
        l.push_back("0 @I" + std::to_string(c) + "@ INDI");
        l.push_back("1 NAME Child" + std::to_string(c) + " /Many/");
        l.push_back("1 FAMC @F1@");
        for (int f = 1; f <= 10; ++f) l.push_back("1 FAMS @F" + std::to_string(f) + "@");
    }
    for (int f = 1; f <= fathers; ++f) {
        l.push_back("0 @I" + std::to_string(children + f) + "@ INDI");
        l.push_back("1 NAME Father" + std::to_string(f) + " /Many/");
        l.push_back("1 SEX M");
        l.push_back("1 FAMS @F" + std::to_string(f) + "@");
    }
    for (int f = 1; f <= fathers; ++f) {
        l.push_back("0 @F" + std::to_string(f) + "@ FAM");
        l.push_back("1 HUSB @I" + std::to_string(children + f) + "@");
        for (int c = 1; c <= children; ++c) l.push_back("1 CHIL @I" + std::to_string(c) + "@");
    }
    l.push_back("0 TRLR");
    return {"children in thousands of families", hostileLines(l), {}};
}

inline std::vector<HostileFile (*)()> smallHostileFiles() {
    return {cyclesFile,        repeatsFile,  outOfOrderFile,    noBlanksFile,
            nulFile,           badUtf8File,  hugeNameFile,      ladder30File,
            ladder30CycleFile, ladder50File, ladder50CycleFile, childrenInThousandsOfFamiliesFile};
}

}  // namespace tovel::test
