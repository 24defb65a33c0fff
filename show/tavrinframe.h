// The show window: the picture list, the title phase, the timer cycle, painting and ending.
#pragma once

#include "common/settings.h"
#include "framework/owl.h"

class Array;
class Image;

class TavrinFrame : public TWindow {
public:
    explicit TavrinFrame(LPCSTR ATitle);
    ~TavrinFrame() override;

    void GetWindowClass(WNDCLASS& AWndClass) override;
    void Paint(HDC PaintDC, PAINTSTRUCT& PaintInfo) override;

    void WMCreate(TMessage& Msg);
    void WMTimer(TMessage& Msg);
    void WMKeyDown(TMessage& Msg);
    void WMSysKeyDown(TMessage& Msg);
    void WMLButtonDown(TMessage& Msg);
    void WMResumeLoad(TMessage& Msg);  // the search for a readable name goes on

    void BuildPictureList();  // the settings' pictures, or the scan when they name none
    void ReadInit();
    int GetWindowsFiles(const char* pathname, const char* patt);

    // The window's state, in the order it always had; read by the tests.
    char filename[settings::name_buffer_size];
    Image* image;
    Array* files;
    char path[settings::name_buffer_size];
    char pattern[6];
    int numfiles;  // not 16 bits: a scanned directory may hold more pictures than that counts
    int current;
    short firsttime;
    short delay;
    HBITMAP logo;

private:
    void DrawTitle(HDC PaintDC);
    void DrawNothingToShow(HDC PaintDC);
    void ReleaseTitle();
    enum class Load { shown, none_left, pending };
    bool LoadPicture(int index);
    Load LoadCurrent();  // the picture at `current`, or the next readable one

    DECLARE_RESPONSE_TABLE(TavrinFrame);
};
