// Linked into test programs that run the window layer without Qt: a fake screen is installed
// at start-up for the whole run.
#include "support/fakescreen.h"

namespace {

const bool installed = [] {
    static fakescreen::FakeScreen screen;
    port::install_screen(&screen);
    port::install_text_raster(&fakescreen::block_text());
    return true;
}();

}  // namespace
