// How the show reads the window a screen-saver daemon names: every way the daemons write it,
// which way wins, and the ids that are no window.
#include "platform/qt/winmain/saverrequest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Kind = SaverRequest::Kind;

// One row of either table. Kinds that name no window expect id 0, and the table of refusals
// compares only the kind and the presence of a problem text.
struct RequestCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* variable;  // XSCREENSAVER_WINDOW; null: not set
    Kind kind;
    std::uint32_t id;
};

// Calls the reader as main would, with the arguments in writable char arrays. They live only until
// this function returns.
SaverRequest read(std::vector<std::string> arguments, const char* variable)
{
    // The program name takes slot 0. It goes in before any pointer is taken, because inserting
    // moves the strings and would leave earlier pointers dangling.
    arguments.insert(arguments.begin(), "tavrin");
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    // The null that ends argv by convention; the count passed below leaves it out.
    argv.push_back(nullptr);
    return read_saver_request(static_cast<int>(arguments.size()), argv.data(), variable);
}

TEST(SaverRequest, names_the_window_each_way_the_daemons_write_it)
{
    // Together the rows fix the precedence: -window-id first, then the variable, then -root, which
    // means the root window only when neither of the others is given. The hex and decimal rows
    // describe equal ids: 0x1a00007 is 27262983 and 0x400007 is 4194311.
    const RequestCase cases[] = {
        {"nothing: a window of its own", {}, nullptr, Kind::none, 0},
        {"other arguments are ignored", {"picture.bmp", "-x"}, nullptr, Kind::none, 0},
        {"variable in hex", {}, "0x1a00007", Kind::window, 0x1a00007},
        {"variable in upper-case hex", {}, "0X1A00007", Kind::window, 0x1a00007},
        {"variable in decimal", {}, "27262983", Kind::window, 27262983},
        {"-root alone: the root window", {"-root"}, nullptr, Kind::root, 0},
        {"--root alone", {"--root"}, nullptr, Kind::root, 0},
        {"-root with the variable: its window", {"-root"}, "4194311", Kind::window, 4194311},
        {"-window-id in hex", {"-window-id", "0x400007"}, nullptr, Kind::window, 0x400007},
        {"--window-id in decimal", {"--window-id", "4194311"}, nullptr, Kind::window, 4194311},
        {"-window-id wins over the variable", {"-window-id", "12"}, "0x99", Kind::window, 12},
        {"the largest id", {"--window-id", "0xffffffff"}, nullptr, Kind::window, 0xFFFFFFFFu},
    };
    for (const RequestCase& c : cases) {
        const SaverRequest request = read(c.arguments, c.variable);
        EXPECT_EQ(request.kind, c.kind) << c.name << ": " << request.problem;
        EXPECT_EQ(request.id, c.id) << c.name;
    }
}

TEST(SaverRequest, refuses_what_is_no_window_id_and_says_what_it_was)
{
    // An empty variable is refused while a null one means "not set", so the two must stay distinct
    // up to the reader. 4294967296 is 2 to the 32nd, one more than the largest id accepted above;
    // cut to 32 bits it would turn into 0.
    const RequestCase cases[] = {
        {"text in the variable", {}, "screensaver", Kind::invalid, 0},
        {"an empty variable", {}, "", Kind::invalid, 0},
        {"zero, X's no-window", {"--window-id", "0"}, nullptr, Kind::invalid, 0},
        {"hex zero", {}, "0x0", Kind::invalid, 0},
        {"a bare 0x", {"-window-id", "0x"}, nullptr, Kind::invalid, 0},
        {"trailing text", {"-window-id", "123abc"}, nullptr, Kind::invalid, 0},
        {"a sign", {"-window-id", "-5"}, nullptr, Kind::invalid, 0},
        {"leading space", {}, " 42", Kind::invalid, 0},
        {"past 32 bits", {"-window-id", "4294967296"}, nullptr, Kind::invalid, 0},
        {"past 32 bits in hex", {}, "0x100000000", Kind::invalid, 0},
        {"-window-id with nothing after it", {"-window-id"}, nullptr, Kind::invalid, 0},
        {"a bad -window-id is not saved by a good variable", {"-window-id", "x"}, "0x400007",
         Kind::invalid, 0},
    };
    for (const RequestCase& c : cases) {
        const SaverRequest request = read(c.arguments, c.variable);
        EXPECT_EQ(request.kind, c.kind) << c.name;
        EXPECT_FALSE(request.problem.empty()) << c.name;
    }
    // The message has to quote the rejected text, or name the option that lacks its value, so that
    // a user can see which setting to correct.
    EXPECT_NE(read({}, "screensaver").problem.find("\"screensaver\""), std::string::npos);
    EXPECT_NE(read({"-window-id"}, nullptr).problem.find("-window-id"), std::string::npos);
}

}  // namespace
