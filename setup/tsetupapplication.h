// The setup program's application: its main window is the setup dialog.
#pragma once

#include "framework/tapplication.h"

class TSetupApplication : public TApplication {
public:
    TSetupApplication(LPCSTR AName, HINSTANCE AnInstance, HINSTANCE APrevInstance,
                      LPSTR ACmdLine, int ACmdShow)
        : TApplication(AName, AnInstance, APrevInstance, ACmdLine, ACmdShow)
    {
    }
    void InitMainWindow() override;
};
