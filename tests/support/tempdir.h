// A fresh temporary folder per test, removed afterwards, and a Windows directory inside it.
#pragma once

#include <gtest/gtest.h>

#include <string>

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// Points XDG_CONFIG_HOME at <temp>/config for the test's lifetime, so the Windows directory
// is <temp>/config/tavrin (not created), and restores the old value afterwards.
class WindowsDirFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string windir() const { return m_temp.path() + "/config/tavrin"; }
    std::string ini_path() const { return windir() + "/tavrin.ini"; }
    TempDir& temp() { return m_temp; }

private:
    TempDir m_temp;
    std::string m_saved;
    bool m_had_saved = false;
};
