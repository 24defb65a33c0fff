/*
 * Lays out a temporary folder tree with a "c:" link under dosdevices, and builds environments that
 * point a program's home, configuration and runtime folders into it.
 */
#include "e2e/programfixture.h"

#include "e2e/process.h"
#include "support/files.h"

#include <unistd.h>

void ProgramFixture::SetUp()
{
    make_folder(windir() + "/dosdevices");
    make_folder(windows_dir());
    ASSERT_EQ(symlink((temp / "c").c_str(), (windir() + "/dosdevices/c:").c_str()), 0);
}

std::map<std::string, std::string> ProgramFixture::environment(const std::string& display) const
{
    auto env = base_environment();
    env["HOME"] = temp.path();
    env["XDG_CONFIG_HOME"] = temp / "config";
    env["XDG_RUNTIME_DIR"] = temp.path();
    // base_environment() passes no DISPLAY on, so an empty argument leaves it unset.
    if (!display.empty())
        env["DISPLAY"] = display;
    return env;
}
