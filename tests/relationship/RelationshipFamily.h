// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "TempGedcom.h"

namespace tovel::test {

// Writes a GEDCOM text from people and families; each person's FAMS lines
// follow the order in which the families are declared, FAMC its parents'.
class GedcomBuilder {
public:
    void person(int id, const std::string& name, const std::string& sex, std::vector<std::string> extra = {}) {
        people_[id] = {name, sex, std::move(extra), {}, 0};
    }
    void family(int id, int husband, int wife, const std::vector<int>& children) {
        families_.push_back({id, husband, wife, children});
        for (int spouse : {husband, wife})
            if (spouse) people_[spouse].fams.push_back(id);
        for (int c : children) people_[c].famc = id;
    }
    std::string text() const {
        std::string s = "0 HEAD\r\n";
        auto line = [&s](const std::string& l) { s += l + "\r\n"; };
        for (const auto& [id, p] : people_) {
            line("0 @I" + std::to_string(id) + "@ INDI");
            line("1 NAME " + p.name);
            if (!p.sex.empty()) line("1 SEX " + p.sex);
            for (int f : p.fams) line("1 FAMS @F" + std::to_string(f) + "@");
            if (p.famc) line("1 FAMC @F" + std::to_string(p.famc) + "@");
            for (const auto& e : p.extra) line(e);
        }
        for (const auto& f : families_) {
            line("0 @F" + std::to_string(f.id) + "@ FAM");
            if (f.husband) line("1 HUSB @I" + std::to_string(f.husband) + "@");
            if (f.wife) line("1 WIFE @I" + std::to_string(f.wife) + "@");
            for (int c : f.children) line("1 CHIL @I" + std::to_string(c) + "@");
        }
        line("0 TRLR");
        return s;
    }

private:
    struct Person {
        std::string name, sex;
        std::vector<std::string> extra;
        std::vector<int> fams;
        int famc = 0;
    };
    struct Family {
        int id, husband, wife;
        std::vector<int> children;
    };
    std::map<int, Person> people_;
    std::vector<Family> families_;
};

// One family with every kind of relationship, people known by their numbers:
//  Adam (1) and Eve (2) have Tom (11), Ann (31), Max (5, sex "m") and Uli (6,
//  sex U); Eve and Cain (3) have Hal (4), a half-brother.
//  Two lines of descent, twelve generations each: the men 11-22 ("Tom /Hale/"
//  from Tom), the women 31-42 ("Ann /Hale/" from Ann), so that the k-th of one
//  and the m-th of the other are k and m generations below Adam.
//  Tom 12 married his aunt Ann 31; their son Zed (9, "Tom /Hale/") has Adam and
//  Eve as grandparents and as great-grandparents.
//  Max and Wendy (7) have Uma (8, sex U). Ned (50) married Mia (51, sex "m", a man);
//  Olaf (52, M) is recorded as the wife of Pia (53, F). Rex (54) is nobody's
//  relative and names a family that is not in the file.
inline std::string relationshipFamily() {
    GedcomBuilder g;
    g.person(1, "Adam /Hale/", "M");
    g.person(2, "Eve /Hale/", "F");
    g.person(3, "Cain /Stone/", "M");
    g.person(4, "Hal /Stone/", "M");
    g.person(5, "Max /Hale/", "m");
    g.person(6, "Uli /Hale/", "U");
    g.person(7, "Wendy /Ross/", "F");
    g.person(8, "Uma /Hale/", "U");
    g.person(9, "Tom /Hale/", "M");
    for (int k = 0; k < 12; ++k) {
        g.person(11 + k, "Tom /Hale/", "M");
        g.person(31 + k, "Ann /Hale/", "F");
    }
    g.person(50, "Ned /Frost/", "M");
    g.person(51, "Mia /Frost/", "m");
    g.person(52, "Olaf /Berg/", "M");
    g.person(53, "Pia /Berg/", "F");
    g.person(54, "Rex /Lone/", "M", {"1 FAMS @F999@"});

    g.family(1, 1, 2, {11, 31, 5, 6});
    g.family(2, 3, 2, {4});
    for (int k = 0; k < 12; ++k) {
        g.family(101 + k, 11 + k, 0, k < 11 ? std::vector<int>{12 + k} : std::vector<int>{});
        g.family(201 + k, 0, 31 + k, k < 11 ? std::vector<int>{32 + k} : std::vector<int>{});
    }
    g.family(3, 5, 7, {8});
    g.family(4, 12, 31, {9});
    g.family(5, 50, 51, {});
    g.family(6, 53, 52, {});
    return g.text();
}

// Half-siblings, relations by marriage and double lines of blood, people
// known by their numbers:
//  Abe (1) and Bea (2) have Carl (3), Dora (4) and Ed (5, sex unknown); Abe
//  and Ivy (9) have Jo (10). Carl married Fay (6), who had Kim (11) with Lou
//  (12) before; Carl and Fay have Gil (7), who married Nia (13). Dora married
//  Hank (8); Ed is the husband of Ola (14).
//  Two brothers Al (22) and Bo (23), of Pa (20) and Ma (21), married two
//  sisters Cy (26) and Di (27), of Pb (24) and Mb (25): their children Ek (28)
//  and Fi (29) are cousins twice over.
inline std::string inLawFamily() {
    GedcomBuilder g;
    for (auto [id, name, sex] : std::initializer_list<std::tuple<int, const char*, const char*>>{
             {1, "Abe /Ash/", "M"},  {2, "Bea /Ash/", "F"}, {3, "Carl /Ash/", "M"}, {4, "Dora /Ash/", "F"},
             {5, "Ed /Ash/", ""},    {6, "Fay /Fir/", "F"}, {7, "Gil /Ash/", "M"},  {8, "Hank /Elm/", "M"},
             {9, "Ivy /Oak/", "F"},  {10, "Jo /Ash/", "F"}, {11, "Kim /Fir/", "M"}, {12, "Lou /Fir/", "M"},
             {13, "Nia /Yew/", "F"}, {20, "Pa /P/", "M"},   {21, "Ma /P/", "F"},    {22, "Al /P/", "M"},
             {23, "Bo /P/", "M"},    {24, "Pb /Q/", "M"},   {25, "Mb /Q/", "F"},    {26, "Cy /Q/", "F"},
             {27, "Di /Q/", "F"},    {28, "Ek /P/", "M"},   {29, "Fi /P/", "F"},    {14, "Ola /Oak/", "F"}})
        g.person(id, name, sex);
    g.family(1, 1, 2, {3, 4, 5});
    g.family(2, 12, 6, {11});
    g.family(3, 3, 6, {7});
    g.family(4, 8, 4, {});
    g.family(5, 1, 9, {10});
    g.family(6, 7, 13, {});
    g.family(7, 20, 21, {22, 23});
    g.family(8, 24, 25, {26, 27});
    g.family(9, 22, 26, {28});
    g.family(10, 23, 27, {29});
    g.family(11, 5, 14, {});
    return g.text();
}

// Each his own father (1), her own mother (2), and a couple (3 and 4) who
// are their own parents: pedigrees that loop without end.
inline std::string loopingPedigrees() {
    return TempGedcom::lines({
        "0 @I1@ INDI", "1 NAME Ouro /Boros/", "1 SEX M",     "1 FAMC @F1@", "0 @I2@ INDI", "1 NAME Mira /Boros/",
        "1 SEX F",     "1 FAMC @F2@",         "0 @I3@ INDI", "1 SEX M",     "1 FAMC @F3@", "0 @I4@ INDI",
        "1 SEX F",     "1 FAMC @F3@",         "0 @F1@ FAM",  "1 HUSB @I1@", "1 CHIL @I1@", "0 @F2@ FAM",
        "1 WIFE @I2@", "1 CHIL @I2@",         "0 @F3@ FAM",  "1 HUSB @I3@", "1 WIFE @I4@", "1 CHIL @I3@",
        "1 CHIL @I4@",
    });
}

// A couple whose second family names the partners the other way round (HUSB
// the wife, WIFE the husband), as a file corrected by hand often holds it,
// people known by their numbers:
//  Ivo (1) and Pia (2) have Ada (3) in the family naming Ivo as husband and
//  Bo (4) in the one naming Pia as husband; Ivo and Una (20) have Kit (21).
//  Ada and Cyr (5) have Eve (7); Bo and Dot (6) have Fin (8).
//  Two brothers Al (12) and Jon (13), of Pa (10) and Ma (11), married two
//  sisters Cy (16) and Di (17), of Pb (14) and Mb (15) written both ways:
//  their children Ek (18) and Fi (19) are cousins twice over.
inline std::string swappedCoupleFamily() {
    GedcomBuilder g;
    for (auto [id, name, sex] : std::initializer_list<std::tuple<int, const char*, const char*>>{
             {1, "Ivo /Lund/", "M"}, {2, "Pia /Lund/", "F"}, {3, "Ada /Lund/", "F"}, {4, "Bo /Lund/", "M"},
             {5, "Cyr /Moss/", "M"}, {6, "Dot /Roe/", "F"},  {7, "Eve /Moss/", "F"}, {8, "Fin /Lund/", "M"},
             {10, "Pa /P/", "M"},    {11, "Ma /P/", "F"},    {12, "Al /P/", "M"},    {13, "Jon /P/", "M"},
             {14, "Pb /Q/", "M"},    {15, "Mb /Q/", "F"},    {16, "Cy /Q/", "F"},    {17, "Di /Q/", "F"},
             {18, "Ek /P/", "M"},    {19, "Fi /P/", "F"},    {20, "Una /Vik/", "F"}, {21, "Kit /Lund/", "M"}})
        g.person(id, name, sex);
    g.family(1, 1, 2, {3});
    g.family(2, 2, 1, {4});
    g.family(3, 5, 3, {7});
    g.family(4, 4, 6, {8});
    g.family(5, 10, 11, {12, 13});
    g.family(6, 14, 15, {16});
    g.family(7, 15, 14, {17});
    g.family(8, 12, 16, {18});
    g.family(9, 13, 17, {19});
    g.family(10, 1, 20, {21});
    return g.text();
}

}  // namespace tovel::test
