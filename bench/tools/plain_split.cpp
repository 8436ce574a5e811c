// SPDX-License-Identifier: GPL-3.0-or-later
// The whole-process yardstick for `tovel-cli info`: read and split, nothing more.
#include <cstdio>

#include "../PlainSplit.h"

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    size_t fields = 0;
    long lines = plainSplit(argv[1], fields);
    if (lines < 0) return 1;
    std::printf("%ld lines, %zu field bytes\n", lines, fields);
    return 0;
}
