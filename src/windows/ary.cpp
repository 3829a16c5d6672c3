#include "windows/ary.h"

#include "expert/expert_strategy.h"
#include "media/media_names.h"
#include "windows/hint_table.h"
#include "windows/pictures.h"
#include "windows/release.h"
#include "windows/score_sheet.h"

#include <QCoreApplication>

namespace {

void style(Label& label, const QString& caption, Color back, Color fore, Font font, Align align)
{
    label.setCaption(caption);
    label.setBackColor(back);
    label.setForeColor(fore);
    label.setFont(font);
    label.setAlign(align);
}

void transparent(Label& label, const QString& caption, Color fore, Font font)
{
    style(label, caption, colors::black, fore, font, Align::Center);
    label.setTransparent(true);
}

void band(Label& label, Color back)
{
    style(label, QString(), back, colors::black, Font{}, Align::Left);
}

constexpr Font bold975{9.75, true};
constexpr Font bold825{8.25, true};
constexpr Font nameFont{12, true, true};

} // namespace

ary::ary(Platform& p)
    : Form(QStringLiteral("Quintroll - v%1 - %2").arg(QString::fromUtf8(release::version), QString::fromUtf8(release::maker)),
           designWidth, designHeight),
      platform(p),
      expertTable_(std::make_unique<ExpertTable>([this] { expertTableChanged(); })),
      expertTable(*expertTable_),
      expert_(std::make_unique<ExpertStrategy>(expertTable)),
      expert(*expert_),
      sheet_(std::make_unique<ScoreSheet>(state, record, expertTable)),
      sheet(*sheet_),
      hintTable_(std::make_unique<HintTable>()),
      hintTable(*hintTable_)
{
    holdMenus({&filex, &optionsx, &helpx});
    // Exit last, as in every desktop program, the game's commands before it.
    filex.hold({&newgamex, &fileRule, &expertx, &sheetx, &standingsx, &exitRule, &exitx});
    optionsx.hold({&describedPacex, &quickPacex, &stepPacex, &soundRule, &soundx, &coachRule, &coachx, &coachHalfx,
                   &coachOnex, &coachTwox, &coachFivex});
    helpx.hold({&instx, &helpRule, &aboutx, &hintRule, &hintx});
    holdControls();
    // The dice as they lie, THROW DICE beside them, then the card's rows.
    setTabOrder({&die_1, &die_2, &die_3, &die_4, &die_5, &roller, &t_1, &t_2, &t_3, &t_4, &t_5, &t_6, &t_10, &t_11,
                 &t_12, &t_13, &t_14, &t_15, &t_16});
    design();

    newgamex.onClick = [this] { newgamex_Click(); };
    exitx.onClick = [this] { exitx_Click(); };
    expertx.setCheckable(true);
    expertx.onClick = [this] { expertx_Click(); };
    instx.onClick = [this] { instx_Click(); };
    aboutx.onClick = [this] { aboutx_Click(); };
    hintx.onClick = [this] { hintx_Click(); };
    sheetx.onClick = [this] { sheetx_Click(); };
    standingsx.onClick = [this] { standingsx_Click(); };
    for (MenuItem* item : {&describedPacex, &quickPacex, &stepPacex, &soundx})
        item->setCheckable(true);
    describedPacex.setChecked(true);
    soundx.setChecked(true);
    describedPacex.onClick = [this] { choosePace(Pace::Mode::described); };
    quickPacex.onClick = [this] { choosePace(Pace::Mode::quick); };
    stepPacex.onClick = [this] { choosePace(Pace::Mode::step); };
    soundx.onClick = [this] { soundx_Click(); };
    coachx.setCheckable(true);
    for (const CoachLevel& level : coachLevels()) {
        MenuItem& item = this->*level.item;
        item.setCheckable(true);
        item.onClick = [this, points = level.points] { chooseCoachLevel(points); };
    }
    chooseCoachLevel(coachThreshold_);
    coachx.onClick = [this] { coachx_Click(); };
    // Space or a click is the go-ahead for the computer's next action, held
    // in step mode; either goes on to the game as well.
    onKeyDown = [this](int key, int shift) {
        if (key == keycodes::space && shift == 0)
            pace.goAhead();
        Form_KeyDown(key, shift);
    };
    onPress = [this] { pace.goAhead(); };
    onInput = [this] { hideHint(); };
    onResize = [this] { Form_Resize(); };
    roller.onClick = [this] { roller_Click(); };
    die_1.onClick = [this] { die_1_Click(); };
    die_2.onClick = [this] { die_2_Click(); };
    die_3.onClick = [this] { die_3_Click(); };
    die_4.onClick = [this] { die_4_Click(); };
    die_5.onClick = [this] { die_5_Click(); };
    // A press on a die picture holds like a click on its value, but only in
    // a person's holding phase, which is when the value labels take clicks.
    for (int n = 1; n <= Module1::dice; ++n) {
        die_move(n).onGotFocus = [this, n] {
            if (die(n).enabled())
                toggle_hold(n);
        };
    }
    Picture3.onMouseDown = [this](int b, int s, double x, double y) { Picture3_MouseDown(b, s, x, y); };
    Image1.onMouseDown = [this](int b, int s, double x, double y) { Image1_MouseDown(b, s, x, y); };
    mmc1.onDone = [this] { mmc1_Done(); };
    events.add(keeping);
    events.add(sheet.following);
    setup.onContinue = [this](bool firstComputer, const QString& firstName, bool secondComputer,
                              const QString& secondName) { startGame(firstComputer, firstName, secondComputer, secondName); };
    setup.onCancel = [this] { state.phase = Module1::Phase::noGame; };
    setup.onClosed = about.onClosed = sheet.onUnloaded = [this] { focusNextAction(); };
}

// Here, where the members held by pointer are whole types.
ary::~ary() = default;

// Each control into its container, in the table's order, and into its
// lookup by number.
void ary::holdControls()
{
#define QUINTROLL_LOOKUP_none(number, name)
#define QUINTROLL_LOOKUP_die(number, name) dice_[number] = &name;
#define QUINTROLL_LOOKUP_die_move(number, name) pictures_[number] = &name;
#define QUINTROLL_LOOKUP_h(number, name) lamps_[number] = &name;
#define QUINTROLL_LOOKUP_t(number, name) cells_[number] = &name;
#define QUINTROLL_LOOKUP_keepFrame(number, name) keepFrames_[number] = &name;
#define QUINTROLL_HOLD(kind, name, container, lookup, number, ...) \
    container.hold({&name});                                       \
    QUINTROLL_LOOKUP_##lookup(number, name)
    QUINTROLL_MAIN_WINDOW_CONTROLS(QUINTROLL_HOLD)
#undef QUINTROLL_HOLD
#undef QUINTROLL_LOOKUP_none
#undef QUINTROLL_LOOKUP_die
#undef QUINTROLL_LOOKUP_die_move
#undef QUINTROLL_LOOKUP_h
#undef QUINTROLL_LOOKUP_t
#undef QUINTROLL_LOOKUP_keepFrame
}

void ary::design()
{
    setBackColor(colors::black);
    aligner.setBackColor(colors::darkGreen);

    Picture2.setBackColor(colors::black);
    player_anim.setVisible(false);
    style(player_det, QString(), colors::black, colors::red, Font{13.5, true}, Align::Center);
    player_det.setHoldsName(true);
    player_det.setKeptTailMark(QStringLiteral(" )"));

    Picture1.setPicture(pictures::logo);
    Picture3.setBackColor(colors::darkGreen);
    Picture3.setPicture(pictures::tray);
    mmc1.setVisible(false);
    //: A square button about 65 pixels wide, in two lines at most.
    roller.setCaption(QCoreApplication::translate("MainWindow", "THROW DICE"));
    roller.setBackColor(colors::white);
    roller.setFont(bold825);
    roller.setEnabled(false);
    for (int n = 1; n <= Module1::dice; ++n) {
        state.dice_values[n] = short(n);
        style(die(n), QString::number(n), colors::white, colors::black, Font{24, true}, Align::Center);
        die(n).setEnabled(false);
        //: The lamp under each die, about 50 pixels wide: one short word.
        style(h(n), QCoreApplication::translate("MainWindow", "Hold"), colors::grey, colors::black, bold825, Align::Center);
    }
    //: Beside the dice, about 40 pixels wide.
    style(Label1, QCoreApplication::translate("MainWindow", "Throw"), colors::black, colors::white, Font{}, Align::Center);
    style(throw_, QStringLiteral("1"), colors::charcoal, colors::white, Font{12, true}, Align::Center);
    band(Label9, colors::darkBlue);

    // The frames and the hint show only while they have something to say.
    rowFrame.setVisible(false);
    rowFrame.setLineColor(colors::navy);
    for (int n = 1; n <= Module1::dice; ++n) {
        keepFrame(n).setVisible(false);
        keepFrame(n).setLineColor(colors::yellow);
    }
    transparent(hintText, QString(), colors::yellow, bold825);
    hintText.setAlign(Align::Left);
    hintText.setVisible(false);

    Image1.setPicture(pictures::card);
    // The value cells show through the card's picture, which takes their presses.
    Image1.setSeeThrough(true);
    Image1.setEnabled(false);
    transparent(player_stp, QCoreApplication::translate("MainWindow", "Game Setup"), colors::brightGreen, bold975);
    for (int r = 1; r <= Module1::rows; ++r)
        style(t(r), QString(), colors::white, colors::black, bold975, Align::Right);
    showCard();
    //: The status line, about 130 pixels wide, the leader's name beside it.
    transparent(Label12, QCoreApplication::translate("MainWindow", "Leading Player :"), colors::paleCyan, bold975);
    transparent(leader, QStringLiteral("-"), colors::red, bold975);
    leader.setKeptTailMark(card::leaderTotalMark);
    leader.setHoldsName(true);
    band(Label8, colors::darkBlue);
    band(Label2, colors::darkBlue);
    band(Label5, colors::white);
    transparent(player_name, QStringLiteral("Quintroll"), colors::nameGreen, nameFont);
    style(player_nameA, QStringLiteral("Quintroll"), colors::darkBlue, colors::yellow, nameFont, Align::Center);
    player_name.setHoldsName(true);
    player_nameA.setHoldsName(true);
    band(Label7, colors::frameGreen);
}

void ary::Form_Load()
{
    state.hold_enabled = false;
    state.throw_count = 0;
    dice_home();
}

// Keeps the panel centred on the design client area; a larger window shows
// black around it and a smaller one clips it. The panel never changes size.
void ary::Form_Resize()
{
    aligner.move((width() - designWidth) / 2, (height() - designHeight) / 2);
}

void ary::Form_Unload(int& Cancel)
{
    if (!platform.dialogs.askYesNo(QCoreApplication::translate("MainWindow", "Exit?"), QCoreApplication::translate("MainWindow", "Are you sure you want to Exit?")))
        Cancel = 1;
}

void ary::exitx_Click()
{
    setup.unload();
    unload();
}

void ary::sheetx_Click()
{
    sheet.show();
}

void ary::sound(const QString& file)
{
    mmc1.setFileName(file);
    mmc1.setCommand(MediaPlayer::Command::sound);
}

void ary::playOnDevice(const QString& file)
{
    mmc1.setFileName(file);
    mmc1.setCommand(MediaPlayer::Command::close);
    mmc1.setCommand(MediaPlayer::Command::open);
    mmc1.setCommand(MediaPlayer::Command::play);
}

void ary::mmc1_Done()
{
    mmc1.setCommand(MediaPlayer::Command::close);
    mmc1.setFileName(media_names::clickSound);
}
