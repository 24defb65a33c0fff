/*
 * Makes a new TDlg the main window of the setup application.
 */
#include "setup/tsetupapplication.h"

#include "setup/tdlg.h"

void TSetupApplication::InitMainWindow() { MainWindow = new TDlg; }
