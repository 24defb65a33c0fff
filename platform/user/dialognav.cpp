/*
 * Chooses the control a key leads to by index arithmetic over a NavControl list, without touching
 * any window. Both searches step round a ring and take the first control that qualifies: the whole
 * list for Tab, one group for the arrows. Callers must handle -1.
 */
#include "platform/user/dialognav.h"

namespace {

constexpr int id_ok = 1;

bool reachable(const NavControl& control) { return control.tab_stop && control.usable; }

}  // namespace

int first_tab_stop(const std::vector<NavControl>& controls)
{
    return next_tab_stop(controls, -1, false);
}

int next_tab_stop(const std::vector<NavControl>& controls, int from, bool backwards)
{
    const int count = static_cast<int>(controls.size());
    if (count == 0)
        return -1;
    if (from < 0 || from >= count)
        from = backwards ? 0 : count - 1;  // so that the first step lands on an end
    for (int step = 1; step <= count; ++step) {
        // Going back adds count - step, which keeps the remainder from turning negative: from 0 of
        // 4, the first step gives (0 + 3) % 4 = 3. The last step returns to `from` itself.
        const int offset = backwards ? count - step : step;
        const int index = (from + offset) % count;
        if (reachable(controls[static_cast<std::size_t>(index)]))
            return index;
    }
    return -1;
}

int next_in_group(const std::vector<NavControl>& controls, int from, bool backwards)
{
    const int count = static_cast<int>(controls.size());
    if (from < 0 || from >= count)
        return -1;
    int start = from;
    while (start > 0 && !controls[static_cast<std::size_t>(start)].group_start)
        --start;
    int end = from + 1;
    while (end < count && !controls[static_cast<std::size_t>(end)].group_start)
        ++end;
    // With groups starting at 0 and 3 among 5 controls, `from` 4 gives start 3, end 5 and size 2,
    // so either direction tries 3.
    const int size = end - start;
    for (int step = 1; step < size; ++step) {
        const int offset = backwards ? size - step : step;
        const int index = start + (from - start + offset) % size;
        const NavControl& control = controls[static_cast<std::size_t>(index)];
        if (control.usable && control.focusable)
            return index;
    }
    return from;
}

int enter_command_id(const std::vector<NavControl>& controls, int focus)
{
    if (focus >= 0 && focus < static_cast<int>(controls.size())) {
        const NavControl& focused = controls[static_cast<std::size_t>(focus)];
        if (focused.push_button && focused.usable)
            return focused.id;
    }
    // Also reached when the focused push button is hidden or disabled.
    for (const NavControl& control : controls) {
        if (control.default_button && control.usable)
            return control.id;
    }
    return id_ok;
}
