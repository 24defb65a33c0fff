/*
 * Makes and removes a folder per test, and for the fixture redirects XDG_CONFIG_HOME into it.
 */
#include "support/tempdir.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

TempDir::TempDir()
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && base[0] ? base : "/tmp") + "/tavrin-test-XXXXXX";
    // mkdtemp() replaces the X's in place, so pattern then holds the real path.
    if (mkdtemp(pattern.data()) == nullptr)
        ADD_FAILURE() << "mkdtemp failed for " << pattern;
    m_path = pattern;
}

TempDir::~TempDir()
{
    std::error_code ignored;  // a leftover temporary folder is not a test failure
    // A test may have taken away the folder's permissions, without which its contents could not be
    // removed.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

void WindowsDirFixture::SetUp()
{
    // Unset is told apart from empty, so TearDown() can restore either.
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) {
        m_saved = old;
        m_had_saved = true;
    }
    setenv("XDG_CONFIG_HOME", (m_temp.path() + "/config").c_str(), 1);
}

void WindowsDirFixture::TearDown()
{
    if (m_had_saved)
        setenv("XDG_CONFIG_HOME", m_saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}
