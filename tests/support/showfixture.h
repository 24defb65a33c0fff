// A drive C: of the test's own (dosdevices/c: -> a temporary folder holding windows/), an
// empty Windows directory, and writing the settings file as a stored text.
#pragma once

#include "support/files.h"
#include "support/tempdir.h"

#include <string>

class ShowDriveFixture : public WindowsDirFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string drive_c() const { return m_drive; }            // host folder of drive C
    std::string windows_dir() const { return m_drive + "/windows"; }
    void write_ini(const std::string& text) { write_file(ini_path(), text); }
    void add_picture(const std::string& name, const std::string& bytes)
    {
        write_file(windows_dir() + "/" + name, bytes);
    }

private:
    std::string m_drive;
};
