/*
 * Lays out a picture, its settings and a drive C: inside one temporary folder, and builds the
 * environment that sends the program there.
 */
#include "support/programfixture.h"

#include "support/process.h"
#include "support/bmpfixture.h"
#include "support/files.h"

void ProgramFixture::SetUp()
{
    make_folder(windows_dir());
    ASSERT_TRUE(map_drive(windir(), 'c', temp / "c"));
}

std::map<std::string, std::string> ProgramFixture::environment(const std::string& display) const
{
    auto env = base_environment();
    env["HOME"] = temp.path();
    env["XDG_CONFIG_HOME"] = temp / "config";
    env["XDG_RUNTIME_DIR"] = temp.path();
    if (!display.empty())
        env["DISPLAY"] = display;
    return env;
}

void ProgramFixture::show_one_picture(std::uint32_t rgb, int delay) const
{
    write_file(windows_dir() + "/A.BMP", solid_bmp(640, 480, rgb));
    // The picture is named by its drive C: path, which the mapping made in SetUp() leads back to
    // the file just written.
    write_file(ini(), "[DelayTime]\nTime=" + std::to_string(delay)
                          + "\n[NumberSelected]\nFiles=1\n[CurrentPictures]\nPic0=c:\\windows\\A.BMP\n");
}
