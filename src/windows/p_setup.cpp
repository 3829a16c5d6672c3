#include "windows/p_setup.h"

#include "rules/player_name.h"
#include "windows/colors.h"

#include <QCoreApplication>

namespace {

constexpr Font setupFont{8.25};
constexpr Font setupBold{8.25, true};

void seatLabels(Label& title, Label& panel, const QString& seat)
{
    title.setCaption(seat);
    title.setForeColor(colors::white);
    title.setTransparent(true);
    title.setFont(setupBold);
    panel.setCaption(u' ' + seat);
    panel.setBackColor(colors::grey);
    panel.setForeColor(colors::black);
    panel.setFont(setupBold);
}

void option(OptionButton& button, const QString& caption, bool selected)
{
    button.setCaption(caption);
    button.setFont(setupFont);
    button.setValue(selected);
}

} // namespace

p_setup::p_setup(Random& random, Form& main)
    : Form(QCoreApplication::translate("Setup", "QR Player Setup"), 3840, 3270), random_(random), main_(main)
{
    setOwner(main);
    setBackColor(colors::lightGrey);
    hold({&Frame1});
    Frame1.hold({&Picture1, &Picture2, &Command2, &Command1});
    Picture1.hold({&Option1, &Option4, &player_name1, &Label2, &Label1});
    Picture2.hold({&Option2, &Option3, &player_name2, &Label4, &Label3});

    Option1.onClick = [this] { Option1_Click(); };
    Option2.onClick = [this] { Option2_Click(); };
    Option3.onClick = [this] { Option3_Click(); };
    Option4.onClick = [this] { Option4_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };

    // The keys: Tab runs top to bottom, left to right; a person types a name
    // at once; Enter continues and Escape cancels.
    setTabOrder({&Option4, &Option1, &player_name1, &Option2, &Option3, &player_name2, &Command1, &Command2});
    setOpeningFocus(player_name1);
    Command2.setDefault(true);
    Command1.setCancel(true);
}

void p_setup::loading()
{
    design();
    Form_Load();
}

// Every load starts from the window's design state.
void p_setup::design()
{
    Frame1.setCaption(QCoreApplication::translate("Setup", "[ Player Setup ]"));
    Frame1.setFont(setupBold);
    for (Picture* panel : {&Picture1, &Picture2})
        panel->setBackColor(colors::grey);
    //: The setup's seat buttons, about 90 pixels wide, one line.
    option(Option1, QCoreApplication::translate("Setup", "Computer"), false);
    option(Option4, QCoreApplication::translate("Setup", "Human"), true);
    option(Option2, QCoreApplication::translate("Setup", "Human"), false);
    option(Option3, QCoreApplication::translate("Setup", "Computer"), true);
    player_name1.setText(QCoreApplication::translate("Seat", "Player %1").arg(1));
    player_name1.setBorder(true);
    player_name1.setEnabled(true);
    player_name2.setText(QCoreApplication::translate("Setup", "Computer"));
    player_name2.setBorder(false);
    player_name2.setEnabled(false);
    seatLabels(Label2, Label1, QCoreApplication::translate("Seat", "Player %1").arg(1));
    seatLabels(Label4, Label3, QCoreApplication::translate("Seat", "Player %1").arg(2));
    Command2.setCaption(QCoreApplication::translate("Setup", "Continue"));
    Command1.setCaption(QCoreApplication::translate("Setup", "Cancel"));
    for (Button* b : {&Command1, &Command2})
        b->setFont(setupFont);
}

QString p_setup::drawName()
{
    const int n = int(random_.next() * 10 + 1);
    return QString::fromLatin1(computerNames[n - 1]);
}

void p_setup::Form_Load()
{
    random_.reseed();
    player_name2.setText(drawName());
    player_name2.setEnabled(false);
}

void p_setup::Option1_Click()
{
    random_.reseed();
    do
        player_name1.setText(drawName());
    while (player_name1.text() == player_name2.text());
    player_name1.setEnabled(false);
}

void p_setup::Option3_Click()
{
    random_.reseed();
    do
        player_name2.setText(drawName());
    while (player_name2.text() == player_name1.text());
    player_name2.setEnabled(false);
}

void p_setup::Option4_Click()
{
    player_name1.setText(QCoreApplication::translate("Seat", "Player %1").arg(1));
    player_name1.setEnabled(true);
}

void p_setup::Option2_Click()
{
    player_name2.setText(QCoreApplication::translate("Seat", "Player %1").arg(2));
    player_name2.setEnabled(true);
}

void p_setup::Command1_Click()
{
    close();
    onCancel();
}

void p_setup::Command2_Click()
{
    onContinue(Option1.value(), player_name::cleaned(player_name1.text(), 1), Option3.value(),
               player_name::cleaned(player_name2.text(), 2));
    close();
}

void p_setup::close()
{
    unload();
    main_.setEnabled(true);
    main_.setFocus();
    if (onClosed)
        onClosed();
}
