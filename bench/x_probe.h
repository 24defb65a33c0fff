// Looking at one pixel of a private X server's screen, for the benchmarks that count a frame
// once the server has it.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

struct _XDisplay;

class XProbe {
public:
    explicit XProbe(const std::string& display);
    ~XProbe();
    XProbe(const XProbe&) = delete;
    XProbe& operator=(const XProbe&) = delete;

    bool ok() const { return m_display != nullptr; }
    // The screen's pixel at (x, y) as 0x00RRGGBB, read by a round trip to the server.
    std::uint32_t pixel(int x, int y) const;
    // Polls the pixel until it is (or, with `equal` false, is no longer) `color`, each channel
    // within 2 (a scaled picture rounds); false when the deadline passes first.
    bool wait_for(int x, int y, std::uint32_t color, std::chrono::milliseconds deadline,
                  bool equal = true) const;

private:
    _XDisplay* m_display = nullptr;
};
