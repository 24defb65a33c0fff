// The setup dialog: directory, bitmap and selection lists, the delay field, OK and Help.
#pragma once

#include "common/settings.h"
#include "framework/owl.h"
#include "framework/tdialog.h"
#include "platform/refusal.h"
#include "platform/user/controls.h"

#include <string>

class Array;
class SortedArray;
class TEdit;
class TListBox;

class TDlg : public TDialog {
public:
    TDlg();
    ~TDlg() override;

    LPCSTR GetClassName() override;
    void GetWindowClass(WNDCLASS& AWndClass) override;

    void WMInitDialog(TMessage& Msg) override;
    void HandleAddMsg(TMessage& Msg);
    void HandleRemMsg(TMessage& Msg);
    void HandleAddAllMsg(TMessage& Msg);
    void HandleRemAllMsg(TMessage& Msg);
    void HandleHelp(TMessage& Msg);
    void HandleDirecMsg(TMessage& Msg);
    void Ok(TMessage& Msg) override;

    void ReadInit();
    // Stores the settings and sees them reach the disk, or says why not, in plain words.
    Result<void> SaveSettings();
    void RefreshFiles();
    int GetFiles(const char* pathname, const char* patt);

    // The dialog's state, in the order it always had; read by the tests.
    SortedArray* files;
    Array* PickedFiles;
    char path[settings::name_buffer_size];
    char pattern[settings::name_buffer_size];
    int numfiles;  // not 16 bits: a directory may hold more bitmaps than that counts
    short numPickedFiles;
    short delay;
    TListBox* FileList;
    TListBox* SelFiles;
    TListBox* DirList;
    TEdit* TimeDelay;

private:
    void AddPicked(const char* name);
    void FollowCurrentDirectory();
    void ClearPicked();
    void TellSaveFailed(const char* reason);
    void TellSelectionFull(int left_out);
    void TellFolderRefused(const char* folder, const char* reason);

    // A stored directory too long for `path`, written back as it was unless the user moves.
    std::string keptDirec;

    DECLARE_RESPONSE_TABLE(TDlg);
};
