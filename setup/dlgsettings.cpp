// Loading the stored settings when the dialog opens, and storing them on OK; Help.
#include "setup/tdlg.h"

#include "containers/array.h"
#include "containers/string_item.h"
#include "framework/tedit.h"
#include "platform/dos/convert.h"
#include "common/wholevalue.h"
#include "platform/kernel/profile.h"
#include "platform/user/help.h"

#include <cstring>
#include <string>

void TDlg::ReadInit()
{
    using namespace settings;
    delay = static_cast<short>(
        GetPrivateProfileInt(section_delay_time, key_time, setup_no_settings_delay, file_name));
    std::strcpy(pattern, show_scan_pattern);
    if (delay == setup_no_settings_delay) {
        // No settings stored yet: the defaults, and nothing is read or written.
        std::strcpy(path, setup_default_directory);
        delay = setup_default_delay;
        return;
    }
    // A stored directory too long to hold whole is not cut into another directory's name:
    // the dialog then starts where the program is, as for a directory that no longer exists.
    const std::string direc = read_whole_string(section_search_path, key_directory, "");
    std::strcpy(path, direc.size() < name_buffer_size ? direc.c_str() : "");

    const int count = GetPrivateProfileInt(section_number_selected, key_count_setup, 0, file_name);
    for (short i = 0; i < count; ++i) {
        char key[picture_key_size];
        make_picture_key(i, key, sizeof key);
        // Names are kept whole, whatever their length: the file is never cut.
        AddPicked(read_whole_string(section_current_pictures, key, "").c_str());
    }
}

void TDlg::SaveSettings()
{
    using namespace settings;
    char buff1[picture_key_size];
    WritePrivateProfileString(section_search_path, key_directory, path, file_name);
    dos::itoa(delay, buff1, 10);
    WritePrivateProfileString(section_delay_time, key_time, buff1, file_name);
    dos::itoa(numPickedFiles, buff1, 10);
    WritePrivateProfileString(section_number_selected, key_count_setup, buff1, file_name);
    WritePrivateProfileString(section_current_pictures, nullptr, nullptr, file_name);
    for (short i = 0; i < numPickedFiles; ++i) {
        make_picture_key(i, buff1, sizeof buff1);
        WritePrivateProfileString(section_current_pictures, buff1, (*PickedFiles)[i], file_name);
    }
    // The whole save reaches the disk now, in one piece.
    WritePrivateProfileString(nullptr, nullptr, nullptr, file_name);
}

void TDlg::Ok(TMessage& Msg)
{
    char buff[10];
    TimeDelay->GetLine(buff, sizeof buff, 1);
    delay = dos::atoi(buff);
    SaveSettings();
    TDialog::Ok(Msg);
}

void TDlg::HandleHelp(TMessage&)
{
    WinHelp(HWindow, "tavrcfg.hlp", HELP_INDEX, 0);  // result ignored: help shows its own errors
}
