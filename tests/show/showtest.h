// A show test: the show's own drive C: and settings (ShowDriveFixture) and the show window
// opened as its entry point opens it (ShowRun), closed again after every test.
#pragma once

#include "support/windowtesting.h"
#include "support/showfixture.h"
#include "support/showrun.h"

#include <gtest/gtest.h>

class ShowTest : public ShowDriveFixture, protected ShowRun {
protected:
    void TearDown() override
    {
        close(windowtesting::pump_pending);
        ShowDriveFixture::TearDown();
    }

    // Opens the show and checks that its window came of it.
    void open_window()
    {
        open();
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(IsWindow(frame->HWindow));
    }
};
