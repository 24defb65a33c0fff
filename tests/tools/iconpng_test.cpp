// The icon converter run as the build runs it, on icons from the generator's writer; its PNG
// files are read back by ImageMagick, an independent decoder.
#include "support/process.h"
#include "support/files.h"
#include "support/tempdir.h"
#include "tools/art/iconwriter.h"

#include <gtest/gtest.h>

namespace {

// Four quadrants: red, green, blue, and a transparent one.
IconImage quadrant_icon(int size)
{
    // The palette holds black and the three quadrant colours; the mask starts out all opaque.
    IconImage icon{IndexedImage(size, size, {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}}),
                   std::vector<bool>(static_cast<std::size_t>(size * size))};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The right half counts 1 and the lower half 2, so the quadrants number 0 to 3 in
            // reading order; x 20, y 5 in a 32-pixel icon is quadrant 1, index 2, green.
            const int quadrant = (x >= size / 2) + 2 * (y >= size / 2);
            icon.colours.at(x, y) = static_cast<std::uint8_t>(quadrant == 3 ? 0 : quadrant + 1);
            icon.transparent[static_cast<std::size_t>(y * size + x)] = quadrant == 3;
        }
    }
    return icon;
}

std::string converter() { return build_dir() + "/tools/tavrin_iconpng"; }

// RGBA bytes of a PNG file, decoded by ImageMagick.
std::string decoded_rgba(const std::string& png)
{
    // rgba:- makes ImageMagick write bare RGBA bytes to standard output, with no header, so a good
    // result is exactly four bytes a pixel. A failed run is recorded but does not stop the caller,
    // which has to check the size itself.
    const RunResult result = run({"convert", "png:" + png, "-depth", "8", "rgba:-"}, base_environment());
    EXPECT_EQ(result.exit_code, 0) << result.err;
    return result.out;
}

TEST(IconPng, scales_the_icon_without_blending_at_every_size)
{
    TempDir temp;
    const std::string icon = temp / "icon.ico";
    write_file(icon, write_icon(quadrant_icon(32), 4));
    const unsigned char expected[4][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {0, 0, 0, 0}};
    // From 32 pixels these are a half, three quarters, one and a half, two and eight times, so
    // both shrinking and uneven scales are covered. All are even, which keeps the quadrant borders
    // at exactly size / 2.
    for (const int size : {16, 24, 48, 64, 256}) {
        SCOPED_TRACE(size);
        const std::string png = temp / (std::to_string(size) + ".png");
        const RunResult made = run({converter(), icon, std::to_string(size), png}, base_environment());
        ASSERT_EQ(made.exit_code, 0) << made.err;
        const std::string rgba = decoded_rgba(png);
        ASSERT_EQ(rgba.size(), static_cast<std::size_t>(size * size * 4));
        // Mismatches are counted and tested once, as a failure at 256 pixels could otherwise print
        // up to 262144 messages.
        int wrong = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const int quadrant = (x >= size / 2) + 2 * (y >= size / 2);
                const auto* pixel = reinterpret_cast<const unsigned char*>(&rgba[static_cast<std::size_t>((y * size + x) * 4)]);
                const unsigned char* want = expected[quadrant];
                // a transparent pixel's colour does not matter
                const int channels = want[3] == 0 ? 3 : 0;
                for (int c = channels; c < 4; ++c)
                    wrong += pixel[c] != want[c];
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(IconPng, a_broken_icon_fails_and_leaves_no_file)
{
    TempDir temp;
    const std::string whole = write_icon(quadrant_icon(32), 4);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"not an icon", "BM not an icon at all"},
        {"cut short", whole.substr(0, whole.size() - 40)},
        {"empty", ""},
    };
    // The cases share one output path, so a PNG left by one case makes the later ones fail as
    // well.
    for (const Case& c : cases) {
        const std::string icon = temp / "broken.ico";
        const std::string png = temp / "broken.png";
        write_file(icon, c.bytes);
        const RunResult made = run({converter(), icon, "32", png}, base_environment());
        EXPECT_EQ(made.exit_code, 1) << c.name;
        EXPECT_NE(made.err.find("tavrin_iconpng: "), std::string::npos) << c.name;
        EXPECT_FALSE(file_exists(png)) << c.name;
    }
}

}  // namespace
