/*
 * Resets the DOS layer's shared state before and after each test and builds drives as symbolic
 * links in a devices folder, which SetUp makes before a test maps any drive.
 */
#include "platform/dos/dostree.h"

#include "platform/dos/curdir.h"

#include <filesystem>

void DosTreeFixture::SetUp()
{
    WindowsDirFixture::SetUp();
    dos::reset_state();
    make_folder(devices());
}

void DosTreeFixture::TearDown()
{
    dos::reset_state();
    WindowsDirFixture::TearDown();
}

std::string DosTreeFixture::map_drive(const std::string& entry, const std::string& name)
{
    const std::string root = temp() / name;
    make_folder(root);
    make_link(root, devices() + "/" + entry);
    return root;
}

void DosTreeFixture::make_link(const std::string& target, const std::string& link_path)
{
    // Creating a link fails when its parent folder is missing; the target need not exist.
    std::filesystem::create_directories(std::filesystem::path(link_path).parent_path());
    std::filesystem::create_symlink(target, link_path);
}
