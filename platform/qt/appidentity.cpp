#include "platform/qt/appidentity.h"

#include <QGuiApplication>

namespace screen {
namespace {

const char* identity = "tavrin";

}  // namespace

void set_application_identity(const char* name)
{
    if (name != nullptr && *name != '\0')
        identity = name;
}

const char* application_identity() { return identity; }

void apply_application_identity()
{
    // xcb takes the class from the application name and the instance from argv[0]; Wayland's
    // app id is the desktop file name.
    QCoreApplication::setApplicationName(QString::fromUtf8(identity));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(identity));
}

}  // namespace screen
