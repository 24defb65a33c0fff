// Building the show's picture list: from the stored selections, or by scanning a directory.
#include "show/tavrinframe.h"

#include "containers/array.h"
#include "common/wholevalue.h"
#include "containers/string_item.h"
#include "platform/dos/dirsearch.h"
#include "platform/kernel/profile.h"

#include <string>

void TavrinFrame::BuildPictureList()
{
    char first[2];  // only whether the first picture is named matters here
    GetPrivateProfileString(settings::section_current_pictures, "Pic0", "", first, sizeof first,
                            settings::file_name);
    if (first[0] != '\0')
        ReadInit();
    else
        GetWindowsFiles(path, pattern);
}

void TavrinFrame::ReadInit()
{
    delay = static_cast<short>(GetPrivateProfileInt(settings::section_delay_time, settings::key_time,
                                                    settings::show_time_default,
                                                    settings::file_name));
    numfiles = static_cast<short>(GetPrivateProfileInt(settings::section_number_selected,
                                                       settings::key_count_show,
                                                       settings::show_count_default,
                                                       settings::file_name));
    for (int i = 0; i < numfiles; ++i) {
        char key[settings::picture_key_size];
        settings::make_picture_key(i, key, sizeof key);
        std::string name = settings::read_whole_string(settings::section_current_pictures, key,
                                                       settings::picture_default);
        // A name too long to hold whole is never cut into another file's name: it stays in
        // the list as an empty name and is dropped at its turn, like any unreadable one.
        if (name.size() >= settings::name_buffer_size)
            name.clear();
        files->add(new String(name.c_str()));
    }
}

int TavrinFrame::GetWindowsFiles(const char* pathname, const char* patt)
{
    char spec[settings::name_buffer_size];
    if (!settings::join_name(spec, pathname, patt))
        return numfiles;
    dos::ffblk fileinfo;
    int done = dos::findfirst(spec, &fileinfo, dos::FA_DIREC);
    while (!done) {
        char name[settings::name_buffer_size];
        if (!(fileinfo.ff_attrib & dos::FA_DIREC) && settings::join_name(name, pathname, fileinfo.ff_name)) {
            files->add(new String(name));
            ++numfiles;
        }
        done = dos::findnext(&fileinfo);
    }
    return numfiles;
}
