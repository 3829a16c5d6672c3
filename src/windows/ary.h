#pragma once

#include "classic/classic_strategy.h"
#include "media/media_names.h"
#include "media/media_player.h"
#include "platform/controls.h"
#include "platform/outline.h"
#include "platform/platform.h"
#include "platform/timer.h"
#include "platform/views/twips.h"
#include "state/game_events.h"
#include "state/game_record.h"
#include "state/module1.h"
#include "windows/card_layout.h"
#include "windows/colors.h"
#include "windows/frmAbout.h"
#include "windows/game_keeping.h"
#include "windows/main_window_controls.h"
#include "windows/narration.h"
#include "windows/p_setup.h"
#include "windows/pace.h"
#include "windows/pacing.h"
#include "windows/turn_timing.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

// Held by pointer: their headers bring the card's rules and the Expert's
// table, which most of the window's files never use.
class ExpertStrategy;
class ExpertTable;
class HintTable;
class ScoreSheet;
namespace optimal_policy {
struct Table;
}

// The main window. Its handlers change the game state (Module1), tell the
// game's events and ask the show functions to paint the controls from the
// state; they are methods of this one class, each subsystem in a file of
// its own beside this one, a few lines around a rule from rules/, classic/
// or expert/.
class ary : public Form {
public:
    explicit ary(Platform& platform);
    ~ary() override;

    struct Point {
        double left, top;
    };
    // Where the dice pictures rest between throws, die 1 to die 5.
    static constexpr std::array<Point, 6> home{{{0, 0}, {1680, 1200}, {2880, 1200}, {960, 2280}, {2160, 2640}, {3360, 2400}}};
    static constexpr double dieSize = media_names::diePixels * twipsPerPixel;
    static constexpr double designWidth = 9480;
    static constexpr double designHeight = 6495;

    Platform& platform;

private:
    Module1 state;

public:
    // Told of each change as the handlers make it.
    GameEventList events;

    // While setup or About is open the close box is ignored, like the menus;
    // otherwise closing would leave that window and the timers running.
    void closeBox() override
    {
        if (enabled())
            unload();
    }

    // Computer (computer_play.cpp): its strategy decides, and it acts
    // through the same clicks on the dice and the same commit as a person,
    // after the waits the pacing gives.
private:
    Pacing pacing;
    ClassicStrategy classic;

public:

    // Expert computer (expert_play.cpp): File > Expert Computer
    // sets the level of the next game's computer seats.
    // The table tells each change of its state: what waited for it follows.
private:
    std::unique_ptr<ExpertTable> expertTable_;

public:
    ExpertTable& expertTable;

private:
    std::unique_ptr<ExpertStrategy> expert_;
    ExpertStrategy& expert;

public:
    std::array<bool, Module1::seats + 1> expertSeats{};

    // Standings (standings.cpp): File > Standings says to a screen reader
    // what a sighted player reads off the window: the round, both totals
    // and who leads.
    QString standings() const;

    // What a screen reader reads of each control (accessible_texts.cpp).
    void describeForReader();

    // The narration's screen (reader_focus.cpp): where it speaks and moves the focus.
    struct ReaderScreen : NarrationScreen {
        explicit ReaderScreen(ary& window) : w(window) {}
        void speak(const QString& news) override { w.announce(news); }
        int focusedRow() const override;
        void focusRow(int row) override { w.t(row).setFocus(); }
        void focusFirstDie() override { w.die(1).setFocus(); }
        void focusThrow() override { w.roller.setFocus(); }
        void frameRow(int row) override { w.frameRow(row); }
        ary& w;
    };
    ReaderScreen readerScreen{*this};

private:
    // The game record (windows/game_keeping.h): each throw and commit is
    // kept as it is told; a shown Score Sheet follows the events too.
    GameRecord record;
    RecordKeeping keeping{record};
    // Keyboard play (keyboard.cpp)
    int framedRow = 0; // the card row under the frame while it shows

public:
    // What tests and tools read of the window, all of it const: the game,
    // the controls, the menus, the timers and the windows it opens. What
    // they do goes through the input gate and the menus, as a person's
    // input does.
    struct Look {
        explicit Look(const ary& window);
        const ary& window;
        const Module1& state;
        const GameRecord& record;
        const int& framedRow; // the card row under the keyboard's frame while it shows
        const Pacing& pacing;
        const Pace& pace;
        const ClassicStrategy& classic;
#define QUINTROLL_LOOK(kind, name, ...) const kind& name;
        QUINTROLL_MAIN_WINDOW_CONTROLS(QUINTROLL_LOOK)
#undef QUINTROLL_LOOK
        const Timer &Timer1, &start_flash, &p_anim_off, &hold_timer, &comp_push, &comp_choose, &go_next;
        const p_setup& setup;
        const frmAbout& about;
        const Label& die(int n) const { return window.die(n); }
        const AnimatedPicture& die_move(int n) const { return window.die_move(n); }
        const Label& h(int n) const { return window.h(n); }
        const Label& t(int r) const { return window.t(r); }
        const Outline& keepFrame(int n) const { return window.keepFrame(n); }
    };
    Look look() const { return Look(*this); }
    // For tests only: what a fixture writes to build a position no input
    // reaches cheaply (a seat's card from earlier turns, a die's face, the
    // seat at play, an announcement whose timer has stopped). The test then
    // shows it as the handlers would.
    struct SetUp {
        Module1& state;
        Timer& p_anim_off;
        // The controls painted from the state as written.
        void show() { window.showDice(); window.showCard(); }
        // The offers of the dice as written, as a throw's end makes them.
        void evaluate() { window.die_check(); window.win_check(); }
        // The totals of the card as written, with the bonus chime.
        void totalUp() { window.total_up(); }
        // The computer's row for the offers as they stand, pressed as its
        // choose timer presses it.
        void computerRow() { window.comp_choose_Timer(); }
        // A throw as the computer's timer makes it, past the input gate.
        void computerThrow() { window.roller_Click(); }
        // One of this window's controls to write, for tests of the views
        // that follow it: no input reaches its every property.
        template <class C>
        C& control(const C& shown) { return const_cast<C&>(shown); }
        ary& window;
    };
    SetUp setUp() { return {state, p_anim_off, *this}; }

    bool isComputerTurn() const { return state.is_computer[state.current_player]; }

    // The menus, each command with its shortcut.
    Menu filex{QCoreApplication::translate("MenuBar", "&File")};
    MenuItem newgamex{QCoreApplication::translate("FileMenu", "New Game"), QStringLiteral("F2"), {QStringLiteral("Ctrl+N")}};
    MenuItem fileRule{QStringLiteral("-")};
    MenuItem expertx{QCoreApplication::translate("FileMenu", "Expert Computer")};
    MenuItem sheetx{QCoreApplication::translate("FileMenu", "Score Sheet"), QStringLiteral("F3")};
    MenuItem standingsx{QCoreApplication::translate("FileMenu", "Standings"), QStringLiteral("F4")};
    MenuItem exitRule{QStringLiteral("-")};
    MenuItem exitx{QCoreApplication::translate("FileMenu", "Exit"), QStringLiteral("Ctrl+X"), {QStringLiteral("Ctrl+Q")}};
    Menu optionsx{QCoreApplication::translate("MenuBar", "&Options")};
    MenuItem describedPacex{QCoreApplication::translate("OptionsMenu", "Pace as Described")};
    MenuItem quickPacex{QCoreApplication::translate("OptionsMenu", "Quick Pace")};
    MenuItem stepPacex{QCoreApplication::translate("OptionsMenu", "Step by Step")};
    MenuItem soundRule{QStringLiteral("-")};
    MenuItem soundx{QCoreApplication::translate("OptionsMenu", "Sound")};
    MenuItem coachRule{QStringLiteral("-")};
    MenuItem coachx{QCoreApplication::translate("OptionsMenu", "Coach")};
    MenuItem coachHalfx{QCoreApplication::translate("OptionsMenu", "Coach Beyond 0.5 Points")};
    MenuItem coachOnex{QCoreApplication::translate("OptionsMenu", "Coach Beyond 1 Point")};
    MenuItem coachTwox{QCoreApplication::translate("OptionsMenu", "Coach Beyond 2 Points")};
    MenuItem coachFivex{QCoreApplication::translate("OptionsMenu", "Coach Beyond 5 Points")};
    Menu helpx{QCoreApplication::translate("MenuBar", "&Help")};
    MenuItem instx{QCoreApplication::translate("HelpMenu", "Instructions"), QStringLiteral("Ctrl+I"), {QStringLiteral("F1")}};
    MenuItem helpRule{QStringLiteral("-")};
    MenuItem aboutx{QCoreApplication::translate("HelpMenu", "About"), QStringLiteral("Ctrl+A")};
    MenuItem hintRule{QStringLiteral("-")};
    MenuItem hintx{QCoreApplication::translate("HelpMenu", "Hint"), QStringLiteral("Ctrl+H")};

private:
    // The controls, front to back within their containers.
#define QUINTROLL_DECLARE(kind, name, container, lookup, number, ...) kind name{__VA_ARGS__};
    QUINTROLL_MAIN_WINDOW_CONTROLS(QUINTROLL_DECLARE)
#undef QUINTROLL_DECLARE

    // The computer's pace: the turn's timers count on it.
    Pace pace{platform.clock, [this] { return isComputerTurn(); }};

private:
    Timer Timer1{pace.waits(), turn_timing::rollTickMs, [this] { Timer1_Timer(); }};
    Timer start_flash{pace.waits(), turn_timing::throwFlashMs, [this] { start_flash_Timer(); }};
    Timer p_anim_off{pace.waits(), turn_timing::announcementMs, [this] { p_anim_off_Timer(); }};
    Timer hold_timer{pace.waits(), turn_timing::holdFlashMs, [this] { hold_timer_Timer(); }};
    Timer comp_push{pace.actions(), pacing.ms(ComputerWait::openingThrow), [this] { comp_push_Timer(); }};
    Timer comp_choose{pace.actions(), pacing.ms(ComputerWait::choosing), [this] { comp_choose_Timer(); }};
    Timer go_next{pace.waits(), turn_timing::turnChangeMs, [this] { go_next_Timer(); }};

public:
    p_setup setup{platform.random, *this};
    frmAbout about{platform, *this};

private:
    std::unique_ptr<ScoreSheet> sheet_;

public:
    ScoreSheet& sheet;

private:
    // Every choice ranked, beside the game while the hint shows.
    std::unique_ptr<HintTable> hintTable_;

public:
    HintTable& hintTable;

private:
    // The handlers and helpers only the window's own wiring calls.
    // Lifecycle (ary.cpp)
    void Form_Unload(int& Cancel) override;
    // Menus (ary.cpp)
    void exitx_Click();
    void aboutx_Click();
    void instx_Click();
    // New game (new_game.cpp)
    void newgamex_Click();
    // Throwing (throwing.cpp)
    void roller_Click();
    // Holding (holding.cpp)
    void Picture3_MouseDown(int Button, int Shift, double X, double Y);
    // Evaluation (evaluation.cpp)
    void die_check();
    void win_check();
    // Commit (commit.cpp)
    void Image1_MouseDown(int Button, int Shift, double X, double Y);
    // A row the computer or the keys choose, taken as a press on its band
    // takes it, with the card's sound.
    void take_row(int row);
    // Totals (card_totals.cpp)
    void total_up();
    // Computer (computer_play.cpp)
    void comp_choose_Timer();
    // The show functions (show.cpp): the controls painted from the state.
    void showDice();
    void showCard();
    // Controls by number, as the game counts them.
    Label& die(int n) const { return *dice_[n]; }
    AnimatedPicture& die_move(int n) const { return *pictures_[n]; }
    Label& h(int n) const { return *lamps_[n]; }
    Label& t(int r) const { return *cells_[r]; }
    Outline& keepFrame(int n) const { return *keepFrames_[n]; }
    // End of game (end_game.cpp)
    void end_game();
    // Standings (standings.cpp)
    void standingsx_Click();
    // Once a window over this one closes (setup, About, the end box, the
    // Score Sheet): the focus where the player acts next (reader_focus.cpp).
    void focusNextAction();
    // Lifecycle (ary.cpp), new game (new_game.cpp)
    void Form_Load();
    void Form_Resize();
    void sheetx_Click();
    // The setup's Continue: the seats as chosen, seat 1 to play.
    void startGame(bool firstComputer, const QString& firstName, bool secondComputer, const QString& secondName);
    // Throwing and holding (throwing.cpp, holding.cpp)
    void Timer1_Timer();
    void start_flash_Timer();
    void dice_home();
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
    // Commit and turns (commit.cpp, turns.cpp)
    // The one way a row is scored.
    void commitRow(int row);
    void win_reset();
    void go_next_Timer();
    void next_player();
    void p_anim_off_Timer();
    void closeAnnouncement();
    // Computer (computer_play.cpp, expert_play.cpp)
    void comp_push_Timer();
    // The wait before the computer's next throw, kept from one game to the
    // next as the throw timer keeps it: a game begun in a computer's turn
    // throws first after the wait that turn had reached.
    void setThrowWait(ComputerWait pause);
    SeatStrategy& strategy();
    void expertx_Click();
    // The table became ready, unavailable or is solved anew: what waited for it follows.
    void expertTableChanged();
    // A word on the hint line, where it stops nothing: each note once.
    void expertNote(const QString& note);
    QStringList expertNoted_;
    bool isExpertTurn() const { return state.is_expert[state.current_player]; }
    // Keyboard play (keyboard.cpp): a key acts as a click on the control it
    // stands for, only where that click would reach and be taken. The frame
    // over the card while it takes a person's press: on the highest offer at
    // first, moved over the open rows, pressed with Enter.
    void Form_KeyDown(int KeyCode, int Shift);
    void enterRow();
    void frameBestOffer();
    void moveRowFrame(int step);
    void frameRow(int row);
    void hideRowFrame();
    // Hint (hint.cpp): what the Expert would do now, shown until the next
    // action: the window's input hook hides it.
    void hintx_Click();
    void hideHint();
    // The hint line shows its text; a reader hears it, or what the line's
    // frames show said in words.
    void showHintLine(const QString& shown, const QString& heard = {});
    QString hintHeard_;
    // A hint asked while the table was read shows once it is ready.
    void showHint();
    // What the Expert would do now, in words, its choice framed on the board.
    struct HintLine {
        QString shown, heard;
    };
    HintLine hintAdvice(const optimal_policy::Table& table);
    void hintWhenReady();
    bool hintAwaitsTable_ = false;
    // The Options menu (options.cpp): the computer's pace and the sound,
    // for the session only.
    void choosePace(Pace::Mode mode);
    void soundx_Click();
    // The coach (coach.cpp): with its tick, a person's second throw or row
    // that loses more than the threshold against the Expert asks first;
    // true goes on with it.
    struct CoachLevel {
        MenuItem ary::*item;
        double points;
    };
    static const std::array<CoachLevel, 4>& coachLevels();
    void coachx_Click();
    void chooseCoachLevel(double points);
    bool coaching() const;
    bool coachLetsThrow();
    bool coachLetsRow(int row);
    bool coachAnswer(const QString& text);
    bool coachOn_ = false;
    double coachThreshold_ = 1;
    // Show functions (show.cpp)
    void showLamps();
    void showThrowButton();
    // What the card shows: the seat at play's cells while a game runs, the
    // design's until the first New Game, else nothing.
    Module1::Card shownCard() const;
    // Media requests (ary.cpp)
    void sound(const QString& file);
    void playOnDevice(const QString& file);
    void mmc1_Done();

    // What only shows: THROW DICE's flash and the Hold lamps'.
    enum class Lamps { idle, dark, lit };
    QString dieReading(int n) const;
    QString rowReading(int row) const;
    QString panelReading() const;
    QString leaderReading() const;

    bool throwLit_ = false;
    bool gameSeen_ = false; // a New Game has cleared the design's card
    Lamps lampLight_ = Lamps::idle;
    // The card's cells as last painted; none yet: the design drew them.
    std::array<std::optional<Module1::Cell>, Module1::rows + 1> paintedCells_{};

    static constexpr card_layout::Box die_1Box{120, 4920, 615, 615};
    static constexpr card_layout::Box die_2Box{840, 4920, 615, 615};
    static constexpr card_layout::Box die_3Box{1560, 4920, 615, 615};
    static constexpr card_layout::Box die_4Box{2280, 4920, 615, 615};
    static constexpr card_layout::Box die_5Box{3000, 4920, 615, 615};
    static constexpr card_layout::Box h_1Box{120, 5520, 615, 255};
    static constexpr card_layout::Box h_2Box{840, 5520, 615, 255};
    static constexpr card_layout::Box h_3Box{1560, 5520, 615, 255};
    static constexpr card_layout::Box h_4Box{2280, 5520, 615, 255};
    static constexpr card_layout::Box h_5Box{3000, 5520, 615, 255};
    // A hint's frame in the gap around a die's value label and its Hold
    // lamp together: the lamp sits right under the label, so a frame round
    // the label alone would cross the lamp's caption.
    static Outline keepFrameAround(const card_layout::Box& die, const card_layout::Box& lamp)
    {
        constexpr double gap = 45;
        return Outline{die.left - gap, die.top - gap, die.width + 2 * gap, lamp.top + lamp.height - die.top + 2 * gap};
    }
    Form& self() { return *this; }
    void loading() override { Form_Load(); }
    void holdControls();
    void design();

    std::array<Label*, 6> dice_{};
    std::array<AnimatedPicture*, 6> pictures_{};
    std::array<Label*, 6> lamps_{};
    std::array<Label*, 20> cells_{};
    std::array<Outline*, 6> keepFrames_{};
};

inline ary::Look::Look(const ary& w)
    : window(w),
      state(w.state),
      record(w.record),
      framedRow(w.framedRow),
      pacing(w.pacing),
      pace(w.pace),
      classic(w.classic),
#define QUINTROLL_LOOK(kind, name, ...) name(w.name),
      QUINTROLL_MAIN_WINDOW_CONTROLS(QUINTROLL_LOOK)
#undef QUINTROLL_LOOK
      Timer1(w.Timer1),
      start_flash(w.start_flash),
      p_anim_off(w.p_anim_off),
      hold_timer(w.hold_timer),
      comp_push(w.comp_push),
      comp_choose(w.comp_choose),
      go_next(w.go_next),
      setup(w.setup),
      about(w.about)
{
}
