// A Windows directory with a dosdevices map of its own, on real temporary folders, and the
// DOS layer's current drive and directories back at their start for every test.
#pragma once

#include "support/files.h"
#include "support/tempdir.h"

#include <string>

class DosTreeFixture : public WindowsDirFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string devices() const { return windir() + "/dosdevices"; }
    // A folder <temp>/<name> made the root of drive `entry` ("c:", "D:") by a symbolic link.
    std::string map_drive(const std::string& entry, const std::string& name);
    std::string host(const std::string& relative) { return temp() / relative; }
    void make_link(const std::string& target, const std::string& link_path);
};
