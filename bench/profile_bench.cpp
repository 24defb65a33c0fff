// The setup program's start on a settings file of 10,000 pictures, against one parse of it.
#include "platform/kernel/profile.h"
#include "platform/kernel/profile_cache.h"
#include "platform/kernel/profile_document.h"
#include "platform/kernel/profile_store.h"

#include "common/settings.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int picture_count = 10000;

// A settings folder of its own for the whole run, holding the large file.
class LargeSettings {
public:
    LargeSettings()
    {
        char pattern[] = "/tmp/tavrin-bench-XXXXXX";
        m_root = mkdtemp(pattern);
        setenv("XDG_CONFIG_HOME", m_root.c_str(), 1);
        std::filesystem::create_directories(m_root + "/tavrin");
        m_path = m_root + "/tavrin/" + settings::file_name;
        std::string text = "[SearchPath]\nDirec=c:\\windows\n[DelayTime]\nTime=20\n"
                           "[NumberSelected]\nfiles=" + std::to_string(picture_count)
            + "\n[CurrentPictures]\n";
        for (int i = 0; i < picture_count; ++i)
            text += "Pic" + std::to_string(i) + "=c:\\windows\\pictures\\P" + std::to_string(i)
                + ".BMP\n";
        std::FILE* out = std::fopen(m_path.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), out);
        std::fclose(out);
    }
    ~LargeSettings() { std::filesystem::remove_all(m_root); }
    const std::string& path() const { return m_path; }

private:
    std::string m_root;
    std::string m_path;
};

const LargeSettings& large_settings()
{
    static LargeSettings instance;
    return instance;
}

// ReadInit of the setup program: the delay, the count, then every picture key, one call each.
void ProfileSetupRead(benchmark::State& state)
{
    large_settings();
    using namespace settings;
    for (auto _ : state) {
        state.PauseTiming();
        profile::profile_cache().forget();  // a fresh process: the file is not parsed yet
        state.ResumeTiming();
        int delay = GetPrivateProfileInt(section_delay_time, key_time, -1, file_name);
        int count = GetPrivateProfileInt(section_number_selected, key_count_setup, 0, file_name);
        char key[picture_key_size];
        char name[name_buffer_size];
        for (int i = 0; i < count; ++i) {
            make_picture_key(i, key, sizeof key);
            GetPrivateProfileString(section_current_pictures, key, "", name, sizeof name,
                                    file_name);
        }
        benchmark::DoNotOptimize(delay);
        benchmark::DoNotOptimize(name);
        if (count != picture_count)
            state.SkipWithError("the count did not read back");
    }
}
BENCHMARK(ProfileSetupRead)->Unit(benchmark::kMillisecond)->UseRealTime();

// The reference: the file read and parsed once, as the first call of a fresh process does.
void ProfileOneParse(benchmark::State& state)
{
    const std::string& path = large_settings().path();
    for (auto _ : state) {
        const Result<profile::LoadedFile> loaded = profile::load_profile_file(path);
        profile::ProfileDocument document = profile::ProfileDocument::parse(loaded.value().bytes);
        benchmark::DoNotOptimize(document);
    }
}
BENCHMARK(ProfileOneParse)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
