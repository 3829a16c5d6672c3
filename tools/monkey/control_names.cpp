#include "control_names.h"

#include <initializer_list>
#include <utility>

QHash<const Control*, QString> controlNames(const ary& w)
{
    QHash<const Control*, QString> names;
    for (const auto& [control, name] : std::initializer_list<std::pair<const Control*, const char*>>{
             {&w.aligner, "aligner"},
             {&w.Picture2, "Picture2"},
             {&w.player_anim, "player_anim"},
             {&w.player_det, "player_det"},
             {&w.Picture1, "Picture1"},
             {&w.Picture3, "Picture3"},
             {&w.roller, "roller"},
             {&w.die_move1, "die_move1"},
             {&w.die_move2, "die_move2"},
             {&w.die_move3, "die_move3"},
             {&w.die_move4, "die_move4"},
             {&w.die_move5, "die_move5"},
             {&w.die_1, "die_1"},
             {&w.die_2, "die_2"},
             {&w.die_3, "die_3"},
             {&w.die_4, "die_4"},
             {&w.die_5, "die_5"},
             {&w.Label1, "Label1"},
             {&w.h1, "h1"},
             {&w.h2, "h2"},
             {&w.h3, "h3"},
             {&w.h4, "h4"},
             {&w.h5, "h5"},
             {&w.throw_, "throw_"},
             {&w.Label9, "Label9"},
             {&w.Image1, "Image1"},
             {&w.player_stp, "player_stp"},
             {&w.t_1, "t_1"},
             {&w.t_2, "t_2"},
             {&w.t_3, "t_3"},
             {&w.t_4, "t_4"},
             {&w.t_5, "t_5"},
             {&w.t_6, "t_6"},
             {&w.t_7, "t_7"},
             {&w.t_8, "t_8"},
             {&w.t_9, "t_9"},
             {&w.t_10, "t_10"},
             {&w.t_11, "t_11"},
             {&w.t_12, "t_12"},
             {&w.t_13, "t_13"},
             {&w.t_14, "t_14"},
             {&w.t_15, "t_15"},
             {&w.t_16, "t_16"},
             {&w.t_17, "t_17"},
             {&w.t_18, "t_18"},
             {&w.t_19, "t_19"},
             {&w.Label12, "Label12"},
             {&w.leader, "leader"},
             {&w.Label8, "Label8"},
             {&w.Label2, "Label2"},
             {&w.Label5, "Label5"},
             {&w.player_name, "player_name"},
             {&w.player_nameA, "player_nameA"},
             {&w.Label7, "Label7"},
         })
        names.insert(control, QStringLiteral("") + QLatin1String(name));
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
