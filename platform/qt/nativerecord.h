// What the Qt screen keeps for one window, held by the window's record (platform/qt only).
// Provides: NativeRecord, native_record.
// Not provided: anything outside platform/qt may include this header.
//
// The record goes when the window's record goes; the widgets it names are hidden and deleted
// before that, by the screen's destroy_window.
#pragma once

#include "platform/user/port/screen.h"

#include <QPointer>
#include <QWidget>


namespace screen {

struct NativeRecord final : port::NativeWindow {
    QPointer<QWidget> widget;
    QPointer<QObject> screens;  // while it covers: follows the monitors, owns the black covers
};

NativeRecord* native_record(HWND hwnd);  // null for a window the Qt screen did not make

}  // namespace screen
