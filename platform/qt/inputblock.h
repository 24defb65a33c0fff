// Windows that take no input while they look as before: the old system's disabled top-level
// window, as a dialog is behind a modal message box.
// Provides: block_window_input.
// Not provided: disabled child controls, which Qt disables (and greys) itself.
//
// Qt's own disabling greys every control of a window, the title picture included. A disabled
// top-level window of the old system kept its colours: it only took no clicks, keys or wheel
// turns, and the user could not close it. So a top-level window is disabled here by a filter
// on the application that drops those events for it and everything inside it.
#pragma once

class QWidget;

namespace screen {

// `window` (a top-level widget) takes input again only after a call with `blocked` false.
void block_window_input(QWidget* window, bool blocked);

}  // namespace screen
