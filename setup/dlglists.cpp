// The bitmap, selection and directory lists, and the four buttons between them.
#include "setup/tdlg.h"

#include "containers/array.h"
#include "containers/sorted_array.h"
#include "containers/string_item.h"
#include "framework/tlistbox.h"
#include "platform/dos/dirsearch.h"
#include "platform/dos/curdir.h"
#include "platform/user/dialog.h"
#include "platform/user/messagebox.h"
#include "setup/setupcontrols.h"

#include <cstdio>
#include <cstring>
#include <string>

using namespace setup_controls;

namespace {

// The stored count of selections is 16 bits wide: no more are picked than it can hold.
constexpr short max_count = 32767;

}  // namespace

void TDlg::RefreshFiles()
{
    files->flush();
    numfiles = 0;
    FileList->ClearList();
    GetFiles(path, pattern);
    for (int i = 0; i < numfiles; ++i)
        FileList->AddString((*files)[i]);
    SelFiles->ClearList();
    for (short i = 0; i < numPickedFiles; ++i)
        SelFiles->AddString((*PickedFiles)[i]);
}

int TDlg::GetFiles(const char* pathname, const char* patt)
{
    char temp[settings::name_buffer_size];
    numfiles = 0;
    if (!settings::join_name(temp, pathname, patt))
        return numfiles;
    dos::ffblk fileinfo;
    int done = dos::findfirst(temp, &fileinfo, dos::FA_DIREC);
    while (!done) {
        if (!(fileinfo.ff_attrib & dos::FA_DIREC)) {
            files->add(new String(fileinfo.ff_name));
            ++numfiles;
        }
        done = dos::findnext(&fileinfo);
    }
    return numfiles;
}

// Focus passing through the list changes nothing: the picked bitmap stays picked.
void TDlg::HandleDirecMsg(TMessage& Msg)
{
    if (Msg.LP.Hi == LBN_SETFOCUS || Msg.LP.Hi == LBN_KILLFOCUS)
        return;
    char buff[settings::name_buffer_size];
    if (Msg.LP.Hi == LBN_DBLCLK && DlgDirSelect(HWindow, buff, id_directories)) {
        // A folder that cannot be entered is named with the reason, and the lists stay on the
        // folder they show.
        if (std::strlen(buff) + std::strlen(pattern) >= sizeof buff) {
            buff[std::strlen(buff) - 1] = '\0';  // the name, without its backslash
            char where[settings::name_buffer_size];
            GetDlgItemText(HWindow, id_current_directory, where, sizeof where);
            const std::string folder = std::string(where)
                + (where[0] != '\0' && where[std::strlen(where) - 1] == '\\' ? "" : "\\") + buff;
            TellFolderRefused(folder.c_str(), "its full name would be longer than 259 characters");
            return;
        }
        std::strcat(buff, pattern);
        if (!DlgDirList(HWindow, buff, id_directories, id_current_directory,
                        directories_and_drives)) {
            if (const auto& refusal = dlg_dir_list_refusal()) {
                TellFolderRefused(refusal->folder.c_str(), refusal->why.reason().c_str());
                return;
            }
        }
    }
    FollowCurrentDirectory();
    RefreshFiles();
}

void TDlg::TellFolderRefused(const char* folder, const char* reason)
{
    char shown[settings::name_buffer_size];
    GetDlgItemText(HWindow, id_current_directory, shown, sizeof shown);
    const std::string text = std::string("The folder\n") + folder + "\ncannot be opened: " + reason
        + ".\n\nThe lists still show " + shown + ".";
    MessageBox(HWindow, text.c_str(), "Folder Not Opened", MB_OK | MB_ICONEXCLAMATION);
}

// The current drive and directory, as the system writes them: X:\DIRECTORY.
void TDlg::FollowCurrentDirectory()
{
    char directory[settings::name_buffer_size];
    char buff[settings::name_buffer_size];
    if (dos::getcurdir(0, directory) == 0
        && std::snprintf(buff, sizeof buff, "%c:\\%s", 'A' + dos::getdisk(), directory)
            < static_cast<int>(sizeof buff))
        std::strcpy(path, buff);
}

void TDlg::HandleAddMsg(TMessage&)
{
    if (FileList->GetSelIndex() < 0)
        return;
    if (numPickedFiles >= max_count) {
        TellSelectionFull(1);
        return;
    }
    char SelectedFile[settings::name_buffer_size];
    const int length = FileList->GetSelString(SelectedFile, sizeof SelectedFile);
    if (length < 0 || length >= static_cast<int>(sizeof SelectedFile))
        return;  // no row, or a name too long to hold whole
    char temp[settings::name_buffer_size];
    if (!settings::join_name(temp, path, SelectedFile))
        return;
    SelFiles->AddString(temp);
    AddPicked(temp);
}

// The selected row's own entry goes, so the list, the selections and what OK stores always
// agree, also among equal names and for a row whose text is empty.
void TDlg::HandleRemMsg(TMessage&)
{
    const int Idx = SelFiles->GetSelIndex();
    if (Idx < 0 || Idx >= numPickedFiles)
        return;
    SelFiles->DeleteString(Idx);
    PickedFiles->destroy(Idx);
    --numPickedFiles;
}

void TDlg::HandleAddAllMsg(TMessage&)
{
    ClearPicked();
    SelFiles->ClearList();
    const int n = FileList->GetCount();
    int i = 0;
    for (; i < n && numPickedFiles < max_count; ++i) {
        char CurrFile[settings::name_buffer_size];
        char temp[settings::name_buffer_size];
        if (FileList->GetStringLen(i) >= static_cast<int>(sizeof CurrFile))
            continue;
        FileList->GetString(CurrFile, i);
        if (!settings::join_name(temp, path, CurrFile))
            continue;
        SelFiles->AddString(temp);
        AddPicked(temp);
    }
    if (i < n)
        TellSelectionFull(n - i);
}

// The count is stored in 16 bits: past 32,767 a bitmap cannot be picked, and the user is told
// how many were left out rather than finding them missing later.
void TDlg::TellSelectionFull(int left_out)
{
    const std::string text = "The current selections hold at most 32,767 pictures, and they are full: "
        + std::to_string(left_out) + (left_out == 1 ? " bitmap was" : " bitmaps were")
        + " not added.\n\nRemove some selections to make room for others.";
    MessageBox(HWindow, text.c_str(), "Selections Full", MB_OK | MB_ICONEXCLAMATION);
}

void TDlg::HandleRemAllMsg(TMessage&)
{
    ClearPicked();
    SelFiles->ClearList();
}

void TDlg::AddPicked(const char* name)
{
    PickedFiles->add(new String(name));
    ++numPickedFiles;
}

void TDlg::ClearPicked()
{
    PickedFiles->flush();
    numPickedFiles = 0;
}
