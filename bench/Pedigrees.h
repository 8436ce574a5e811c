// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The worst pedigrees for the charts, as GEDCOM text: a full one, where the
// 2^n places of every generation above the person hold different people,
// and one of heavy collapse, where each generation is only two couples
// whose children marry each other's, so that nearly every place refers back.
#include <string>

namespace tovel::pedigrees {

// Person 1 and `generations` generations of distinct ancestors above: the
// parents of person k are 2k and 2k + 1 (the Ahnentafel numbers).
inline std::string full(int generations) {
    const int people = (1 << (generations + 1)) - 1;
    std::string out = "0 HEAD\n1 CHAR UTF-8\n";
    out.reserve(static_cast<size_t>(people) * 110);
    for (int k = 1; k <= people; ++k) {
        const std::string n = std::to_string(k);
        out += "0 @I" + n + "@ INDI\n1 NAME Person" + n + " /Full/\n1 SEX " + (k % 2 ? "F" : "M") +
               "\n1 BIRT\n2 DATE " + std::to_string(2000 - 30 * (31 - __builtin_clz(static_cast<unsigned>(k)))) + "\n";
        if (2 * k + 1 <= people) out += "1 FAMC @F" + n + "@\n";
        if (k > 1) out += "1 FAMS @F" + std::to_string(k / 2) + "@\n";
    }
    for (int k = 1; 2 * k + 1 <= people; ++k)
        out += "0 @F" + std::to_string(k) + "@ FAM\n1 HUSB @I" + std::to_string(2 * k) + "@\n1 WIFE @I" +
               std::to_string(2 * k + 1) + "@\n1 CHIL @I" + std::to_string(k) + "@\n";
    return out + "0 TRLR\n";
}

// Person 1, a child of couple A of generation 1; every generation g holds
// four people, couples A (4g, 4g + 1) and B (4g + 2, 4g + 3), whose parents
// are couple A and B of generation g + 1 crosswise: the husbands come from
// A, the wives from B.
inline std::string collapsed(int generations) {
    std::string out = "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Root /Collapse/\n1 SEX M\n1 FAMC @F4@\n";
    auto person = [&out, generations](int id, int g) {
        const std::string n = std::to_string(id);
        out += "0 @I" + n + "@ INDI\n1 NAME Person" + n + " /Collapse/\n1 SEX " + (id % 2 ? "F" : "M") + "\n";
        // Its own couple's family, by the husband's number.
        out += "1 FAMS @F" + std::to_string(id - id % 2) + "@\n";
        if (g < generations) out += "1 FAMC @F" + std::to_string(4 * (g + 1) + (id % 2 ? 2 : 0)) + "@\n";
    };
    for (int g = 1; g <= generations; ++g)
        for (int i = 0; i < 4; ++i) person(4 * g + i, g);
    for (int g = 1; g <= generations; ++g)
        for (int c = 0; c < 2; ++c) {
            const int h = 4 * g + 2 * c;
            out += "0 @F" + std::to_string(h) + "@ FAM\n1 HUSB @I" + std::to_string(h) + "@\n1 WIFE @I" +
                   std::to_string(h + 1) + "@\n";
            if (g == 1 && c == 0) out += "1 CHIL @I1@\n";
            if (g > 1)
                for (int i = 0; i < 4; ++i) {
                    const int child = 4 * (g - 1) + i;
                    // Husbands (even) come from couple A, wives (odd) from B.
                    if ((child % 2 == 1) == (c == 1)) out += "1 CHIL @I" + std::to_string(child) + "@\n";
                }
        }
    return out + "0 TRLR\n";
}

}  // namespace tovel::pedigrees
