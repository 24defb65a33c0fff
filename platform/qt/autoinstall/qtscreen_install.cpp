// Linked into test and benchmark programs that run on Qt's platform without the programs'
// entry point: the window layer gets the Qt screen at start-up, as WinMain would be given it.
#include "platform/qt/qtscreen.h"

namespace {

const bool installed = [] {
    install_qt_screen();
    return true;
}();

}  // namespace
