// Dialog keyboard navigation: which control Tab, Shift+Tab and Enter reach.
// Provides: NavControl, first_tab_stop, next_tab_stop, enter_command_id.
// Not provided: groups and arrow keys (radio buttons), mnemonics.
#pragma once

#include "platform/wintypes.h"

#include <vector>

// A control of the dialog as the keyboard sees it, in template order.
struct NavControl {
    int id;
    bool tab_stop;      // WS_TABSTOP
    bool usable;        // visible and enabled
    bool push_button;   // a push button (default or not)
    bool default_button;  // BS_DEFPUSHBUTTON
};

// Index of the first usable control with a tab stop; -1 when there is none.
int first_tab_stop(const std::vector<NavControl>& controls);

// Index of the next (or, backwards, previous) usable tab stop after `from`, wrapping round;
// `from` may be -1 or a control without a tab stop (a list box reached with the mouse).
// `from` itself when it is the only one; -1 when there is none.
int next_tab_stop(const std::vector<NavControl>& controls, int from, bool backwards);

// The id Enter sends as a command: the focused push button's, else the default button's,
// else IDOK (1), the id the dialog manager presses when no button is marked default.
int enter_command_id(const std::vector<NavControl>& controls, int focus);
