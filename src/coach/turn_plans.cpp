/*
 * Works out, for a state of the card, the keep and the row that the Expert or the Classic rules
 * pick for every hand, and stores them as a plan. A call looks in its slot first, builds the whole
 * plan on a miss and publishes it through kept. Published plans are not changed or replaced, so
 * the references returned hold until the destructor runs.
 */
#include "coach/turn_plans.h"

#include "classic/hold_strategy.h"
#include "classic/row_choice.h"
#include "expert/turn_values.h"

#include <algorithm>

namespace {

using namespace optimal_policy;

constexpr int progresses = scoringRowCount + 1; // 0 to 13 rows filled

// Lays the dice out from 1 up, lowest face first: two 2s and three 5s become 2 2 5 5 5. The order
// does not matter to the plan, as the keep is turned back into counts.
Hand sortedHand(const Counts& c)
{
    Hand h{};
    int n = 1;
    for (int f = 1; f <= faces; ++f) {
        for (int k = 0; k < c[f]; ++k)
            h[n++] = short(f);
    }
    return h;
}

// The Classic keep: what the clicks leave held, a second click releasing a die.
int classicKeep(const Counts& c, unsigned filled)
{
    auto open = [filled](int row) { return (filled & rowBit(row)) == 0; };
    const hold_strategy::OpenRows rows{open(card::fullHouse), open(card::lowStraight), open(card::highStraight),
                                       open(card::fiveOfAKind)};
    const Hand hand = sortedHand(c);
    std::array<bool, dice + 1> held{};
    // Each click flips its die, so the clicks 1 2 3 4 5 2 leave die 2 free and the rest held.
    for (int n : hold_strategy::clicks(hand, c, rows))
        held[n] = !held[n];
    Counts kept{};
    for (int n = 1; n <= dice; ++n)
        kept[hand[n]] += held[n] ? 1 : 0;
    return dice_keeps::indexOf(kept);
}

// The Classic row, from the card as the game shows it: offers in red, open
// rows where the hand scores nothing left empty.
int classicBit(const Counts& c, unsigned filled, int progress)
{
    evaluation::Rows open;
    // Bit i stands for the row at cardRows[i], not for row number i.
    for (int i = 0; i < scoringRowCount; ++i)
        open[cardRows[i]] = (filled & (1u << i)) == 0;
    const evaluation::Offers offers = evaluation::offers(c, open);
    row_choice::Card cells;
    for (int r : card::scoringRows)
        cells[r] = {offers[r] != evaluation::noOffer, open[r] && offers[r] == evaluation::noOffer,
                    std::max<int>(offers[r], 0)};
    const int row = row_choice::choose(cells, c, progress).row;
    // Turns the row number back into its place in cardRows, the same numbering the filled bits
    // use.
    return int(std::find(cardRows.begin(), cardRows.end(), row) - cardRows.begin());
}

} // namespace

TurnPlans::TurnPlans(const Table& table)
    : table_(table), expert_(states::count), classic_(std::size_t(allFilled + 1) * progresses)
{
}

// Slots never filled hold null, which delete ignores. No other thread may still be using a plan by
// now.
TurnPlans::~TurnPlans()
{
    for (Slots* all : {&expert_, &classic_}) {
        for (std::atomic<const Plan*>& slot : *all)
            delete slot.load();
    }
}

const TurnPlans::Plan& TurnPlans::kept(std::atomic<const Plan*>& slot, std::unique_ptr<Plan> made)
{
    const Plan* before = nullptr;
    // Two threads may build the same plan at once; the first to swap it into the empty slot wins.
    // The loser finds the winner's plan in before, returns that, and its own is freed with made.
    if (slot.compare_exchange_strong(before, made.get()))
        return *made.release();
    return *before;
}

const TurnPlans::Plan& TurnPlans::expert(unsigned filled, int upper)
{
    // Capped before the index is taken, so all totals from the cap up share one slot and one plan.
    upper = std::min(upper, upperCap);
    std::atomic<const Plan*>& slot = expert_[states::index(filled, upper)];
    if (const Plan* plan = slot.load())
        return *plan;
    auto plan = std::make_unique<Plan>();
    turn_values::Values value{};
    turn_values::of(table_, filled, upper, value);
    // Depends on the card and not on the hand, so it is built once for the whole loop.
    const turn_values::Successors successors(table_, filled, upper);
    for (int h = 0; h < dice_keeps::hands; ++h) {
        plan->keep[h] = short(turn_values::bestKeep(value, h));
        plan->bit[h] = std::int8_t(turn_values::bestRow(successors, h).bit);
    }
    return kept(slot, std::move(plan));
}

const TurnPlans::Plan& TurnPlans::classic(unsigned filled, int progress)
{
    // Each card has a block of 14 slots: filled 3 with progress 5 is slot 47. A progress outside 0
    // to 13 would land in another card's block.
    std::atomic<const Plan*>& slot = classic_[filled * progresses + unsigned(progress)];
    if (const Plan* plan = slot.load())
        return *plan;
    auto plan = std::make_unique<Plan>();
    for (int h = 0; h < dice_keeps::hands; ++h) {
        const Counts& c = dice_keeps::keeps().keep[h];
        plan->keep[h] = short(classicKeep(c, filled));
        plan->bit[h] = std::int8_t(classicBit(c, filled, progress));
    }
    return kept(slot, std::move(plan));
}
