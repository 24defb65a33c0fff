// An ordinary user for the programs and daemons that refuse to run as root (screen savers,
// sway). Tests run as root use the account "tavrin-test", made once with useradd when missing
// (parallel test processes agree through a lock); tests run as anyone else use their own user.
// A Process started with the user runs as it (its uid, gid and supplementary groups).
#pragma once

#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

class TestUser {
public:
    // The one user of this test process; check ok().
    static const TestUser& get();

    bool ok() const { return m_ok; }
    const std::string& why() const { return m_why; }  // why it could not be had
    const std::string& name() const { return m_name; }
    uid_t uid() const { return m_uid; }
    gid_t gid() const { return m_gid; }
    const std::vector<gid_t>& groups() const { return m_groups; }
    // True when the user is not the test's own (the tests run as root).
    bool is_other() const { return m_uid != geteuid_value(); }

    // Gives `path` and everything in it to the user, so its programs may write there; a
    // no-op for the test's own user. False when a file could not be handed over.
    bool own(const std::string& path) const;
    // `env` for a child of the user: HOME and XDG_RUNTIME_DIR at `home` (made when missing,
    // mode 0700, given to the user with all it holds; its parent must let the user through,
    // as a test's temporary folder in /tmp does); a file named by XAUTHORITY is copied there
    // for the user to read.
    void add_environment(std::map<std::string, std::string>& env, const std::string& home) const;

private:
    TestUser();
    static uid_t geteuid_value();
    bool m_ok = false;
    std::string m_why;
    std::string m_name;
    uid_t m_uid = 0;
    gid_t m_gid = 0;
    std::vector<gid_t> m_groups;
};
