/*
 * Looks up a window's xdg_toplevel and sends requests on it past Qt. Both public functions return
 * false, with nothing sent, when the lookup finds none; true says that the requests were made, not
 * that the compositor has acted on them.
 */
#include "platform/qt/waylandtoplevel.h"

#include "platform/qt/screen.h"

#include "xdg-shell-client-protocol.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

namespace screen {
namespace {

xdg_toplevel* toplevel_of(QWindow* window)
{
    // handle() is null until Qt has made the platform window, so a window not yet created ends
    // here.
    if (window == nullptr || window->handle() == nullptr
        || !on_wayland())
        return nullptr;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native ? static_cast<xdg_toplevel*>(native->nativeResourceForWindow("xdg_toplevel", window))
                  : nullptr;
}

}  // namespace

bool tell_toplevel_size_limits(QWindow* window, QSize size)
{
    xdg_toplevel* toplevel = toplevel_of(window);
    if (toplevel == nullptr)
        return false;
    // Both are state of the next commit, which Qt makes when it next draws the window.
    xdg_toplevel_set_min_size(toplevel, size.width(), size.height());
    xdg_toplevel_set_max_size(toplevel, size.width(), size.height());
    return true;
}

bool ask_toplevel_normal(QWindow* window, bool maximized, bool fullscreen)
{
    xdg_toplevel* toplevel = toplevel_of(window);
    if (toplevel == nullptr)
        return false;
    // With both flags false nothing is sent, yet the result is still true.
    if (maximized)
        xdg_toplevel_unset_maximized(toplevel);
    if (fullscreen)
        xdg_toplevel_unset_fullscreen(toplevel);
    return true;
}

}  // namespace screen
