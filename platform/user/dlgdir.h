// Dialog directory lists: a list box of the current directory's subfolders and the drives,
// and a static showing where that is.
// Provides: DDL_* attribute bits, DlgDirList, DlgDirSelect, DlgDirSelectEx,
//   dlg_dir_list_refusal.
// Not provided: file rows (every listing is exclusive: folders, the parent and drives only),
//   combo-box forms, DDL_POSTMSGS.
//
// Rows are "[name]" for each subfolder in byte order, "[..]" unless at a root, then
// "[-c-]" for each mapped drive. The static shows the current drive and directory in DOS
// form ("C:\windows"; "C:\" at the root).
#pragma once

#include "platform/user/dlgdirlisting.h"
#include "platform/wintypes.h"

#include <optional>

constexpr UINT DDL_READWRITE = 0x0000;
constexpr UINT DDL_READONLY = 0x0001;
constexpr UINT DDL_HIDDEN = 0x0002;
constexpr UINT DDL_SYSTEM = 0x0004;
constexpr UINT DDL_DIRECTORY = 0x0010;
constexpr UINT DDL_ARCHIVE = 0x0020;
constexpr UINT DDL_POSTMSGS = 0x2000;
constexpr UINT DDL_DRIVES = 0x4000;
constexpr UINT DDL_EXCLUSIVE = 0x8000;

// When `spec` has a drive or directory part, that drive and directory become current first
// (both or neither). Then list `list_id` (0: none) is refilled: subfolders with DDL_DIRECTORY,
// the parent too unless at a root, the drives with DDL_DRIVES; and static `static_id`
// (0: none) shows the current drive and directory. Nonzero on success; 0, with the list and
// the current directory unchanged, when the pattern names no directory or drive that can be
// entered (dlg_dir_list_refusal says which and why), or is longer than 259 characters.
int DlgDirList(HWND dialog, LPCSTR spec, int list_id, int static_id, UINT attributes);

// Why the last DlgDirList that returned 0 did not enter the folder its pattern named (see
// enter_spec_directory): the folder and the reason, for the program to tell the user.
// Nullopt after a DlgDirList that succeeded, or failed for a bad list or pattern.
const std::optional<FolderRefusal>& dlg_dir_list_refusal();

// The selected row of list `list_id` as it names its entry in a path: "name\" for a folder,
// "..\" for the parent, "c:" for a drive. TRUE for a folder, the parent or a drive. FALSE,
// with an empty buffer, when no row is selected or the text would not fit: nothing is ever
// cut. DlgDirSelect takes a buffer of 260 bytes.
BOOL DlgDirSelectEx(HWND dialog, LPSTR buffer, int size, int list_id);
BOOL DlgDirSelect(HWND dialog, LPSTR buffer, int list_id);
