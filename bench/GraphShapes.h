// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Damaged family graphs that once made the descendant counts slow, as GEDCOM
// text: the tests read them small, the benchmarks large.
#include <cstdint>
#include <string>

namespace tovel::shapes {

// `people` people, each the husband of one family whose twenty children are
// drawn from the same people (the next person first, so that all of them
// stand in one circle of descent).
inline std::string circleOfDescent(int people) {
    std::string out = "0 HEAD\n1 CHAR UTF-8\n";
    for (int i = 1; i <= people; ++i)
        out += "0 @I" + std::to_string(i) + "@ INDI\n1 NAME P" + std::to_string(i) + " /Circle/\n1 SEX M\n1 FAMS @F" +
               std::to_string(i) + "@\n";
    uint32_t seed = 12345;
    for (int i = 1; i <= people; ++i) {
        out += "0 @F" + std::to_string(i) + "@ FAM\n1 HUSB @I" + std::to_string(i) + "@\n";
        out += "1 CHIL @I" + std::to_string(i % people + 1) + "@\n";
        for (int c = 1; c < 20; ++c) {
            seed = seed * 1103515245u + 12345u;
            out += "1 CHIL @I" + std::to_string(1 + (seed >> 8) % static_cast<uint32_t>(people)) + "@\n";
        }
    }
    return out + "0 TRLR\n";
}

// One man listing the same spouse family `times` times, its one child with
// a child of his own.
inline std::string oneFamilyListedOften(int times) {
    std::string out = "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Many /Fams/\n1 SEX M\n";
    out.reserve(static_cast<size_t>(times) * 12 + 256);
    for (int k = 0; k < times; ++k) out += "1 FAMS @F1@\n";
    return out +
           "0 @I2@ INDI\n1 NAME Shared /Child/\n1 FAMS @F2@\n0 @I3@ INDI\n0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I2@\n"
           "0 @F2@ FAM\n1 HUSB @I2@\n1 CHIL @I3@\n0 TRLR\n";
}

}  // namespace tovel::shapes
