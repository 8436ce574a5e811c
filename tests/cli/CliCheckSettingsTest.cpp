// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "RunCli.h"
#include "TempGedcom.h"

using tovel::test::runCli;
using tovel::test::TempGedcom;
namespace fs = std::filesystem;

namespace {

// check takes its thresholds from the settings file's [Check] group, as the
// window does: Cy died at 85, within the default of 90 but over 80.
TEST(CliCheck, ThresholdsFromTheSettings) {
    TempGedcom f(
        TempGedcom::lines({"0 HEAD", "1 GEDC", "2 VERS 5.5.1", "1 CHAR UTF-8", "0 @I1@ INDI", "1 NAME Cy /Elm/",
                           "1 BIRT", "2 DATE 1 JAN 1800", "1 DEAT", "2 DATE 1 JUN 1885", "0 TRLR"}));
    const auto plain = runCli({"check", f.path()});
    EXPECT_EQ(plain.out.find("died at"), std::string::npos) << plain.out;

    const fs::path home = fs::temp_directory_path() / ("tovel-check-settings-" + std::to_string(::getpid()));
    fs::create_directories(home / "Pellandor");
    std::ofstream(home / "Pellandor" / "Tovel.ini") << "[Check]\nOldAge=80\n";
    const auto lower = runCli({"check", f.path()}, "XDG_CONFIG_HOME='" + home.string() + "'");
    EXPECT_NE(lower.out.find("died at 85 years or more (over 80)"), std::string::npos) << lower.out;
    fs::remove_all(home);
}

}  // namespace
