#include "windows/ary.h"
#include "windows/language.h"

// The instructions lie beside the program, in the language in use where
// they are written in it; the desktop opens them in the
// user's web browser, and where it has none for them, or fails, the game
// shows them itself. The game is not touched.
void ary::instx_Click()
{
    const QString instructions = language::document(platform.programFolder, QStringLiteral("Read_Me.htm"));
    Dialogs& dialogs = platform.dialogs;
    platform.shell.open(instructions, [&dialogs, instructions] { dialogs.showDocument(instructions); });
}

// The main window takes no input until the About window gives it back.
void ary::aboutx_Click()
{
    setEnabled(false);
    about.show();
}
