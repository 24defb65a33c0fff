/*
 * Checks the resource compiler from two sides. The first tests look up, through find_resource,
 * entries compiled into this program and compare them byte for byte with the source files in
 * data_dir. The others run the compiler as a separate process by way of run_rc, and check its exit
 * status, its error text and the source it generates.
 */
#include "platform/kernel/resource.h"
#include "support/files.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace {

const std::string data_dir = RC_TEST_DATA;

// A missing entry gives an empty string, so comparing it with a non-empty file fails instead of
// crashing. The size is passed on because the data may hold zero bytes.
std::string bytes_of(const ResourceEntry* entry)
{
    return entry == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(entry->data), entry->size);
}

// sample.rc is compiled into this test by tavrin_add_resources, as a program's script is.
TEST(ResourceCompiler, compiled_table_holds_each_file_whole)
{
    const std::string bitmap = read_file(data_dir + "/tiny.bmp");
    // Without this an unreadable file would equal a missing resource, both being empty.
    ASSERT_FALSE(bitmap.empty());
    EXPECT_EQ(bytes_of(find_resource(nullptr, "PICTURE", ResourceType::bitmap)), bitmap);
    // Names match in either case, and number 7 can be given as MAKEINTRESOURCE or as the text #7.
    EXPECT_EQ(bytes_of(find_resource(nullptr, "picture", ResourceType::bitmap)), bitmap);
    EXPECT_EQ(bytes_of(find_resource(nullptr, MAKEINTRESOURCE(7), ResourceType::bitmap)), bitmap);
    EXPECT_EQ(bytes_of(find_resource(nullptr, "#7", ResourceType::bitmap)), bitmap);
    EXPECT_EQ(bytes_of(find_resource(nullptr, "AppIcon", ResourceType::icon)), read_file(data_dir + "/tiny.ico"));
    EXPECT_EQ(bytes_of(find_resource(nullptr, "POINTER", ResourceType::cursor)), read_file(data_dir + "/tiny.cur"));
    EXPECT_EQ(find_resource(nullptr, "POINTER", ResourceType::icon), nullptr);  // the type is part of the key
}

TEST(ResourceCompiler, names_are_upper_case_and_numbers_have_no_name)
{
    const ResourceEntry* named = find_resource(nullptr, "pointer", ResourceType::cursor);
    ASSERT_NE(named, nullptr);
    EXPECT_STREQ(named->name, "POINTER");
    const ResourceEntry* numbered = find_resource(nullptr, MAKEINTRESOURCE(7), ResourceType::bitmap);
    ASSERT_NE(numbered, nullptr);
    EXPECT_EQ(numbered->name, nullptr);
    EXPECT_EQ(numbered->id, 7u);
}

TEST(ResourceCompiler, dialog_is_the_exact_statement_text_through_end)
{
    const std::string script = read_file(data_dir + "/sample.rc");
    const std::size_t begin = script.find("About DIALOG");
    // The 3 takes in the word END itself. The search stops at the first capital END after the
    // start, so no text inside the sample's dialog may contain one.
    const std::size_t end = script.find("END", begin) + 3;
    // Has to come before substr, which throws when begin is npos.
    ASSERT_NE(begin, std::string::npos);
    const ResourceEntry* dialog = find_resource(nullptr, "ABOUT", ResourceType::dialog);
    EXPECT_EQ(bytes_of(dialog), script.substr(begin, end - begin));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->data[dialog->size], '\0');  // usable as a C string too
}

// status is the exit status, or -1 when the command did not exit normally, a value no exit status
// can have.
struct RunResult {
    int status;
    std::string errors;
};

// The command goes through the shell. The program path and the stderr file are quoted here, but
// arguments is pasted in as it stands, so callers quote their own paths. Standard error lands in
// temp, which has to exist until it has been read.
RunResult run_rc(const TempDir& temp, const std::string& arguments)
{
    const std::string command = std::string("'") + TAVRIN_RC_PATH + "' " + arguments + " 2>'" + (temp / "stderr") + "'";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read_file(temp / "stderr")};
}

struct BadScript {
    const char* name;
    std::string script;
    std::string error;  // after "script.rc"
};

TEST(ResourceCompiler, broken_scripts_fail_with_file_line_and_reason)
{
    const BadScript cases[] = {
        {"unknown statement", "X STRINGTABLE\n", ":1: unknown statement 'STRINGTABLE'"},
        {"string table", "\nSTRINGTABLE\nBEGIN\n  1, \"one\"\nEND\n", ":2: unknown statement 'STRINGTABLE'"},
        {"missing file", "\nA BITMAP \"missing.bmp\"\n", ":2: cannot read 'missing.bmp'"},
        {"not a bitmap", "A BITMAP \"junk.bmp\"\n", ":1: 'junk.bmp' is not a BMP file"},
        {"icon as cursor", "C CURSOR \"tiny.ico\"\n", ":1: 'tiny.ico' is not a cursor file"},
        {"bad control, at its own line", "\n\nD DIALOG 0, 0, 1, 1\nBEGIN\n  LTEXT \"a\", -1, 0, 0, 5\nEND\n",
         ":5: expected ',' after the control's width"},
        {"dialog without END", "D DIALOG 0, 0, 1, 1\nBEGIN\n", ":1: dialog has no END"},
        {"defined twice", "A BITMAP \"tiny.bmp\"\na BITMAP \"tiny.bmp\"\n", ":2: resource defined twice"},
        {"number zero", "0 BITMAP \"tiny.bmp\"\n", ":1: expected a resource name or number"},
        {"no file name", "A BITMAP 5\n", ":1: expected the quoted name of the file"},
        {"string never ends", "A BITMAP \"tiny.bmp\n", ":1: string never ends on its line"},
        {"preprocessor", "#include <windows.h>\n", ":1: preprocessor lines are not supported"},
    };
    for (const BadScript& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps an out.cpp left by an earlier one from failing this
        // one.
        TempDir temp;
        write_file(temp / "script.rc", c.script);
        write_file(temp / "junk.bmp", "not a picture");
        write_file(temp / "tiny.ico", read_file(data_dir + "/tiny.ico"));
        write_file(temp / "tiny.bmp", read_file(data_dir + "/tiny.bmp"));
        const RunResult result = run_rc(temp, "-o '" + (temp / "out.cpp") + "' '" + (temp / "script.rc") + "'");
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.errors, temp / "script.rc" + c.error + "\n");
        EXPECT_FALSE(file_exists(temp / "out.cpp"));
    }
}

// The here.bmp in art is not a BMP file, so picking it would fail the run; there.bmp exists only
// in art and proves that -I is searched.
TEST(ResourceCompiler, files_are_found_beside_the_script_before_the_include_folders)
{
    TempDir temp;
    make_folder(temp / "art");
    write_file(temp / "script.rc", "A BITMAP \"here.bmp\"\nB BITMAP \"there.bmp\"\n");
    write_file(temp / "here.bmp", read_file(data_dir + "/tiny.bmp"));
    write_file(temp / "art/here.bmp", "not a picture");  // must not be the one taken
    write_file(temp / "art/there.bmp", read_file(data_dir + "/tiny.bmp"));
    const RunResult result = run_rc(temp, "-o '" + (temp / "out.cpp") + "' -I '" + (temp / "art") + "' '" + (temp / "script.rc") + "'");
    EXPECT_EQ(result.status, 0) << result.errors;
    const std::string source = read_file(temp / "out.cpp");
    EXPECT_NE(source.find("register_resources(entries"), std::string::npos);
    EXPECT_NE(source.find("{ResourceType::bitmap, \"B\", 0,"), std::string::npos);
}

// Exit status 2 sets a wrong command line apart from the 1 of a broken script. The cases are no
// arguments, no -o, no script, two scripts and an unknown option.
TEST(ResourceCompiler, wrong_command_lines_print_usage)
{
    TempDir temp;
    for (const char* arguments : {"", "script.rc", "-o out.cpp", "-o out.cpp a.rc b.rc", "-x -o out.cpp a.rc"}) {
        SCOPED_TRACE(arguments);
        const RunResult result = run_rc(temp, arguments);
        EXPECT_EQ(result.status, 2);
        EXPECT_NE(result.errors.find("usage:"), std::string::npos);
    }
}

}  // namespace
