/*
 * Flattens the window and the game state into text lines in a fixed order, so two snapshots can be
 * compared and a differing line points at what changed. The walk over the controls goes depth
 * first, own adds what is particular to a control's kind, and list joins the state's arrays.
 */
#include "snapshot.h"

#include "rules/card.h"

#include <QVariant>

#include <algorithm>

namespace {

QString color(Color c)
{
    return QStringLiteral("%1,%2,%3").arg(int(c.r)).arg(int(c.g)).arg(int(c.b));
}

QString font(const Font& f)
{
    return QStringLiteral("%1%2%3%4").arg(f.points).arg(f.bold).arg(f.italic).arg(f.underline);
}

// The first cast that fits decides what is read. A control of none of these kinds adds an empty
// text, and its line then holds only place, size and the two flags.
QString own(const Control& c)
{
    if (const auto* l = dynamic_cast<const Label*>(&c))
        return QStringList{l->caption(), color(l->backColor()), color(l->foreColor()), QString::number(l->transparent()),
                           font(l->font()), QString::number(int(l->align())), QString::number(l->border())}
            .join(u',');
    if (const auto* b = dynamic_cast<const Button*>(&c))
        return b->caption() + u',' + color(b->backColor());
    if (const auto* p = dynamic_cast<const Picture*>(&c))
        return p->picture() + u',' + color(p->backColor());
    if (const auto* m = dynamic_cast<const AnimatedPicture*>(&c))
        return m->pictureFile();
    if (const auto* i = dynamic_cast<const MenuItem*>(&c))
        return i->caption() + u',' + QString::number(i->checked());
    if (const auto* o = dynamic_cast<const Outline*>(&c))
        return color(o->lineColor());
    return QString();
}

void read(const Container& container, std::initializer_list<const Control*> leftOut, QStringList& out)
{
    for (const Control* c : container.children()) {
        if (std::find(leftOut.begin(), leftOut.end(), c) != leftOut.end())
            continue;
        // The control's own text comes last because each arg fills the lowest marker left: a
        // caption holding "%1" would otherwise swallow the next value.
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                   .arg(c->left())
                   .arg(c->top())
                   .arg(c->width())
                   .arg(c->height())
                   .arg(c->visible())
                   .arg(c->enabled())
                   .arg(own(*c));
        if (const auto* inner = dynamic_cast<const Container*>(c))
            read(*inner, leftOut, out);
    }
}

template <class A>
QString list(const A& values)
{
    QStringList s;
    // QVariant lets one template take numbers, flags and strings; a bool reads true or false here,
    // not 1 or 0.
    for (const auto& v : values)
        s << QVariant(v).toString();
    return s.join(u',');
}

} // namespace

QStringList snapshot(const ary& w, std::initializer_list<const Control*> leftOut)
{
    QStringList out;
    read(w, leftOut, out);
    for (const Menu* menu : w.menus())
        read(*menu, leftOut, out);
    // The lines carry no timer name: the place in this list tells which timer a line is for.
    for (const Timer* timer : {&w.look().Timer1, &w.look().start_flash, &w.look().p_anim_off, &w.look().hold_timer, &w.look().comp_push,
                               &w.look().comp_choose, &w.look().go_next})
        out << QStringLiteral("timer %1 %2").arg(timer->enabled()).arg(timer->interval());
    const Module1& s = w.look().state;
    out << QStringLiteral("state %1 %2 %3 %4 %5 %6 %7")
               .arg(s.hold_enabled)
               .arg(s.throw_count)
               .arg(s.roll_ticks)
               .arg(s.current_player)
               .arg(s.game_over)
               .arg(s.game_running)
               .arg(int(s.phase));
    out << list(s.face_counts) << list(s.dice_values) << list(s.held) << list(s.is_computer) << list(s.is_expert)
        << list(s.player_names) << list(s.bonus_announced);
    for (const card::Card& card : s.cards) {
        QStringList cells;
        // Status and value are both written, so a row locked without a change of value still shows
        // up as a difference.
        for (const Module1::Cell& cell : card)
            cells << QStringLiteral("%1:%2").arg(int(cell.status)).arg(cell.value);
        out << cells.join(u' ');
    }
    return out;
}
