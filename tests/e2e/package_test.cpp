// The Debian package `cpack -G DEB` makes of this build: made once per test run (the
// package_made fixture of CTest), checked by lintian, unpacked with dpkg-deb into a temporary
// root, checked there with the distribution's own checkers, and run from there (the installed
// programs find their data beside them).
#include "support/process.h"
#include "support/xserver.h"
#include "support/files.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <dirent.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

class Package : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        work = std::make_unique<TempDir>();
        // this version's package; the folder may still hold those of earlier versions
        const std::string wanted = "tavrin_" TAVRIN_VERSION "_";
        if (DIR* folder = opendir(PACKAGE_DIR)) {
            while (dirent* entry = readdir(folder)) {
                const std::string name = entry->d_name;
                if (name.rfind(wanted, 0) == 0 && name.size() > 4 && name.compare(name.size() - 4, 4, ".deb") == 0)
                    deb = std::string(PACKAGE_DIR) + "/" + name;
            }
            closedir(folder);
        }
        if (deb.empty())
            return;
        const RunResult unpack = run({"dpkg-deb", "-x", deb, root()}, base_environment());
        unpack_log = unpack.out + unpack.err;
        unpacked = unpack.exit_code == 0;
    }

    static void TearDownTestSuite() { work.reset(); }

    void SetUp() override
    {
        ASSERT_FALSE(deb.empty()) << "no package in " PACKAGE_DIR " (made by the package_made test)";
        ASSERT_TRUE(unpacked) << "the package did not unpack:\n" << unpack_log;
    }

    static std::string root() { return *work / "root"; }
    static std::string usr(const std::string& path) { return root() + "/usr/" + path; }

    // Runs a checker; it must end with 0 and say nothing, on either stream.
    static void expect_clean(const std::vector<std::string>& argv)
    {
        const RunResult result = run(argv, base_environment(), 60s);
        ASSERT_TRUE(result.finished) << argv[0];
        EXPECT_EQ(result.exit_code, 0) << argv[0] << " " << argv.back() << "\n" << result.out << result.err;
        EXPECT_EQ(result.err, "") << argv[0] << " " << argv.back();
    }

    static inline std::unique_ptr<TempDir> work;
    static inline std::string deb;
    static inline std::string unpack_log;
    static inline bool unpacked = false;
};

TEST_F(Package, depends_on_the_libraries_it_links_and_on_qt_wayland)
{
    const RunResult depends = run({"dpkg-deb", "-f", deb, "Depends"}, base_environment());
    ASSERT_EQ(depends.exit_code, 0) << depends.err;
    for (const char* package : {"libc6", "libqt6widgets6", "libqt6gui6", "libx11-6", "qt6-wayland"})
        EXPECT_NE(depends.out.find(package), std::string::npos) << package << " in " << depends.out;
    // Qt's private interfaces tie it to one Qt release (the library's symbols file says so to
    // the dependency search): the one this system's Qt provides.
    const std::size_t abi = depends.out.find("qt6-base-abi (= ");
    ASSERT_NE(abi, std::string::npos) << depends.out;
    const std::string wanted = depends.out.substr(abi, depends.out.find(')', abi) + 1 - abi);
    const RunResult provided = run({"dpkg-query", "-W", "-f=${Provides}", "libqt6core6"}, base_environment());
    EXPECT_NE(provided.out.find(wanted), std::string::npos) << wanted << " against " << provided.out;
}

TEST_F(Package, programs_are_stripped_and_answer_their_version_without_a_display)
{
    for (const std::string program : {"tavrin", "tavrcfg"}) {
        const std::string path = usr("bin/" + program);
        const RunResult kind = run({"file", "-b", path}, base_environment());
        EXPECT_NE(kind.out.find(", stripped"), std::string::npos) << kind.out;
        const RunResult version = run({path, "--version"}, base_environment());
        EXPECT_EQ(version.exit_code, 0) << version.err;
        EXPECT_EQ(version.out, program + " " TAVRIN_VERSION "\n");
    }
}

TEST_F(Package, desktop_entries_metainfo_and_manual_pages_pass_their_checkers)
{
    expect_clean({"desktop-file-validate", usr("share/applications/tavrin.desktop")});
    expect_clean({"desktop-file-validate", usr("share/applications/tavrcfg.desktop")});
    expect_clean({"appstreamcli", "validate", "--no-net", usr("share/metainfo/org.tavrin.tavrin.metainfo.xml")});
    for (const std::string page : {"tavrin.1", "tavrcfg.1"}) {
        const std::string compressed = usr("share/man/man1/" + page + ".gz");
        const RunResult text = run({"gzip", "-d", "-c", compressed}, base_environment());
        ASSERT_EQ(text.exit_code, 0) << compressed << ": " << text.err;
        const std::string plain = *work / page;
        write_file(plain, text.out);
        expect_clean({"groff", "-man", "-ww", "-z", plain});
        expect_clean({"man", "--warnings", "-l", compressed});
        // the data folder of the prefix the package installs to
        EXPECT_NE(text.out.find("/usr/share/tavrin/drive_c"), std::string::npos) << page;
        EXPECT_EQ(text.out.find("@"), std::string::npos) << page << " has a placeholder left";
    }
    // desktop-file-validate also prints its hints on standard output
    for (const std::string entry : {"tavrin.desktop", "tavrcfg.desktop"}) {
        const RunResult hints = run({"desktop-file-validate", usr("share/applications/" + entry)},
                                    base_environment());
        EXPECT_EQ(hints.out, "") << entry;
    }
}

// The screen-saver theme: its reserved category is all it has, so the checker's one hint
// (no main category) is expected; no error, no warning.
TEST_F(Package, screen_saver_theme_runs_the_show_in_the_savers_window)
{
    const std::string entry = usr("share/applications/screensavers/tavrin.desktop");
    const RunResult checked = run({"desktop-file-validate", entry}, base_environment());
    EXPECT_EQ(checked.exit_code, 0) << checked.out;
    EXPECT_EQ(checked.err, "");
    EXPECT_EQ(checked.out.find("error:"), std::string::npos) << checked.out;
    EXPECT_EQ(checked.out.find("warning:"), std::string::npos) << checked.out;
    const std::string text = read_file(entry);
    for (const char* line : {"\nExec=tavrin -root\n", "\nCategories=Screensaver;\n", "\nNoDisplay=true\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
}

// xscreensaver-settings names and describes a saver from its file of settings.
TEST_F(Package, xscreensaver_settings_find_the_shows_name_and_description)
{
    const std::string settings = usr("share/xscreensaver/config/tavrin.xml");
    expect_clean({"xmllint", "--noout", settings});
    const std::string text = read_file(settings);  // empty when the package lacks it
    for (const char* part : {"<screensaver name=\"tavrin\" _label=\"Tavrin\">", "<command arg=\"--root\"/>",
                             "<_description>"})
        EXPECT_NE(text.find(part), std::string::npos) << part << " in\n" << text;
}

TEST_F(Package, icons_come_in_every_hicolor_size_for_both_programs)
{
    for (const std::string program : {"tavrin", "tavrcfg"}) {
        for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
            const std::string side = std::to_string(size);
            const std::string icon = usr("share/icons/hicolor/" + side + "x" + side + "/apps/" + program + ".png");
            const RunResult kind = run({"file", "-b", icon}, base_environment());
            EXPECT_EQ(kind.out.rfind("PNG image data, " + side + " x " + side + ", 8-bit/color RGBA", 0), 0u)
                << icon << ": " << kind.out;
        }
    }
}

// The copyright file in Debian's machine-readable form carries LICENSE's copyright line and
// its whole text, each line indented and each blank line a lone dot.
TEST_F(Package, carries_the_licence_in_its_documentation)
{
    const std::string copyright = read_file(usr("share/doc/tavrin/copyright"));
    EXPECT_EQ(copyright.rfind("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n", 0), 0u)
        << copyright;
    EXPECT_NE(copyright.find("\nFiles: *\nCopyright: 2026 The Tavrin authors\nLicense: Expat\n"), std::string::npos)
        << copyright;
    std::istringstream licence(read_file(source_dir() + "/LICENSE"));
    std::string line;
    bool in_text = false;
    while (std::getline(licence, line)) {
        in_text = in_text || line.rfind("Permission is hereby granted", 0) == 0;
        if (in_text && !line.empty()) {
            EXPECT_NE(copyright.find("\n " + line + "\n"), std::string::npos) << line;
        }
    }
    EXPECT_TRUE(in_text) << "LICENSE has no permission text";
}

// What Debian's own checker says of the package: no error and no warning. Its informational
// tags are printed, for the record.
TEST_F(Package, lintian_finds_no_error_and_no_warning)
{
    const RunResult checked = run({"lintian", "--display-info", "--fail-on", "error,warning", deb},
                                  base_environment(), 180s);
    ASSERT_TRUE(checked.finished) << "lintian did not finish";
    std::istringstream lines(checked.out);
    std::string line;
    std::vector<std::string> faults;
    while (std::getline(lines, line)) {
        if (line.rfind("I: ", 0) == 0) {
            std::printf("lintian: %s\n", line.c_str());
            continue;
        }
        if (line.rfind("E: ", 0) != 0 && line.rfind("W: ", 0) != 0)
            continue;
        // Without the distribution's flags (the sanitizer build) only hardening can be missing.
        if (!TAVRIN_HARDENED_BUILD && line.find(": hardening-no-") != std::string::npos)
            continue;
        faults.push_back(line);
    }
    for (const std::string& fault : faults)
        ADD_FAILURE() << fault;
    if (TAVRIN_HARDENED_BUILD) {
        EXPECT_EQ(checked.exit_code, 0) << checked.out << checked.err;
    }
}

TEST_F(Package, the_unpacked_show_shows_its_bundled_pictures_and_ends_on_a_key)
{
    XServer x(800, 600);
    ASSERT_TRUE(x.ok());
    auto env = base_environment();
    env["HOME"] = *work / "home";
    env["XDG_CONFIG_HOME"] = *work / "home/.config";  // no settings: the bundled pictures
    env["XDG_RUNTIME_DIR"] = work->path();
    env["DISPLAY"] = x.display();
    Process show;
    ASSERT_TRUE(show.start({usr("bin/tavrin")}, env));
    ASSERT_TRUE(wait_until([&] {
        const auto shot = x.grab();
        return !shot.empty() && x.pixel(shot, 400 - 200, 300) != 0;  // a picture beside the title
    }, 30s)) << show.error_output();
    ASSERT_TRUE(x.xdotool({"key", "Escape"}));
    const auto status = show.wait(30s);
    ASSERT_TRUE(status.has_value()) << "still running after a key";
    EXPECT_EQ(*status, 0) << show.error_output();
    EXPECT_EQ(show.error_output().find("dropped"), std::string::npos) << show.error_output();
}

}  // namespace
