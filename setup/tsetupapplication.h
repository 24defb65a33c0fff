// The setup program's application: its main window is the setup dialog.
#pragma once

#include "framework/tapplication.h"

class TSetupApplication : public TApplication {
public:
    TSetupApplication(LPCSTR lpszName, HINSTANCE hInstance, HINSTANCE hPrevInstance,
                      LPSTR lpszCmdLine, int nCmdShow)
        : TApplication(lpszName, hInstance, hPrevInstance, lpszCmdLine, nCmdShow)
    {
    }
    void InitMainWindow() override;
};
