// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any help file and any key give a topic without a fault.
// The first line of the input is the key, the rest the file's text.
#include <cstdint>
#include <string>

#include "shell/HelpTopics.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string all(reinterpret_cast<const char*>(data), size);
    const size_t cut = all.find('\n');
    const std::string key = cut == std::string::npos ? all : all.substr(0, cut);
    const std::string text = cut == std::string::npos ? std::string() : all.substr(cut + 1);
    (void)tovel::helpTopic(text, key);
    (void)tovel::helpTopic(all, key);
    for (const auto& item : tovel::kHelpItems) (void)tovel::helpTopic(all, item.key);
    return 0;
}
