#include "support/weston.h"

#include "support/files.h"

#include <sys/stat.h>
#include <unistd.h>

Weston::Weston(int width, int height, const std::string& runtime)
    : m_x(width, height), m_runtime(runtime),
      m_socket("wayland-tavrin-" + std::to_string(getpid()) + "-" + m_x.display().substr(1))
{
    if (!m_x.ok())
        return;
    chmod(runtime.c_str(), 0700);  // weston refuses a run-time folder others may enter
    auto env = base_environment();
    env["DISPLAY"] = m_x.display();
    env["XDG_RUNTIME_DIR"] = runtime;
    env["HOME"] = runtime;
    if (!m_weston.start({"weston", "--backend=x11-backend.so", "--width=" + std::to_string(width),
                         "--height=" + std::to_string(height), "--socket=" + m_socket,
                         "--idle-time=0", "--no-config"},
                        env, {Stream::discarded, Stream::captured}))
        return;
    // ready once the socket is there and the shell's desktop stands still (the output starts
    // in a plain colour, then the background and the panel come)
    std::vector<std::uint32_t> last;
    m_ready = wait_until([&] {
        if (!m_weston.running() || !file_exists(runtime + "/" + m_socket))
            return false;
        auto shot = m_x.grab();
        const bool still = !shot.empty() && shot == last
            && m_x.pixel(shot, 0, height - 1) != m_x.pixel(shot, 0, 0);  // panel and background
        last = std::move(shot);
        return still;
    }, std::chrono::seconds(30), std::chrono::milliseconds(300));
}

Weston::~Weston() { m_weston.kill(); }

void Weston::add_client_environment(std::map<std::string, std::string>& env) const
{
    env.erase("DISPLAY");
    env["WAYLAND_DISPLAY"] = m_socket;
    env["XDG_RUNTIME_DIR"] = m_runtime;
    env["XDG_SESSION_TYPE"] = "wayland";
}
