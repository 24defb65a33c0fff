/*
 * Asks Qt for its X11 interface anew at each call, so both functions give null before the
 * application object exists as well as on other platforms.
 */
#include "platform/qt/x11connection.h"

#include <QGuiApplication>

namespace screen {
namespace {

const QNativeInterface::QX11Application* x11()
{
    return qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
}

}  // namespace

xcb_connection_t* x11_connection() { return x11() ? x11()->connection() : nullptr; }
_XDisplay* x11_display() { return x11() ? x11()->display() : nullptr; }

}  // namespace screen
