// SPDX-License-Identifier: GPL-3.0-or-later
// Finding and opening the pictures module, beside the program in the build
// tree or in the package's own library folder once installed.
#include "cli/PictureModule.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#ifndef TOVEL_PICTURES_FROM_BIN
#define TOVEL_PICTURES_FROM_BIN "../lib/tovel/modules"
#endif

namespace tovel::cli {

namespace {

constexpr const char* kModuleName = "tovel-cli-pictures.so";

struct PictureModule {
    TovelCliTreePictures tree = nullptr;
    TovelCliChartPictures chart = nullptr;
    std::string why;
};

PictureModule openModule() {
    PictureModule m;
    std::error_code error;
    const std::filesystem::path bin = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    if (error) {
        m.why = "cannot find the program's folder: " + error.message();
        return m;
    }
    // The installed folder first: a build tree has none, and an installed
    // program has nothing beside it but other programs.
    void* handle = nullptr;
    for (const std::filesystem::path& where : {bin / TOVEL_PICTURES_FROM_BIN / kModuleName, bin / kModuleName}) {
        if (!std::filesystem::exists(where, error)) continue;
        handle = dlopen(where.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* e = dlerror();
            m.why = e ? e : where.string();
            return m;
        }
        break;
    }
    if (!handle) {
        m.why = std::string(kModuleName) + " not found beside the program or in " +
                (bin / TOVEL_PICTURES_FROM_BIN).lexically_normal().string();
        return m;
    }
    const auto abi = reinterpret_cast<TovelCliPicturesAbi>(dlsym(handle, "tovel_cli_pictures_abi"));
    if (!abi || std::strcmp(abi(), TOVEL_CLI_PICTURES_ABI) != 0) {
        m.why = std::string(kModuleName) + " is from another build of tovel-cli";
        return m;
    }
    m.tree = reinterpret_cast<TovelCliTreePictures>(dlsym(handle, "tovel_cli_tree_pictures"));
    m.chart = reinterpret_cast<TovelCliChartPictures>(dlsym(handle, "tovel_cli_chart_pictures"));
    if (!m.tree || !m.chart) m.why = std::string(kModuleName) + " is from another build of tovel-cli";
    return m;
}

// Opened once a run; the program never closes it (its fonts and Qt's own
// objects may outlive the drawing until exit).
const PictureModule& pictureModule() {
    static const PictureModule m = openModule();
    return m;
}

int cannotDraw(const std::string& why) {
    const std::string line = "tovel-cli: cannot draw pictures: " + why + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    return 1;
}

}  // namespace

int drawTreePictures(Cli& cli, TreeState& tree, const std::string& png, const std::string& svg) {
    const PictureModule& m = pictureModule();
    if (!m.why.empty()) return cannotDraw(m.why);
    return m.tree(cli.state, tree, png, svg);
}

int drawChartPictures(Cli& cli, const Chart& chart, const ChartPictures& pictures, const std::string& png,
                      const std::string& svg, const std::string& pdf) {
    const PictureModule& m = pictureModule();
    if (!m.why.empty()) return cannotDraw(m.why);
    return m.chart(cli.state, chart, pictures, png, svg, pdf);
}

}  // namespace tovel::cli
