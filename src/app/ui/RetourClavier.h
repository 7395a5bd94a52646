#pragma once

namespace Services {
// Gives the keyboard back to the window a dialog was opened from, the moment
// the dialog goes away (answered, cancelled, closed), whatever the dialog:
// the program's own, a question, a file or printer dialog.
//
// The window (or the dialog that follows, such as the printer dialog after
// the print options) becomes at once the active window for the program's
// shortcuts, menus and focus, and the window manager is asked to make it the
// active window on the screen. The keys the user typed right after the
// answer, which the window system still sends to the dialog until it learns
// that the dialog has gone, are delivered to that window in the order typed,
// as if typed there: a key command typed after a dialog is never lost.
//
// Installed once for the whole application (each main window installs it);
// installing it again does nothing.
void installerRetourClavier();
}
