/*
 * Reads a WAYLAND_DEBUG client log in one forward pass and gathers what concerns each
 * xdg_toplevel. A line is matched against the calls of interest; the object it names leads through
 * a map to the record to update. The get_toplevel request has to come first, since calls on
 * objects not yet in the map are dropped. Lines with an arrow are the client's requests, the
 * others are taken as events.
 */
#include "support/waylandlog.h"

#include <cstdio>
#include <map>
#include <sstream>

namespace {

// A line "... object@id.what(args)": the object and the arguments.
bool call(const std::string& line, const std::string& what, std::string* object,
          std::string* args)
{
    const std::size_t at = line.find("." + what + "(");
    if (at == std::string::npos)
        return false;
    const std::size_t start = line.rfind(' ', at);
    *object = line.substr(start == std::string::npos ? 0 : start + 1,
                          at - (start == std::string::npos ? 0 : start + 1));
    const std::size_t open = at + what.size() + 2;
    // The last bracket ends the arguments, so a title such as "Draw (2)" stays whole.
    const std::size_t close = line.rfind(')');
    *args = close != std::string::npos && close >= open ? line.substr(open, close - open) : "";
    return true;
}

// Numbers that cannot be read stay -1. With skip 2, "0, 0, 800, 600" gives 800 by 600; a skip
// above 2 would read past the array.
WaylandSize two_numbers(const std::string& text, int skip)
{
    int values[4] = {-1, -1, -1, -1};
    std::sscanf(text.c_str(), "%d, %d, %d, %d", &values[0], &values[1], &values[2], &values[3]);
    return {values[skip], values[skip + 1]};
}

}  // namespace

std::vector<ToplevelLog> read_toplevels(const std::string& log)
{
    std::vector<ToplevelLog> toplevels;
    // Indices rather than pointers, as push_back may move the records. A reused name leads to the
    // newest toplevel.
    std::map<std::string, std::size_t> by_object;  // surface or toplevel name -> index
    std::istringstream in(log);
    std::string object, args;
    for (std::string line; std::getline(in, line);) {
        const bool sent = line.find(" -> ") != std::string::npos;
        if (sent && call(line, "get_toplevel", &object, &args)) {
            const std::size_t id = args.find("xdg_toplevel@");
            ToplevelLog t;
            t.surface = object;
            t.toplevel = id == std::string::npos ? "" : args.substr(id);
            by_object[t.surface] = by_object[t.toplevel] = toplevels.size();
            toplevels.push_back(t);
            continue;
        }
        const auto found = [&](const std::string& name) -> ToplevelLog* {
            const auto it = by_object.find(name);
            return it == by_object.end() ? nullptr : &toplevels[it->second];
        };
        ToplevelLog* t = nullptr;
        if (sent && call(line, "set_min_size", &object, &args) && (t = found(object)))
            t->min = two_numbers(args, 0);
        else if (sent && call(line, "set_max_size", &object, &args) && (t = found(object)))
            t->max = two_numbers(args, 0);
        else if (sent && call(line, "set_title", &object, &args) && (t = found(object)))
            t->title = args.size() >= 2 ? args.substr(1, args.size() - 2) : args;
        else if (sent && call(line, "set_window_geometry", &object, &args) && (t = found(object))) {
            t->geometry = two_numbers(args, 2);
            // Only configures earlier in the log count, and one match keeps the flag set.
            for (const WaylandSize& size : t->maximized)
                t->geometry_met_maximized |= size == t->geometry;
        } else if (sent && (call(line, "unset_maximized", &object, &args)
                            || call(line, "unset_fullscreen", &object, &args))
                   && (t = found(object)))
            ++t->normal_requests;
        else if (!sent && call(line, "configure", &object, &args) && (t = found(object))
                 && object == t->toplevel && args.find("array[0]") == std::string::npos) {
            // The log gives the states' length only: activated alone is 4 bytes; a size with
            // more states than that is taken as maximized (or fullscreen), which is what the
            // tests provoke.
            const WaylandSize size = two_numbers(args, 0);
            // So "800, 600, array[8]" is kept, while a width of 0, which leaves the size to the
            // client, is not.
            if (args.find("array[4]") == std::string::npos && size.width > 0)
                t->maximized.push_back(size);
        }
    }
    return toplevels;
}
