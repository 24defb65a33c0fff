/*
 * Runs sway inside an X server of its own and works it from outside: commands and output lists go
 * through swaymsg, pictures through grim, and each output is also an X window found by its title.
 * The constructor prepares the X server, the user and the configuration, then waits until sway
 * lists the wanted number of outputs. The clients share client_environment(), whose IPC socket
 * path contains sway's process id, so it is of use only once sway has been started.
 */
#include "support/sway.h"

#include "support/files.h"
#include "support/testuser.h"
#include "support/xwindows.h"

#include <sstream>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// wlroots only looks these up: unless they exist, its windows get neither titles nor the
// close protocol that unplugs an output.
const std::vector<std::string> backend_atoms{"WM_PROTOCOLS", "WM_DELETE_WINDOW", "_NET_WM_NAME", "UTF8_STRING"};

// The title wlroots gives an output's X window, by which window_of() and place_window() find it.
std::string window_title(const std::string& output) { return "wlroots - " + output; }

}  // namespace

OutputShot decode_ppm(const std::string& data)
{
    std::istringstream in(data);
    std::string magic;
    int width = 0, height = 0, maximum = 0;
    in >> magic >> width >> height >> maximum;
    // The side limits keep count * 3 at or below 805306368, so the size check further down cannot
    // overflow.
    if (!in || magic != "P6" || maximum != 255 || width <= 0 || height <= 0 || width > 16384 || height > 16384)
        return {};
    in.get();  // the one white-space byte before the samples
    const auto start = static_cast<std::size_t>(in.tellg());
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The first test keeps the subtraction from wrapping. It also catches data that ends with the
    // header: tellg() then gives -1, which becomes a huge start.
    if (data.size() < start || data.size() - start < count * 3)
        return {};
    OutputShot shot{width, height, std::vector<std::uint32_t>(count)};
    const auto* sample = reinterpret_cast<const unsigned char*>(data.data() + start);
    // Three bytes make one pixel, red first: 12 34 56 in hexadecimal becomes 0x00123456.
    for (std::size_t i = 0; i < count; ++i, sample += 3)
        shot.pixels[i] = (std::uint32_t{sample[0]} << 16) | (std::uint32_t{sample[1]} << 8) | sample[2];
    return shot;
}

Sway::Sway(int width, int height, int outputs, const std::string& config, const std::string& runtime)
    : m_x(width, height), m_runtime(runtime)
{
    const TestUser& user = TestUser::get();
    if (!m_x.ok() || !user.ok() || !intern_atoms(m_x.display(), backend_atoms))
        return;
    auto env = base_environment();
    env["DISPLAY"] = m_x.display();
    // Also makes the run-time folder, so it has to come before the configuration is written there.
    user.add_environment(env, runtime);
    const std::string config_file = runtime + "/sway.config";
    write_file(config_file, config);
    // The test wrote the file, but sway reads it as the test user.
    user.own(config_file);
    env["WLR_BACKENDS"] = "x11";
    env["WLR_X11_OUTPUTS"] = std::to_string(outputs);
    env["WLR_RENDERER"] = "pixman";
    if (!m_sway.start({"sway", "-c", config_file}, env, {Stream::discarded, Stream::captured}, &user))
        return;
    // ready once it answers commands and shows on every output
    m_ready = wait_until([&] {
        // A sway that has died ends the wait at once, and the check after it turns that into not
        // ready. this-> is needed because the parameter hides the method.
        return !m_sway.running() || static_cast<int>(this->outputs().size()) == outputs;
    }, 30s, 50ms) && m_sway.running();
}

std::string Sway::why()
{
    if (!m_x.ok())
        return "no X server";
    if (!TestUser::get().ok())
        return TestUser::get().why();
    return "sway did not start: " + m_sway.error_output();
}

void Sway::add_client_environment(std::map<std::string, std::string>& env) const
{
    // Without DISPLAY a client cannot fall back to the X server that sway itself draws on.
    env.erase("DISPLAY");
    env["XDG_RUNTIME_DIR"] = m_runtime;
    env["WAYLAND_DISPLAY"] = "wayland-1";
    env["XDG_SESSION_TYPE"] = "wayland";
    // sway names the socket after its user and process ids: 999 and 1234 give
    // sway-ipc.999.1234.sock.
    env["SWAYSOCK"] = m_runtime + "/sway-ipc." + std::to_string(TestUser::get().uid()) + "."
        + std::to_string(m_sway.pid()) + ".sock";
}

std::map<std::string, std::string> Sway::client_environment() const
{
    auto env = base_environment();
    env["HOME"] = m_runtime;
    add_client_environment(env);
    return env;
}

bool Sway::command(const std::string& text) const
{
    const RunResult result = run({"swaymsg", text}, client_environment(), 10s, &TestUser::get());
    return result.exit_code == 0;
}

std::vector<std::string> Sway::outputs() const
{
    // one name a line, active outputs only
    const RunResult result = run({"swaymsg", "-t", "get_outputs", "-p"}, client_environment(), 10s,
                                 &TestUser::get());
    std::vector<std::string> names;
    // A failed swaymsg counts as no outputs, so the constructor keeps polling while sway is not
    // answering yet.
    std::istringstream lines(result.exit_code == 0 ? result.out : "");
    // The name runs from after the 7 characters of "Output " to the next space: "Output X11-1 ..."
    // gives X11-1.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("Output ", 0) == 0 && line.find("(inactive)") == std::string::npos)
            names.push_back(line.substr(7, line.find(' ', 7) - 7));
    return names;
}

unsigned long Sway::window_of(const std::string& output) const
{
    return client_window(m_x.display(), window_title(output)).id;
}

bool Sway::unplug(const std::string& output) const
{
    const unsigned long window = window_of(output);
    return window != 0 && ask_to_close(m_x.display(), window);
}

int Sway::place_window(const std::string& output, int x, int y) const
{
    const ClientWindow window = client_window(m_x.display(), window_title(output));
    // --sync has xdotool wait until the window has moved, so the pointer can be aimed at it
    // afterwards.
    const bool placed = window.id != 0
        && m_x.xdotool({"windowmove", "--sync", std::to_string(window.id), std::to_string(x), std::to_string(y)});
    return placed ? window.client.width : 0;
}

OutputShot Sway::grab(const std::string& output) const
{
    const std::string file = m_runtime + "/" + output + ".ppm";
    const RunResult result = run({"grim", "-t", "ppm", "-o", output, file}, client_environment(), 10s,
                                 &TestUser::get());
    if (result.exit_code != 0 || !file_exists(file))
        return {};
    OutputShot shot = decode_ppm(read_file(file));
    // Removed so that the next grab of this output does not find an old picture.
    unlink(file.c_str());
    return shot;
}
