/*
 * Gives a test its own drive C:, a symlink under dosdevices to a temporary drive_c folder, with
 * the dos state reset around it.
 */
#include "show/showfixture.h"

#include "platform/dos/curdir.h"

#include <unistd.h>

void ShowDriveFixture::SetUp()
{
    WindowsDirFixture::SetUp();
    m_drive = temp() / "drive_c";
    make_folder(m_drive + "/windows");
    make_folder(windir() + "/dosdevices");
    ASSERT_EQ(symlink(m_drive.c_str(), (windir() + "/dosdevices/c:").c_str()), 0);
    dos::reset_state();
}

void ShowDriveFixture::TearDown()
{
    dos::reset_state();
    WindowsDirFixture::TearDown();
}
