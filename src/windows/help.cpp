#include "windows/ary.h"

// The instructions lie beside the program; the desktop opens them in the
// user's browser. The game is not touched.
void ary::instx_Click()
{
    platform.shell.open(platform.programFolder + QStringLiteral("/Read_Me.htm"));
}

// The main window takes no input until the About window gives it back.
void ary::aboutx_Click()
{
    setEnabled(false);
    about.show();
}
