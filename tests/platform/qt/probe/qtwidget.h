// The widget behind a window, for the probe's own sources and the Qt screen's tests; the
// probe's other headers give tests everything else in plain C++.
#pragma once

#include "platform/qt/probe/input.h"
#include "platform/qt/probe/widgets.h"
#include "platform/qt/qtwindows.h"

#include <QRect>

class QListView;

namespace probe {

inline QWidget* widget_of(HWND hwnd) { return screen::widget_for(hwnd); }
inline HWND hwnd_of(const QWidget* widget) { return screen::hwnd_for(widget); }
QListView* list_view_of(HWND hwnd);  // null when the window is no list box
void key_click(QWidget* widget, Key key, Modifiers modifiers = {});  // as Qt delivers a key
inline Box box_of(const QRect& r) { return Box{r.x(), r.y(), r.width(), r.height()}; }

}  // namespace probe
