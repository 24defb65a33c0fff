// A run of a built program in a world of its own: a temporary home whose Windows directory
// maps drive C: to <temp>/c (which holds windows/), and the environment to start it with.
#pragma once

#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override;

    std::string windir() const { return temp / "config/tavrin"; }
    std::string ini() const { return windir() + "/tavrin.ini"; }
    std::string windows_dir() const { return temp / "c/windows"; }  // c:\windows on the host

    // base_environment() with the home, settings and run-time folders in the temporary
    // folder, and DISPLAY unless `display` is empty.
    std::map<std::string, std::string> environment(const std::string& display) const;

    // One picture of 640 x 480 pixels of `rgb`, c:\windows\A.BMP, and settings that show it
    // alone for `delay` seconds.
    void show_one_picture(std::uint32_t rgb, int delay) const;

    TempDir temp;
};
