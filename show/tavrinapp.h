// The show program's application: its main window is the show window, opened maximized.
#pragma once

#include "framework/tapplication.h"

class TavrinApp : public TApplication {
public:
    TavrinApp(LPCSTR AName, HINSTANCE AnInstance, HINSTANCE APrevInstance, LPSTR ACmdLine,
              int ACmdShow)
        : TApplication(AName, AnInstance, APrevInstance, ACmdLine, ACmdShow)
    {
    }
    void InitInstance() override;
    void InitMainWindow() override;
};
