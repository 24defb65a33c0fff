// What reading and showing a picture costs in memory follows from the picture, not from the
// file: padding after the bits is never read. Each case runs in a child process of its own,
// which measures the growth of its resident high mark over its own start.
#include "imaging/bmpimage.h"
#include "picture_dir.h"
#include "platform/gdi/gdi.h"
#include "support/process_memory.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

// Reads and shows `path` in a child; its high-mark growth in KiB, or -1 when it failed.
long child_growth_kib(const std::string& path)
{
    int out[2];
    if (pipe(out) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(out[0]);
        const long start = resident_high_mark_kib();
        BMPImage image;
        std::vector<std::uint32_t> pixels(64 * 64);
        Surface surface{pixels.data(), 64, 64, 64};
        HDC dc = create_surface_dc(&surface);
        long growth = -1;
        if (image.read(path.c_str()) == 1) {
            image.show(dc, 0, 0, 0, 0, 0, 0, SRCCOPY);
            growth = image.get_ddb() ? resident_high_mark_kib() - start : -1;
        }
        const bool written = write(out[1], &growth, sizeof growth) == sizeof growth;
        _exit(written ? 0 : 1);
    }
    close(out[1]);
    long growth = -1;
    if (pid < 0 || read(out[0], &growth, sizeof growth) != sizeof growth)
        growth = -1;
    close(out[0]);
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (pid > 0 && waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? growth : -1;
}

struct PaddedCase {
    const char* name;
    int width, height;
    long long padding;  // bytes after the bits, as a hole in a sparse file
    long limit_kib;     // the most the child may grow
};

using BmpMemory = PictureDir;

TEST_F(BmpMemory, padding_after_the_bits_costs_nothing)
{
    const PaddedCase cases[] = {
        {"1 x 1 padded to 200 MB", 1, 1, 200'000'000, 16 * 1024},
        // 3 MB of bits and 4 MB of device bitmap: the picture's own cost, with room to spare.
        {"1000 x 1000 followed by 500 MB", 1000, 1000, 500'000'000, 24 * 1024},
    };
    for (const PaddedCase& c : cases) {
        SCOPED_TRACE(c.name);
        BmpSpec spec;
        spec.width = c.width;
        spec.height = c.height;
        spec.bits = pack_rows(c.width, c.height, 24, [](int x, int y) { return std::uint32_t(x ^ y); });
        const std::string path = put("padded.bmp", bmp_file(spec));
        std::filesystem::resize_file(host("padded.bmp"), std::filesystem::file_size(host("padded.bmp")) + c.padding);
        const long growth = child_growth_kib(path);
        ASSERT_GE(growth, 0) << "the child did not read and show the picture";
        EXPECT_LT(growth, c.limit_kib);
    }
}

} // namespace
