#pragma once

class QMenu;

// A menu of the bar as a screen reader reads it. Qt's reading of a menu
// command leaves out whether a check command is checked, so a reader said
// "Expert Computer." either way: here a check command reads as a check box,
// checked or not checked, and the other commands as Qt reads them.
namespace menu_accessible {

// Makes the menu and the commands it holds read so; once per menu, once
// its commands are in it.
void follow(QMenu& menu);

} // namespace menu_accessible
