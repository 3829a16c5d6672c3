#pragma once

#include "platform/controls.h"
#include "platform/random.h"

#include <array>
#include <functional>

// The player setup window, loaded afresh at every New Game: each seat is a
// person with a typed name or the computer with a drawn name.
class p_setup : public Form {
public:
    p_setup(Random& random, Form& main);

    // Continue: each seat a computer or not, with its name.
    std::function<void(bool firstComputer, const QString& firstName, bool secondComputer, const QString& secondName)>
        onContinue;
    std::function<void()> onCancel;
    // The window closed, the main window enabled again: the focus goes
    // where the player acts next.
    std::function<void()> onClosed;

    static constexpr std::array<const char*, 10> computerNames{
        "Brom", "Okko", "Wim", "Tavish", "Ferris", "Isolde", "Nell", "Greta", "Mira", "Solene"};

    void Form_Load();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Command1_Click();
    void Command2_Click();
    // The close box and the system menu act as Cancel.
    void closeBox() override { Command1_Click(); }

    Frame Frame1{120, 120, 3615, 3015};
    Picture Picture1{240, 360, 3100, 875};
    OptionButton Option1{1575, 240, 1420, 255};
    OptionButton Option4{45, 240, 1530, 255};
    TextBox player_name1{30, 480, 2940, 285};
    Label Label2{45, 0, 2895, 255};
    Label Label1{0, 0, 3045, 810};
    Picture Picture2{240, 1320, 3100, 865};
    OptionButton Option2{55, 240, 1530, 255};
    OptionButton Option3{1575, 240, 1420, 255};
    TextBox player_name2{30, 480, 2970, 285};
    Label Label4{45, 0, 2895, 255};
    Label Label3{0, 0, 3045, 810};
    Button Command2{1800, 2400, 1575, 375};
    Button Command1{240, 2400, 1575, 375};

private:
    void loading() override;
    void design();
    QString drawName();
    void close();

    Random& random_;
    Form& main_;
};
