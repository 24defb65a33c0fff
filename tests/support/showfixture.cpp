/*
 * Adds a temporary drive C: to the Windows directory fixture and resets the DOS state before and
 * after each test.
 */
#include "support/showfixture.h"

#include "platform/dos/curdir.h"

void ShowDriveFixture::SetUp()
{
    WindowsDirFixture::SetUp();
    m_drive = temp() / "drive_c";
    make_folder(m_drive + "/windows");
    ASSERT_TRUE(map_drive(windir(), 'c', m_drive));
    dos::reset_state();
}

void ShowDriveFixture::TearDown()
{
    dos::reset_state();
    WindowsDirFixture::TearDown();
}
