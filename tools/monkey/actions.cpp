/*
 * Turns random numbers into input events that can be sent again. drawEvent picks an entry of the
 * table by weight and lets its draw function fill in the event; the entry's send function carries
 * the event out on the program and its tell function puts it into words. An event holds plain
 * numbers, many of them indexes into the arrays here, so the order of those arrays and of the
 * table is part of what an event means. Drawing reads the window only through the Look and takes
 * its chances from Rng, so the same window state and generator state give the same event.
 */
#include "actions.h"

#include "clicks.h"
#include "menu_commands.h"

#include "platform/input_gate.h"
#include "platform/views/twips.h"

#include <numeric>

namespace {

// The windows a person can click, numbered as Event::target holds them.
constexpr std::array<const char*, 3> windowNames{"main", "p_setup", "frmAbout"};

// The order must match windowNames: drawOpenWindow and the tell functions use the same id for
// both.
Form& window(ary& main, int id)
{
    const std::array<Form*, 3> all{&main, &main.setup, &main.about};
    return *all[std::size_t(id)];
}

const Form& window(const ary::Look& main, int id)
{
    const std::array<const Form*, 3> all{&main.window, &main.setup, &main.about};
    return *all[std::size_t(id)];
}

int drawOpenWindow(const ary::Look& main, Rng& rng)
{
    // Gathers the ids of the visible windows at the front: with main and frmAbout open, open
    // starts 0, 2 and count is 2, so below(2) picks either. With none visible the result is 0, the
    // main window, and below(0), which would divide by zero, is not called.
    std::array<int, windowNames.size()> open{};
    int count = 0;
    for (int id = 0; id < int(windowNames.size()); ++id) {
        if (window(main, id).visible())
            open[std::size_t(count++)] = id;
    }
    return count > 0 ? open[std::size_t(rng.below(count))] : 0;
}

// Names typed into the setup window: plain, rich-text markup, long, accented.
const std::array<QString, 7>& typedNames()
{
    static const std::array<QString, 7> names{
        QString(),
        QStringLiteral("Ann"),
        QStringLiteral("<b>Bold</b> &amp; <i>x</i>"),
        QStringLiteral("\u00c9mile \u6f22\u5b57"),
        QString(60, u'W'),
        QStringLiteral("Computer"),
        QStringLiteral("Player 2"),
    };
    return names;
}

TextBox& textBox(ary& main, int n)
{
    return n == 0 ? main.setup.player_name1 : main.setup.player_name2;
}

void drawPress(Rng& rng, Event& e)
{
    // Of the 20 values, 0 to 16 give the left button (85%), 17 and 18 the right (10%) and 19 the
    // middle (5%).
    const int b = rng.below(20);
    e.button = std::uint8_t(b < 17 ? clicks::left : b < 19 ? clicks::right : clicks::middle);
    // One press in ten carries a shift state, a non-zero mix of the three lowest bits.
    e.shift = std::uint8_t(rng.percent(90) ? 0 : rng.between(1, 7));
}

void drawPointIn(Rng& rng, const clicks::Rect& r, Event& e)
{
    // The far edge is excluded: left 10 and width 5 give 10 to 14. The max keeps below from
    // dividing by zero for a control without width or height, which then gets its left or top
    // edge.
    e.x = std::int16_t(r.left + rng.below(std::max(r.width, 1)));
    e.y = std::int16_t(r.top + rng.below(std::max(r.height, 1)));
}

// Half the presses aim at a control that would act now, so that turns get
// played; the others at any control, shown, covered or disabled.
void drawControlClick(const ary::Look& main, Rng& rng, Event& e)
{
    e.target = std::uint8_t(drawOpenWindow(main, rng));
    const Form& form = window(main, e.target);
    // The window must have at least one control, since the draw below takes a remainder by the
    // size of this list.
    std::vector<Control*> targets = clicks::controls(form);
    if (rng.percent(50)) {
        std::vector<Control*> live;
        for (Control* c : targets) {
            if (clicks::responsive(*c))
                live.push_back(c);
        }
        // With nothing live the full list stays, so there is still a control to choose.
        if (!live.empty())
            targets.swap(live);
    }
    // The point lies within the chosen control's rectangle, but a control covering it may be the
    // one that takes the press.
    drawPointIn(rng, clicks::placement(*targets[std::size_t(rng.below(int(targets.size())))]), e);
    drawPress(rng, e);
}

void drawWindowClick(const ary::Look& main, Rng& rng, Event& e)
{
    e.target = std::uint8_t(drawOpenWindow(main, rng));
    const Form& form = window(main, e.target);
    // Takes in the gaps between controls too. The form measures itself in twips, while events hold
    // pixels.
    drawPointIn(rng, {0, 0, twipsToPixels(form.width()), twipsToPixels(form.height())}, e);
    drawPress(rng, e);
}

void sendClick(HeadlessProgram& p, const Event& e)
{
    clicks::click(window(*p.window, e.target), {e.x, e.y}, e.button, e.shift);
}

QString tellClick(const ary::Look& main, const ControlNames& names, const Event& e)
{
    const Form& form = window(main, e.target);
    // The control is looked up in the window as it stands when the event is told, so the text fits
    // the press only if nothing has moved, opened or closed in between.
    const Control* on = clicks::hit(form, {e.x, e.y});
    QString text = QStringLiteral("click %1 at (%2, %3) on %4")
                       .arg(QLatin1String(windowNames[e.target]))
                       .arg(e.x)
                       .arg(e.y)
                       .arg(!form.visible() ? QStringLiteral("a closed window")
                            : on            ? names.value(on, QStringLiteral("an unnamed control"))
                                            : QStringLiteral("the window"));
    if (e.button != clicks::left)
        text += e.button == clicks::right ? QStringLiteral(", right button") : QStringLiteral(", middle button");
    if (e.shift != 0)
        text += QStringLiteral(", shift state %1").arg(e.shift);
    return text;
}

void drawTyping(const ary::Look&, Rng& rng, Event& e)
{
    // Here target is a text box, 0 or 1, and not a window id. Whether the box can be typed into is
    // left to sendTyping, so an event may do nothing.
    e.target = std::uint8_t(rng.below(2));
    e.amount = rng.below(int(typedNames().size()));
}

// Typing needs the box to take the focus: the window open and enabled, the
// box shown and enabled.
void sendTyping(HeadlessProgram& p, const Event& e)
{
    TextBox& box = textBox(*p.window, e.target);
    const Form& setup = p.window->setup;
    if (setup.visible() && setup.enabled() && box.visible() && box.enabled())
        box.typed(typedNames()[std::size_t(e.amount)]);
}

QString tellTyping(const ary::Look&, const ControlNames&, const Event& e)
{
    return QStringLiteral("type \"%1\" into p_setup.player_name%2").arg(typedNames()[std::size_t(e.amount)]).arg(e.target + 1);
}

void drawMenu(const ary::Look&, Rng& rng, Event& e)
{
    e.target = std::uint8_t(rng.below(int(menuCommands.size())));
}

void sendMenu(HeadlessProgram& p, const Event& e)
{
    sendMenuCommand(*p.window, menuCommands[e.target]);
}

QString tellMenu(const ary::Look&, const ControlNames&, const Event& e)
{
    return QLatin1String(menuCommands[e.target].name);
}

// The keys the main window plays by, and one it ignores.
constexpr std::array<std::pair<int, const char*>, 10> gameKeys{{
    {keycodes::digit0 + 1, "1"},
    {keycodes::digit0 + 2, "2"},
    {keycodes::digit0 + 3, "3"},
    {keycodes::digit0 + 4, "4"},
    {keycodes::digit0 + 5, "5"},
    {keycodes::digit0 + 6, "6"},
    {keycodes::space, "Space"},
    {keycodes::up, "Up"},
    {keycodes::down, "Down"},
    {keycodes::enter, "Enter"},
}};

void drawKey(const ary::Look&, Rng& rng, Event& e)
{
    e.target = std::uint8_t(rng.below(int(gameKeys.size())));
}

void sendKey(HeadlessProgram& p, const Event& e)
{
    // Keys go to the main window even while another window is open.
    input_gate::key(*p.window, gameKeys[e.target].first, 0);
}

QString tellKey(const ary::Look&, const ControlNames&, const Event& e)
{
    return QStringLiteral("key %1 on main").arg(QLatin1String(gameKeys[e.target].second));
}

void drawClose(const ary::Look& main, Rng& rng, Event& e)
{
    e.target = std::uint8_t(drawOpenWindow(main, rng));
}

void sendClose(HeadlessProgram& p, const Event& e)
{
    // An event can name a hidden window, because drawOpenWindow falls back to main when none is
    // visible; closing is then skipped.
    Form& form = window(*p.window, e.target);
    if (form.visible())
        form.closeBox();
}

QString tellClose(const ary::Look&, const ControlNames&, const Event& e)
{
    return QStringLiteral("close box of %1").arg(QLatin1String(windowNames[e.target]));
}

// Mostly short waits, between the ticks of a roll, sometimes whole steps of
// a computer's turn.
void drawWait(const ary::Look&, Rng& rng, Event& e)
{
    // Half the waits last 1 to 100 ms, 35% last 101 to 1000 ms and 15% last 1001 to 3000 ms.
    const int kind = rng.below(100);
    e.amount = kind < 50 ? rng.between(1, 100) : kind < 85 ? rng.between(101, 1000) : rng.between(1001, 3000);
}

void sendWait(HeadlessProgram& p, const Event& e)
{
    p.clock.advance(e.amount);
}

QString tellWait(const ary::Look&, const ControlNames&, const Event& e)
{
    return QStringLiteral("wait %1 ms").arg(e.amount);
}

// drawEvent calls draw for whichever action it picks, so an action without arguments still needs a
// function.
void drawNothing(const ary::Look&, Rng&, Event&) {}

void sendNextTick(HeadlessProgram& p, const Event&)
{
    p.clock.step();
}

QString tellNextTick(const ary::Look&, const ControlNames&, const Event&)
{
    return QStringLiteral("wait for the next tick");
}

// Weights are out of their sum. Menu commands and closing are rare, so that
// games get played to their end between two New Games or exits.
constexpr std::array table{
    Action{"click a control", 4000, true, drawControlClick, sendClick, tellClick},
    Action{"click the window", 300, true, drawWindowClick, sendClick, tellClick},
    Action{"press a key", 1000, true, drawKey, sendKey, tellKey},
    Action{"type a name", 50, false, drawTyping, sendTyping, tellTyping},
    Action{"menu command", 20, false, drawMenu, sendMenu, tellMenu},
    Action{"close a window", 2, false, drawClose, sendClose, tellClose},
    Action{"wait", 3000, false, drawWait, sendWait, tellWait},
    Action{"next tick", 2000, false, drawNothing, sendNextTick, tellNextTick},
};

} // namespace

std::span<const Action> actions()
{
    return table;
}

Event drawEvent(const ary::Look& window, Rng& rng)
{
    // Summed once from the table, 10372 with the present weights, so a new entry needs no change
    // here.
    static const int total
        = std::accumulate(table.begin(), table.end(), 0, [](int sum, const Action& a) { return sum + a.weight; });
    int pick = rng.below(total);
    Event e;
    // Walks down the table until pick falls inside an entry's share. A pick of 4500 loses 4000,
    // then 300, and the remaining 200 is below 1000, so action is 2, the key press. Since pick
    // starts below the total, the loop stops within the table.
    while (pick >= table[e.action].weight)
        pick -= table[e.action++].weight;
    table[e.action].draw(window, rng, e);
    // boxes and answers keep their defaults; this function draws no answers for boxes the event
    // may open.
    return e;
}

BoxAnswer drawAnswer(Rng& rng)
{
    const int kind = rng.below(10);
    BoxAnswer a;
    // Yes and No get 40% each and the close box 20%.
    a.answer = kind < 4 ? Answer::Yes : kind < 8 ? Answer::No : Answer::Close;
    a.waitMs = rng.percent(70) ? 0 : rng.between(1, 3000);
    return a;
}

QString tellAnswer(const BoxAnswer& a)
{
    // Indexed by the value of Answer, so the order must stay Yes, No, Close.
    static const std::array<const char*, 3> answers{"Yes (OK)", "No", "the close box"};
    return QStringLiteral("a box answered with %1 after %2 ms")
        .arg(QLatin1String(answers[std::size_t(a.answer)]))
        .arg(a.waitMs);
}
