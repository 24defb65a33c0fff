/*
 * Makes a TavrinFrame the main window; instance setup stays the base class's.
 */
#include "show/tavrinapp.h"

#include "show/tavrinframe.h"

void TavrinApp::InitInstance() { TApplication::InitInstance(); }

void TavrinApp::InitMainWindow() { MainWindow = new TavrinFrame("Tavrin"); }
