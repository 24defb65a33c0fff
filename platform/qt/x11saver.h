// The X server's own screen saver held off while a show covers the screen (platform/qt only).
// Provides: X11SaverHold.
// Not provided: the desktop's screen-saver service (screenawake.h asks that); DPMS settings.
//
// Where the server has the MIT-SCREEN-SAVER extension, the saver is suspended: the server
// neither blanks nor starts a saver until the suspension is lifted, and lifts it by itself
// when the program's connection closes, so a show killed outright leaves nothing suspended.
// Elsewhere the saver is reset at a quarter of its timeout, at most every 250 ms and at
// least every 10 s, so no timeout the user can set runs out during the show.
#pragma once

#include <memory>

class QTimer;
struct _XDisplay;

namespace screen {

class X11SaverHold {
public:
    enum class How { suspended, reset };

    // Holds the saver off on Qt's connection; check `how`.
    explicit X11SaverHold(_XDisplay* display);
    ~X11SaverHold();  // lifts the suspension, or stops resetting
    X11SaverHold(const X11SaverHold&) = delete;
    X11SaverHold& operator=(const X11SaverHold&) = delete;

    How how() const { return m_how; }

private:
    void reset();

    _XDisplay* m_display;  // Qt's: it stays open
    How m_how = How::reset;
    std::unique_ptr<QTimer> m_timer;
};

}  // namespace screen
