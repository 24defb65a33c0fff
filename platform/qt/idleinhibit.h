// Idle held off on Wayland while a window shows, through the compositor's idle-inhibit
// protocol (zwp_idle_inhibit_manager_v1) (platform/qt only).
// Provides: IdleInhibit.
// Not provided: compositors without the protocol (the session bus is the only hold there).
//
// The inhibitor belongs to the window's surface: the compositor neither blanks nor locks the
// outputs while that surface is visible. Qt makes a new surface each time a window is shown
// again, so the inhibitor follows the window's surface as it comes and goes.
#pragma once

#include <memory>

class QWidget;

namespace screen {

class IdleInhibit {
public:
    // Nothing happens off Wayland, or when the compositor lacks the protocol (check active()).
    explicit IdleInhibit(QWidget* window);
    ~IdleInhibit();
    IdleInhibit(const IdleInhibit&) = delete;
    IdleInhibit& operator=(const IdleInhibit&) = delete;

    bool offered() const;  // the compositor has the protocol
    bool active() const;   // an inhibitor is on the window's surface now

    class State;

private:
    std::unique_ptr<State> m_state;
};

}  // namespace screen
