// Response tables: message numbers bound to a class's member functions.
// Provides: TResponseEntry, DECLARE_RESPONSE_TABLE, DEFINE_RESPONSE_TABLE, RESPONSE,
//   END_RESPONSE_TABLE, and the key ranges ID_FIRST (child notifications by control id),
//   NF_FIRST (a control's own notifications by code), CM_FIRST (commands by id).
// Not provided: dispatch by signature (every response takes a TMessage&).
//
//   DEFINE_RESPONSE_TABLE(TavrinFrame, TWindow)
//       RESPONSE(WM_CREATE, WMCreate),
//       RESPONSE(WM_TIMER, WMTimer),
//   END_RESPONSE_TABLE;
//
// A key found in a class's own table runs that response and nothing else; otherwise the base
// class's table is searched, and when no table has it the window's default processing runs.
#pragma once

#include "framework/tmessage.h"

constexpr UINT ID_FIRST = 0x8000;     // + control id: a child's notification, at its parent
constexpr UINT ID_LAST = 0x8FFF;
constexpr UINT NF_FIRST = 0x9000;     // + notification code: at the control's own object
constexpr UINT NF_LAST = 0x9FFF;
constexpr UINT CM_FIRST = 0xA000;     // + command id: a menu or accelerator command
constexpr UINT CM_LAST = 0xFFFF;

template <typename Class>
struct TResponseEntry {
    UINT Key;
    void (Class::*Response)(TMessage&);  // null ends the table
};

// Runs the response bound to `key` in `table`; false when the table has none.
template <typename Class>
bool RunResponse(Class* object, const TResponseEntry<Class>* table, UINT key, TMessage& msg)
{
    for (const TResponseEntry<Class>* entry = table; entry->Response != nullptr; ++entry) {
        if (entry->Key == key) {
            (object->*(entry->Response))(msg);
            return true;  // the object may be gone now: touch nothing
        }
    }
    return false;
}

#define DECLARE_RESPONSE_TABLE(cls)                              \
public:                                                          \
    using TResponseClass = cls;                                  \
    bool DispatchResponse(UINT Key, TMessage& Msg) override;     \
    static const ::TResponseEntry<cls> ResponseTable[]

#define DEFINE_RESPONSE_TABLE(cls, base)                                       \
    bool cls::DispatchResponse(UINT Key, TMessage& Msg)                        \
    {                                                                          \
        return ::RunResponse<cls>(this, cls::ResponseTable, Key, Msg)          \
            || base::DispatchResponse(Key, Msg);                               \
    }                                                                          \
    const ::TResponseEntry<cls> cls::ResponseTable[] = {

#define RESPONSE(key, function) \
    ::TResponseEntry<TResponseClass> { static_cast<UINT>(key), &TResponseClass::function }

#define END_RESPONSE_TABLE \
    ::TResponseEntry<TResponseClass> { 0, nullptr } \
    }
