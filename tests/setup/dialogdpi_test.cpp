// The setup dialog at the text resolutions desktops use, set the two ways they set it: each
// run is the probe (tests/platform/qt/dialogdpi_probe.cpp) in a process of its own on a private X server, which
// checks the pixels on the screen; its screenshot stays in the build folder to look at.
#include "support/process.h"
#include "support/programfixture.h"
#include "support/xserver.h"
#include "support/xwindows.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using namespace std::chrono_literals;

struct Resolution {
    int dpi;
    bool by_resource;  // Xft.dpi on the server, else QT_FONT_DPI in the environment
    int scale = 1;     // QT_SCALE_FACTOR: device pixels a pixel
};

std::string name_of(const Resolution& r)
{
    return std::to_string(r.dpi) + (r.by_resource ? "_xft" : "_qt_font_dpi")
        + (r.scale > 1 ? "_scale_" + std::to_string(r.scale) : "");
}

void PrintTo(const Resolution& r, std::ostream* out) { *out << name_of(r); }

class DialogAtResolution : public ProgramFixture, public ::testing::WithParamInterface<Resolution> {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        make_folder(windows_dir() + "/PICTURES");
        for (const char* name : {"AURORA.BMP", "MOUNTAIN.BMP", "SEA.BMP", "A_B&C.BMP", "caf\xe9.bmp",
                                 "A_RATHER_LONG_NAME_OF_A_PICTURE.BMP"})
            write_file(windows_dir() + "/" + name, "BM");
        // More rows than the bitmap and selection lists hold: their last rows show whole.
        std::string more;
        for (int i = 0; i < 12; ++i) {
            const std::string name = "VIEW" + std::to_string(10 + i) + ".BMP";
            write_file(windows_dir() + "/" + name, "BM");
            more += "Pic" + std::to_string(4 + i) + "=c:\\windows\\" + name + "\n";
        }
        // Rows with an underscore, an ampersand, a byte that is no UTF-8 and a long name.
        write_file(ini(), "[SearchPath]\nDirec=c:\\windows\n[DelayTime]\nTime=15\n[NumberSelected]\n"
                          "files=16\n[CurrentPictures]\nPic0=c:\\windows\\SEA.BMP\n"
                          "Pic1=c:\\windows\\A_B&C.BMP\nPic2=c:\\windows\\caf\xe9.bmp\n"
                          "Pic3=c:\\windows\\A_RATHER_LONG_NAME_OF_A_PICTURE.BMP\n" + more);
    }
};

TEST_P(DialogAtResolution, every_frame_is_whole_and_every_text_fits)
{
    const Resolution r = GetParam();
    XServer x(1600, 1200);
    ASSERT_TRUE(x.ok());
    auto env = environment(x.display());
    env["QT_QPA_PLATFORM"] = "xcb";
    if (r.by_resource)
        ASSERT_TRUE(set_resources(x.display(), "Xft.dpi:\t" + std::to_string(r.dpi) + "\n"));
    else
        env["QT_FONT_DPI"] = std::to_string(r.dpi);
    if (r.scale > 1)
        env["QT_SCALE_FACTOR"] = std::to_string(r.scale);
    const std::string shots = build_dir() + "/tests/screenshots";
    make_folder(shots);
    const std::string shot = shots + "/setup_dialog_" + name_of(r) + ".png";
    const RunResult probe = run({test_bin_folder() + "/dialogdpi_probe", shot}, env, 60s);
    ASSERT_TRUE(probe.finished) << probe.err;
    EXPECT_EQ(probe.exit_code, 0) << probe.out << probe.err;
    EXPECT_TRUE(file_exists(shot));
    std::printf("%s", probe.out.c_str());  // what it measured, beside the screenshot
    // The text really is at that resolution: the probe reports it.
    EXPECT_NE(probe.out.find("dpi " + std::to_string(r.dpi * r.scale)), std::string::npos)
        << probe.out;
}

INSTANTIATE_TEST_SUITE_P(Resolutions, DialogAtResolution,
                         ::testing::Values(Resolution{96, true}, Resolution{120, true},
                                           Resolution{144, true}, Resolution{192, true},
                                           Resolution{96, false}, Resolution{120, false},
                                           Resolution{144, false}, Resolution{192, false},
                                           Resolution{96, false, 2}),
                         [](const auto& param_info) { return name_of(param_info.param); });

}  // namespace
