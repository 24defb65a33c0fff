// The framework in one include, with the window services it is written on.
// Provides: TApplication, TWindowsObject, TWindow, TMessage, the response-table macros, and
//   the window, message, timer, painting, colour and resource services.
// Not provided: dialogs and controls (their own headers).
#pragma once

#include "framework/responsetable.h"
#include "framework/tapplication.h"
#include "framework/tmessage.h"
#include "framework/twindow.h"
#include "framework/twindowsobject.h"
#include "platform/user/message.h"
#include "platform/user/paint.h"
#include "platform/user/resources.h"
#include "platform/user/syscolor.h"
#include "platform/user/timer.h"
#include "platform/user/vkeys.h"
#include "platform/user/window.h"
