#pragma once

#include "computer/expert_table.h"
#include "computer/pacing.h"
#include "media/media_names.h"
#include "media/media_player.h"
#include "platform/controls.h"
#include "platform/outline.h"
#include "platform/platform.h"
#include "platform/timer.h"
#include "platform/views/twips.h"
#include "scoring/card.h"
#include "state/module1.h"
#include "windows/colors.h"
#include "windows/frmAbout.h"
#include "windows/p_setup.h"
#include "windows/turn_timing.h"

#include <array>

// The main window. Its controls carry part of the game state (a die's face is
// its label's caption, a held die is a red label, the card is nineteen
// labels), so the handlers of every subsystem are methods of this one class,
// each defined in the folder of its subsystem.
class ary : public Form {
public:
    explicit ary(Platform& platform);

    struct Point {
        double left, top;
    };
    // Where the dice pictures rest between throws, die 1 to die 5.
    static constexpr std::array<Point, 6> home{{{0, 0}, {1680, 1200}, {2880, 1200}, {960, 2280}, {2160, 2640}, {3360, 2400}}};
    static constexpr double dieSize = media_names::diePixels * twipsPerPixel;
    static constexpr double designWidth = 9480;
    static constexpr double designHeight = 6495;

    Platform& platform;
    Module1 state;

    // Lifecycle and menus (windows/ary.cpp)
    void Form_Load();
    void Form_Resize();
    void Form_Unload(int& Cancel) override;
    // While setup or About is open the close box is ignored, like the menus;
    // otherwise closing would leave that window and the timers running.
    void closeBox() override
    {
        if (enabled())
            unload();
    }
    void exitx_Click();
    void aboutx_Click();
    void instx_Click();

    // New game (windows/new_game.cpp)
    void newgamex_Click();
    // The setup's Continue: the seats as chosen, seat 1 to play.
    void startGame(bool firstComputer, const QString& firstName, bool secondComputer, const QString& secondName);

    // Throwing (dice/throwing.cpp)
    void roller_Click();
    void Timer1_Timer();
    void start_flash_Timer();
    void dice_home();

    // Holding (dice/holding.cpp)
    void die_1_Click() { die_Click(1); }
    void die_2_Click() { die_Click(2); }
    void die_3_Click() { die_Click(3); }
    void die_4_Click() { die_Click(4); }
    void die_5_Click() { die_Click(5); }
    void die_Click(int n);
    void die_move1_GotFocus() { toggle_hold(1); }
    void die_move2_GotFocus() { toggle_hold(2); }
    void die_move3_GotFocus() { toggle_hold(3); }
    void die_move4_GotFocus() { toggle_hold(4); }
    void die_move5_GotFocus() { toggle_hold(5); }
    void toggle_hold(int n);
    void hold_timer_Timer();
    void Picture3_MouseDown(int Button, int Shift, double X, double Y);

    // Evaluation (dice/evaluation.cpp)
    void die_check();
    void win_check();

    // Commit (scoring/commit.cpp)
    void Image1_MouseDown(int Button, int Shift, double X, double Y);
    // A press in the row's band, as the computer and the keys make it.
    void press_row(int row);
    void win_reset();

    // Totals (scoring/totals.cpp)
    void total_up();

    // Turns (scoring/turns.cpp)
    void go_next_Timer();
    void next_player();
    void turn_off();
    void turn_on();
    void p_anim_off_Timer();
    void closeAnnouncement();

    // End of game (scoring/end_game.cpp)
    void end_game();

    // Computer (computer/pacing.cpp, hold_strategy.cpp, row_choice.cpp)
    void comp_push_Timer();
    void comp_choose_Timer();
    void hold_check();
    void win_choose();
    int fallbackChoices = 0; // choices no preference made; the headless runner reports them

    // Expert computer (computer/expert_play.cpp): File > Expert Computer
    // sets the level of the next game's computer seats.
    void expertx_Click();
    void expert_hold();
    void expert_choose();
    bool isExpertTurn() const { return state.is_expert[state.current_player]; }
    ExpertTable expertTable;
    std::array<bool, Module1::seats + 1> expertSeats{};

    // Keyboard play (windows/keyboard.cpp): a key acts as a click on the
    // control it stands for, only where that click would reach and be taken.
    void Form_KeyDown(int KeyCode, int Shift);
    // The frame over the card while it takes a person's press: on the
    // highest offer at first, moved over the open rows, pressed with Enter.
    void frameBestOffer();
    void moveRowFrame(int step);
    void frameRow(int row);
    void hideRowFrame();
    int framedRow = 0; // the card row under the frame while it shows
    // Shown, enabled and not under the announcement's panel.
    bool reachable(const Control& control) const;

    // Hint (windows/hint.cpp): what the Expert would do now, shown until
    // the next action.
    void hintx_Click();
    void hideHint();

    // Controls by number, as the game counts them.
    Label& die(int n) const { return *dice_[n]; }
    AnimatedPicture& die_move(int n) const { return *pictures_[n]; }
    Label& h(int n) const { return *lamps_[n]; }
    Label& t(int r) const { return *cells_[r]; }
    Outline& keepFrame(int n) const { return *keepFrames_[n]; }
    bool isComputerTurn() const { return state.is_computer[state.current_player]; }

    // Media requests.
    void sound(const QString& file);
    void playOnDevice(const QString& file);
    void mmc1_Done();

    // The menus, each command with its shortcut.
    Menu filex{QStringLiteral("&File")};
    MenuItem newgamex{QStringLiteral("New Game"), QStringLiteral("F2")};
    MenuItem fileRule{QStringLiteral("-")};
    MenuItem exitx{QStringLiteral("Exit"), QStringLiteral("Ctrl+X")};
    MenuItem expertRule{QStringLiteral("-")};
    MenuItem expertx{QStringLiteral("Expert Computer")};
    Menu helpx{QStringLiteral("&Help")};
    MenuItem instx{QStringLiteral("Instructions"), QStringLiteral("Ctrl+I")};
    MenuItem helpRule{QStringLiteral("-")};
    MenuItem aboutx{QStringLiteral("About"), QStringLiteral("Ctrl+A")};
    MenuItem hintRule{QStringLiteral("-")};
    MenuItem hintx{QStringLiteral("Hint"), QStringLiteral("Ctrl+H")};

    // The controls, front to back within their containers.
    Picture aligner{0, 0, 9495, 6615};

    Picture Picture2{0, 0, 9495, 6015};
    AnimatedPicture player_anim{2400, 1440, 4800, 1500};
    Label player_det{120, 3120, 9375, 375};

    Outline rowFrame{0, 0, 0, 0};

    Picture Picture1{5760, 6000, 3600, 495};

    Picture Picture3{120, 0, 5685, 5820};
    MediaPlayer mmc1{platform.sound, 1920, 120, 3540, 375};
    Outline keepFrame1 = keepFrameAround(die_1Box, h_1Box);
    Outline keepFrame2 = keepFrameAround(die_2Box, h_2Box);
    Outline keepFrame3 = keepFrameAround(die_3Box, h_3Box);
    Outline keepFrame4 = keepFrameAround(die_4Box, h_4Box);
    Outline keepFrame5 = keepFrameAround(die_5Box, h_5Box);
    Button roller{4680, 4880, 975, 955};
    AnimatedPicture die_move2{home[2].left, home[2].top, dieSize, dieSize};
    AnimatedPicture die_move4{home[4].left, home[4].top, dieSize, dieSize};
    AnimatedPicture die_move5{home[5].left, home[5].top, dieSize, dieSize};
    AnimatedPicture die_move3{home[3].left, home[3].top, dieSize, dieSize};
    AnimatedPicture die_move1{home[1].left, home[1].top, dieSize, dieSize};
    // On the felt inside the tray's stitching, above where the dice can come
    // to rest, behind their pictures.
    Label hintText{360, 360, 4965, 255};
    Label die_1{die_1Box.left, die_1Box.top, die_1Box.width, die_1Box.height};
    Label die_2{die_2Box.left, die_2Box.top, die_2Box.width, die_2Box.height};
    Label die_3{die_3Box.left, die_3Box.top, die_3Box.width, die_3Box.height};
    Label die_4{die_4Box.left, die_4Box.top, die_4Box.width, die_4Box.height};
    Label die_5{die_5Box.left, die_5Box.top, die_5Box.width, die_5Box.height};
    Label Label1{3840, 5040, 615, 255};
    Label h1{h_1Box.left, h_1Box.top, h_1Box.width, h_1Box.height};
    Label h2{h_2Box.left, h_2Box.top, h_2Box.width, h_2Box.height};
    Label h3{h_3Box.left, h_3Box.top, h_3Box.width, h_3Box.height};
    Label h4{h_4Box.left, h_4Box.top, h_4Box.width, h_4Box.height};
    Label h5{h_5Box.left, h_5Box.top, h_5Box.width, h_5Box.height};
    Label throw_{3840, 5400, 615, 255};
    Label Label9{0, 4875, 5655, 960};

    Picture Image1{card::picture.left, card::picture.top, card::picture.width, card::picture.height};
    Label player_stp{120, 6120, 2055, 255};
    Label t_1 = cell(1);
    Label t_2 = cell(2);
    Label t_3 = cell(3);
    Label t_4 = cell(4);
    Label t_5 = cell(5);
    Label t_6 = cell(6);
    Label t_7 = cell(7);
    Label t_8 = cell(8);
    Label t_9 = cell(9);
    Label t_10 = cell(10);
    Label t_11 = cell(11);
    Label t_12 = cell(12);
    Label t_13 = cell(13);
    Label t_14 = cell(14);
    Label t_15 = cell(15);
    Label t_16 = cell(16);
    Label t_17 = cell(17);
    Label t_18 = cell(18);
    Label t_19 = cell(19);
    Label Label12{2280, 6120, 1935, 255};
    Label leader{4080, 6120, 1815, 255};
    Label Label8{0, 6000, 11075, 495};
    Label Label2{0, 4875, 9700, 960};
    Label Label5{6000, 480, 3135, 5415};
    Label player_name{6075, 135, 3000, 315};
    Label player_nameA{6075, 120, 3000, 315};
    Label Label7{6000, 80, 3145, 415};

    Timer Timer1{platform.clock, turn_timing::rollTickMs, [this] { Timer1_Timer(); }};
    Timer start_flash{platform.clock, turn_timing::throwFlashMs, [this] { start_flash_Timer(); }};
    Timer p_anim_off{platform.clock, turn_timing::announcementMs, [this] { p_anim_off_Timer(); }};
    Timer hold_timer{platform.clock, turn_timing::holdFlashMs, [this] { hold_timer_Timer(); }};
    Timer comp_push{platform.clock, pacing::openingThrowMs, [this] { comp_push_Timer(); }};
    Timer comp_choose{platform.clock, pacing::choosingMs, [this] { comp_choose_Timer(); }};
    Timer go_next{platform.clock, turn_timing::turnChangeMs, [this] { go_next_Timer(); }};

    p_setup setup{*this};
    frmAbout about{*this};

private:
    static constexpr card::Box die_1Box{120, 4920, 615, 615};
    static constexpr card::Box die_2Box{840, 4920, 615, 615};
    static constexpr card::Box die_3Box{1560, 4920, 615, 615};
    static constexpr card::Box die_4Box{2280, 4920, 615, 615};
    static constexpr card::Box die_5Box{3000, 4920, 615, 615};
    static constexpr card::Box h_1Box{120, 5520, 615, 255};
    static constexpr card::Box h_2Box{840, 5520, 615, 255};
    static constexpr card::Box h_3Box{1560, 5520, 615, 255};
    static constexpr card::Box h_4Box{2280, 5520, 615, 255};
    static constexpr card::Box h_5Box{3000, 5520, 615, 255};
    // A hint's frame in the gap around a die's value label and its Hold
    // lamp together: the lamp sits right under the label, so a frame round
    // the label alone would cross the lamp's caption.
    static Outline keepFrameAround(const card::Box& die, const card::Box& lamp)
    {
        constexpr double gap = 45;
        return Outline{die.left - gap, die.top - gap, die.width + 2 * gap, lamp.top + lamp.height - die.top + 2 * gap};
    }
    // A value cell of the card, where the card's geometry puts it.
    static Label cell(int row)
    {
        const card::Box& b = card::cells[row];
        return Label{b.left, b.top, b.width, b.height};
    }
    void loading() override { Form_Load(); }
    void design();

    std::array<Label*, 6> dice_{};
    std::array<AnimatedPicture*, 6> pictures_{};
    std::array<Label*, 6> lamps_{};
    std::array<Label*, 20> cells_{};
    std::array<Outline*, 6> keepFrames_{};
};
