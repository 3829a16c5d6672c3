/*
 * Maps the address of each listed control to a name that a report can print. The main window's
 * names come from its own control list through a macro, those of the other two windows from lists
 * kept here by hand. The keys are addresses, so a map fits only the window it was built from and
 * has to be built again after HeadlessProgram::start makes a new one.
 */
#include "control_names.h"

#include <initializer_list>
#include <utility>

QHash<const Control*, QString> controlNames(const ary::Look& w)
{
    QHash<const Control*, QString> names;
// Turns each entry of the list into one insert, using its name both as member and as text; main
// window names get no prefix.
#define QUINTROLL_NAME(kind, name, ...) names.insert(&w.name, QStringLiteral(#name));
    QUINTROLL_MAIN_WINDOW_CONTROLS(QUINTROLL_NAME)
#undef QUINTROLL_NAME
    for (const auto& [control, name] : std::initializer_list<std::pair<const Control*, const char*>>{
             {&w.setup.Frame1, "Frame1"},
             {&w.setup.Picture1, "Picture1"},
             {&w.setup.Option1, "Option1"},
             {&w.setup.Option4, "Option4"},
             {&w.setup.player_name1, "player_name1"},
             {&w.setup.Label2, "Label2"},
             {&w.setup.Label1, "Label1"},
             {&w.setup.Picture2, "Picture2"},
             {&w.setup.Option2, "Option2"},
             {&w.setup.Option3, "Option3"},
             {&w.setup.player_name2, "player_name2"},
             {&w.setup.Label4, "Label4"},
             {&w.setup.Label3, "Label3"},
             {&w.setup.Command2, "Command2"},
             {&w.setup.Command1, "Command1"},
         })
        names.insert(control, QStringLiteral("p_setup.") + QLatin1String(name));
    // The prefix keeps the windows apart, as both have a Label1, for instance. A control left out
    // here is told by tellClick as unnamed.
    for (const auto& [control, name] : std::initializer_list<std::pair<const Control*, const char*>>{
             {&w.about.cmdOK, "cmdOK"},
             {&w.about.picIcon, "picIcon"},
             {&w.about.cmdSysInfo, "cmdSysInfo"},
             {&w.about.Label4, "Label4"},
             {&w.about.Label2, "Label2"},
             {&w.about.Shape1, "Shape1"},
             {&w.about.lblVersion, "lblVersion"},
             {&w.about.Label1, "Label1"},
             {&w.about.lblDisclaimer, "lblDisclaimer"},
             {&w.about.Label3, "Label3"},
             {&w.about.lblTitle, "lblTitle"},
         })
        names.insert(control, QStringLiteral("frmAbout.") + QLatin1String(name));
    return names;
}
