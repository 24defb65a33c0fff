// Loading the stored settings when the dialog opens, and storing them on OK; Help.
#include "setup/tdlg.h"

#include "containers/array.h"
#include "containers/string_item.h"
#include "framework/tedit.h"
#include "platform/dos/convert.h"
#include "common/wholevalue.h"
#include "platform/kernel/profile.h"
#include "platform/user/help.h"
#include "platform/user/messagebox.h"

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
    // the dialog then starts where the program is, as for a directory that no longer exists,
    // and the stored one is kept for the save.
    const std::string direc = read_whole_string(section_search_path, key_directory, "");
    std::strcpy(path, direc.size() < name_buffer_size ? direc.c_str() : "");
    keptDirec = direc.size() < name_buffer_size ? std::string() : direc;

    const int count = GetPrivateProfileInt(section_number_selected, key_count_setup, 0, file_name);
    for (short i = 0; i < count; ++i) {
        char key[picture_key_size];
        make_picture_key(i, key, sizeof key);
        // Names are kept whole, whatever their length: the file is never cut.
        AddPicked(read_whole_string(section_current_pictures, key, "").c_str());
    }
}

Result<void> TDlg::SaveSettings()
{
    using namespace settings;
    Result<void> failure;  // the first refusal: the one that says why
    const auto write = [&](LPCSTR section, LPCSTR key, LPCSTR value) {
        if (!WritePrivateProfileString(section, key, value, file_name) && failure.ok())
            failure = profile_refusal() ? *profile_refusal()
                                        : Refusal(Refusal::Kind::io, "the change was refused");
    };
    char buff1[picture_key_size];
    // `path` stays empty while a stored directory too long for it is kept.
    write(section_search_path, key_directory, path[0] == '\0' && !keptDirec.empty()
                                                  ? keptDirec.c_str() : path);
    dos::itoa(delay, buff1, 10);
    write(section_delay_time, key_time, buff1);
    dos::itoa(numPickedFiles, buff1, 10);
    write(section_number_selected, key_count_setup, buff1);
    write(section_current_pictures, nullptr, nullptr);
    for (short i = 0; i < numPickedFiles; ++i) {
        make_picture_key(i, buff1, sizeof buff1);
        write(section_current_pictures, buff1, (*PickedFiles)[i]);
    }
    // The whole save reaches the disk now, in one piece.
    write(nullptr, nullptr, nullptr);
    return failure;
}

void TDlg::TellSaveFailed(const char* reason)
{
    // The box has an OK of its own: the one meant is the dialog's, named by its caption.
    char caption[80];
    GetWindowText(HWindow, caption, sizeof caption);
    const std::string text = "The settings could not be saved to\n"
        + profile_file_location(settings::file_name) + ":\n" + reason
        + ".\n\nThe dialog keeps your choices: choose OK in " + caption
        + " to try again, or CANCEL to leave without saving.";
    MessageBox(HWindow, text.c_str(), "Settings Not Saved", MB_OK | MB_ICONEXCLAMATION);
}

void TDlg::Ok(TMessage& Msg)
{
    char buff[10];
    TimeDelay->GetLine(buff, sizeof buff, 1);
    delay = dos::atoi(buff);
    if (const Result<void> saved = SaveSettings(); !saved.ok()) {
        TellSaveFailed(saved.refusal().reason().c_str());
        return;  // the dialog stays open as the user left it
    }
    TDialog::Ok(Msg);
}

void TDlg::HandleHelp(TMessage&)
{
    WinHelp(HWindow, "tavrcfg.hlp", HELP_INDEX, 0);  // result ignored: help shows its own errors
}
