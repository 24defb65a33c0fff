#include "support/testuser.h"

#include "support/process.h"
#include "support/files.h"

#include <chrono>
#include <filesystem>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

constexpr const char* account = "tavrin-test";

// Makes the account unless it is there; the account's entry once it is. Test processes
// running at once may all try: useradd locks the user database, so one makes the account and
// the others fail ("in use" or "exists") and find it on the next look.
const passwd* ensure_account(std::string& why)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        if (const passwd* entry = getpwnam(account))
            return entry;
        const RunResult made = run({"useradd", "--system", "--user-group", "--no-create-home",
                                    "--home-dir", "/nonexistent", "--shell", "/usr/sbin/nologin",
                                    account}, base_environment());
        if (made.exit_code == 0 || made.exit_code == 9)  // made, or made by another
            continue;
        why = "useradd " + std::string(account) + " failed: " + made.err;
        if (made.exit_code != 10)  // 10: the user database is locked by another; try again
            return nullptr;
        usleep(20000);
    }
    return getpwnam(account);
}

}  // namespace

uid_t TestUser::geteuid_value() { return geteuid(); }

const TestUser& TestUser::get()
{
    static const TestUser user;
    return user;
}

TestUser::TestUser()
{
    const passwd* entry = geteuid() == 0 ? ensure_account(m_why) : getpwuid(geteuid());
    if (entry == nullptr) {
        if (m_why.empty())
            m_why = "the current user has no account entry";
        return;
    }
    m_name = entry->pw_name;
    m_uid = entry->pw_uid;
    m_gid = entry->pw_gid;
    int count = 16;
    m_groups.resize(static_cast<std::size_t>(count));
    while (getgrouplist(m_name.c_str(), m_gid, m_groups.data(), &count) < 0)
        m_groups.resize(static_cast<std::size_t>(count));
    m_groups.resize(static_cast<std::size_t>(count));
    m_ok = true;
}

bool TestUser::own(const std::string& path) const
{
    if (!is_other())
        return true;
    namespace fs = std::filesystem;
    bool all = lchown(path.c_str(), m_uid, m_gid) == 0;
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(path, error)))
        return all;
    for (auto at = fs::recursive_directory_iterator(path, error);
         !error && at != fs::recursive_directory_iterator(); at.increment(error))
        all = lchown(at->path().c_str(), m_uid, m_gid) == 0 && all;
    return all && !error;
}

void TestUser::add_environment(std::map<std::string, std::string>& env, const std::string& home) const
{
    make_folder(home);
    chmod(home.c_str(), 0700);
    env["HOME"] = home;
    env["XDG_RUNTIME_DIR"] = home;
    if (const auto authority = env.find("XAUTHORITY"); authority != env.end() && is_other()) {
        // a copy of its own: the test's authority file stays the test's
        const std::string copy = home + "/.Xauthority";
        write_file(copy, read_file(authority->second));
        authority->second = copy;
    }
    own(home);
}
