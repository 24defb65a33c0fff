// A window of another client, as a screen-saver daemon makes one for its saver to draw in:
// made, resized and destroyed on a connection of the test's own, which it holds open.
#pragma once

#include "support/xwindows.h"

#include <cstdint>
#include <string>

struct _XDisplay;

class ForeignWindow {
public:
    // A mapped window at `where` on X screen `screen_number` of `display`, filled with
    // `background`, of the screen's depth or of 32 bits with alpha (what a compositing
    // desktop's windows may have); check ok().
    enum class Depth { screen, argb32 };
    ForeignWindow(const std::string& display, ScreenRect where, std::uint32_t background = 0xFFFFFF,
                  int screen_number = 0, Depth depth = Depth::screen);
    ~ForeignWindow();
    ForeignWindow(const ForeignWindow&) = delete;
    ForeignWindow& operator=(const ForeignWindow&) = delete;

    bool ok() const { return m_id != 0; }
    unsigned long id() const { return m_id; }
    const ScreenRect& where() const { return m_where; }
    // The centre of the 640 x 480 area a saver draws in this window, in screen coordinates.
    int area_x() const { return m_where.x + (m_where.width - 640) / 2; }
    int area_y() const { return m_where.y + (m_where.height - 480) / 2; }

    void resize(int width, int height);
    void clear();  // back to its background, as a daemon leaves it between savers
    void destroy();
    // The events any client selects on the window now (the union over the clients).
    long selected_events() const;

private:
    _XDisplay* m_display = nullptr;
    unsigned long m_id = 0;
    ScreenRect m_where;
};

// Fills the root window of `display` with `colour`, so any drawing past a window shows.
bool paint_root(const std::string& display, std::uint32_t colour);
