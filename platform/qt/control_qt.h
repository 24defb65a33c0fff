// Inside the native controls: the record each control window has, and the helpers the widget
// files share.
#pragma once

#include "platform/qt/controlnative.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QWidget>

struct ControlRecord {
    HWND window;
    ControlKind kind;
    DWORD style;
    QPointer<QWidget> widget;
};

ControlRecord* find_control(HWND control);

// Reports a notification of `control` to the dialog layer.
void report_notification(HWND control, WORD code);

// Hands the dialog keys (Tab, Shift+Tab, Return, Enter, Escape) pressed in `widget` to the
// dialog layer before the widget or Qt's own focus chain sees them.
void route_dialog_keys(QWidget* widget, HWND control);

// The widgets of each kind, made inside `host` (the control window's own widget).
QWidget* make_push_button(QWidget* host, HWND control, DWORD style, const QString& text);
QWidget* make_list_box(QWidget* host, HWND control, DWORD style);
QWidget* make_edit(QWidget* host, HWND control, DWORD style, const QString& text);
QWidget* make_static_text(QWidget* host, DWORD style, const QString& text);
QWidget* make_bitmap_view(QWidget* host);

// Bytes of the old API to and from Qt text: file names and labels are UTF-8 on this system.
inline QString text_from_bytes(const char* text) { return QString::fromUtf8(text ? text : ""); }
inline std::string bytes_from_text(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}
