#include "setup/tdlg.h"

#include "containers/array.h"
#include "containers/sorted_array.h"
#include "framework/tedit.h"
#include "framework/tlistbox.h"
#include "platform/dos/dirsearch.h"
#include "platform/dos/curdir.h"
#include "platform/dos/convert.h"
#include "setup/setupcontrols.h"

#include <cctype>

using namespace setup_controls;

DEFINE_RESPONSE_TABLE(TDlg, TDialog)
    RESPONSE(WM_INITDIALOG, WMInitDialog),
    RESPONSE(ID_FIRST + 104, HandleAddMsg),
    RESPONSE(ID_FIRST + 105, HandleRemMsg),
    RESPONSE(ID_FIRST + 106, HandleAddAllMsg),
    RESPONSE(ID_FIRST + 107, HandleRemAllMsg),
    RESPONSE(ID_FIRST + 110, HandleHelp),
    RESPONSE(ID_FIRST + 108, HandleDirecMsg),
    RESPONSE(ID_FIRST + 1, Ok),
END_RESPONSE_TABLE;

TDlg::TDlg() : TDialog(nullptr, "Setup", nullptr)
{
    FileList = new TListBox(this, id_bitmaps);
    SelFiles = new TListBox(this, id_selections);
    DirList = new TListBox(this, id_directories);
    TimeDelay = new TEdit(this, id_delay, 5);
    files = new SortedArray(20, 0, 10);
    numfiles = 0;
    PickedFiles = new Array(0, 0, 1);
    numPickedFiles = 0;
    path[0] = '\0';
    pattern[0] = '\0';
    delay = 0;
}

TDlg::~TDlg()
{
    delete files;
    delete PickedFiles;
}

LPCSTR TDlg::GetClassName() { return "Setup"; }

void TDlg::GetWindowClass(WNDCLASS& AWndClass)
{
    TDialog::GetWindowClass(AWndClass);
    AWndClass.hIcon = LoadIcon(hModule, "setico");
}

void TDlg::WMInitDialog(TMessage& Msg)
{
    ReadInit();
    TDialog::WMInitDialog(Msg);
    // The drive letter of the stored directory, then the directory. A drive that is not
    // there leaves the current one (result ignored on purpose); a stored directory that
    // cannot be entered leaves the program where it is, and the bitmap list then shows that
    // folder, as the directory list and "Current Directory:" do. (An empty one names the
    // current drive's root, where the program starts.)
    dos::_chdrive(std::toupper(static_cast<unsigned char>(path[0])) - 64);
    if (dos::chdir(path) != 0 && path[0] != '\0')
        FollowCurrentDirectory();
    RefreshFiles();
    DlgDirList(HWindow, const_cast<LPSTR>("*.*"), id_directories, id_current_directory,
               directories_and_drives);
    char buff[settings::name_buffer_size];
    dos::itoa(delay, buff, 10);
    TimeDelay->Insert(buff);
}
