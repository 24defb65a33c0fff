// Dialog keyboard navigation: which control Tab, Shift+Tab, the arrows and Enter reach.
// Provides: NavControl, first_tab_stop, next_tab_stop, next_in_group, enter_command_id.
// Not provided: mnemonics, radio-button checking.
#pragma once

#include "platform/wintypes.h"

#include <vector>

// A control of the dialog as the keyboard sees it, in template order.
struct NavControl {
    int id;
    bool tab_stop;      // WS_TABSTOP
    bool usable;        // visible and enabled
    bool push_button;   // a push button (default or not)
    bool default_button;  // drawn as the default now (the focused push button, else the template's)
    bool group_start = false;  // WS_GROUP: a group runs from here to the next one with it
    bool focusable = true;     // takes the focus (labels and pictures do not)
};

// Index of the first usable control with a tab stop; -1 when there is none.
int first_tab_stop(const std::vector<NavControl>& controls);

// Index of the next (or, backwards, previous) usable tab stop after `from`, wrapping round;
// `from` may be -1 or a control without a tab stop (a list box reached with the mouse).
// `from` itself when it is the only one; -1 when there is none.
int next_tab_stop(const std::vector<NavControl>& controls, int from, bool backwards);

// Index of the next (or, backwards, previous) usable, focusable control of `from`'s group,
// wrapping inside the group; the first control starts the first group. `from` itself when
// no other qualifies; -1 when `from` is no control.
int next_in_group(const std::vector<NavControl>& controls, int from, bool backwards);

// The id Enter sends as a command: the focused push button's, else the one drawn as the
// default, else IDOK (1), the id the dialog manager presses when no button is marked default.
int enter_command_id(const std::vector<NavControl>& controls, int focus);
