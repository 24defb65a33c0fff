/*
 * Translates Qt key codes into virtual-key codes and key events into single characters. Letters,
 * digits and function keys are computed as offsets within their consecutive ranges, and other keys
 * are looked up in a table. The two functions share no state and can be called in any order.
 */
#include "platform/qt/keymap.h"

#include "platform/user/vkeys.h"

#include <QKeyEvent>

namespace screen {
namespace {

struct KeyPair {
    int qt;
    WPARAM vk;
};

// Qt may name a key by its shifted character where a virtual key names the key itself, so pairs
// such as Key_Plus and Key_Equal share one code. No Qt key appears twice, so the order of entries
// does not matter.
constexpr KeyPair named_keys[] = {
    {Qt::Key_Backspace, VK_BACK},   {Qt::Key_Tab, VK_TAB},         {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Clear, VK_CLEAR},      {Qt::Key_Return, VK_RETURN},   {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Shift, VK_SHIFT},      {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},
    {Qt::Key_AltGr, VK_MENU},       {Qt::Key_Pause, VK_PAUSE},     {Qt::Key_CapsLock, VK_CAPITAL},
    {Qt::Key_Escape, VK_ESCAPE},    {Qt::Key_Space, VK_SPACE},     {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT},    {Qt::Key_End, VK_END},         {Qt::Key_Home, VK_HOME},
    {Qt::Key_Left, VK_LEFT},        {Qt::Key_Up, VK_UP},           {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},        {Qt::Key_Select, VK_SELECT},   {Qt::Key_Print, VK_SNAPSHOT},
    {Qt::Key_Insert, VK_INSERT},    {Qt::Key_Delete, VK_DELETE},   {Qt::Key_Help, VK_HELP},
    {Qt::Key_NumLock, VK_NUMLOCK},  {Qt::Key_ScrollLock, VK_SCROLL},
    {Qt::Key_Semicolon, VK_OEM_1},  {Qt::Key_Colon, VK_OEM_1},     {Qt::Key_Plus, VK_OEM_PLUS},
    {Qt::Key_Equal, VK_OEM_PLUS},   {Qt::Key_Comma, VK_OEM_COMMA}, {Qt::Key_Less, VK_OEM_COMMA},
    {Qt::Key_Minus, VK_OEM_MINUS},  {Qt::Key_Underscore, VK_OEM_MINUS},
    {Qt::Key_Period, VK_OEM_PERIOD}, {Qt::Key_Greater, VK_OEM_PERIOD},
    {Qt::Key_Slash, VK_OEM_2},      {Qt::Key_Question, VK_OEM_2},  {Qt::Key_QuoteLeft, VK_OEM_3},
    {Qt::Key_AsciiTilde, VK_OEM_3}, {Qt::Key_BracketLeft, VK_OEM_4}, {Qt::Key_BraceLeft, VK_OEM_4},
    {Qt::Key_Backslash, VK_OEM_5},  {Qt::Key_Bar, VK_OEM_5},       {Qt::Key_BracketRight, VK_OEM_6},
    {Qt::Key_BraceRight, VK_OEM_6}, {Qt::Key_Apostrophe, VK_OEM_7}, {Qt::Key_QuoteDbl, VK_OEM_7},
    {Qt::Key_Asterisk, VK_MULTIPLY},
};

}  // namespace

WPARAM virtual_key(int qt_key)
{
    if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z)
        return static_cast<WPARAM>('A' + (qt_key - Qt::Key_A));
    if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9)
        return static_cast<WPARAM>('0' + (qt_key - Qt::Key_0));
    // Key_F5 lies four past Key_F1 and gives VK_F1 + 4. Key_F25 is outside the range, finds no
    // table entry and ends as VK_UNMAPPED.
    if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F24)
        return VK_F1 + static_cast<WPARAM>(qt_key - Qt::Key_F1);
    for (const KeyPair& pair : named_keys) {
        if (pair.qt == qt_key)
            return pair.vk;
    }
    return VK_UNMAPPED;
}

DWORD typed_character(const QKeyEvent& event)
{
    const QString text = event.text();
    // Keys that type nothing have empty text, and a character outside the basic plane takes two
    // UTF-16 units; both give 0.
    if (text.size() != 1)
        return 0;
    const char16_t code = text.at(0).unicode();
    // U+00E9 passes as 0xE9, while the euro sign, U+20AC, gives 0. Control characters other than 0
    // and 0x7F pass too, such as 0x0D.
    if (code == 0 || code > 0xFF || code == 0x7F)
        return 0;
    return code;
}

}  // namespace screen
