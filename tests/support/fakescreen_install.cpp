// Linked into test programs that run the window layer without Qt: a fake screen is installed
// at start-up for the whole run.
#include "support/fakescreen.h"

namespace {

const bool installed = [] {
    static fakescreen::FakeScreen screen;
    port::install_screen(&screen);
    return true;
}();

}  // namespace
