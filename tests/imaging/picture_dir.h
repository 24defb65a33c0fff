// A drive C: of our own for picture files, and Z: as the host's root (for /dev/full).
#pragma once

#include "support/bmp_builder.h"
#include "support/files.h"
#include "support/tempdir.h"

#include <filesystem>
#include <string>

class PictureDir : public WindowsDirFixture {
protected:
    void SetUp() override
    {
        WindowsDirFixture::SetUp();
        ASSERT_TRUE(map_drive(windir(), 'c', drive()));
        ASSERT_TRUE(map_drive(windir(), 'z', "/"));
    }

    std::string drive() { return temp() / "drive"; }
    // Writes `bytes` as C:\<name>; returns the DOS path.
    std::string put(const std::string& name, const std::string& bytes)
    {
        write_file(drive() + "/" + name, bytes);
        return "c:\\" + name;
    }
    std::string host(const std::string& name) { return drive() + "/" + name; }
};

