#include "windows/review_chances.h"

#include <sys/resource.h>
#include <unistd.h>

#include <memory>

namespace {

constexpr int workerNice = 10;

bool same(const win_chance::Position& a, const win_chance::Position& b)
{
    for (int s = 1; s <= Module1::seats; ++s) {
        const auto &x = a.cards[std::size_t(s)], &y = b.cards[std::size_t(s)];
        if (x.filled != y.filled || x.upper != y.upper || x.points != y.points
            || a.plays[std::size_t(s)] != b.plays[std::size_t(s)])
            return false;
    }
    return a.atPlay == b.atPlay && a.stage == b.stage && a.dice == b.dice && a.kept == b.kept;
}

} // namespace

ReviewChances::ReviewChances(std::function<void()> arrived) : arrived_(std::move(arrived)), worker_([this] { work(); })
{
}

ReviewChances::~ReviewChances()
{
    {
        const std::lock_guard hold(lock_);
        stop_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void ReviewChances::follow(const optimal_policy::Table& table, std::vector<win_chance::Position> positions)
{
    {
        const std::lock_guard hold(lock_);
        std::size_t kept = 0;
        while (kept < todo_.size() && kept < positions.size() && same(todo_[kept], positions[kept]))
            ++kept;
        if (kept < todo_.size() || &table != table_) {
            ++game_;
            done_.clear();
        }
        table_ = &table;
        todo_ = std::move(positions);
    }
    wake_.notify_all();
}

std::vector<win_chance::Chances> ReviewChances::known() const
{
    const std::lock_guard hold(lock_);
    return done_;
}

std::size_t ReviewChances::wanted() const
{
    const std::lock_guard hold(lock_);
    return todo_.size();
}

void ReviewChances::forget()
{
    {
        const std::lock_guard hold(lock_);
        ++game_;
        done_.clear();
        todo_.clear();
    }
    settled_.notify_all();
}

void ReviewChances::wait()
{
    std::unique_lock hold(lock_);
    settled_.wait(hold, [this] { return done_.size() >= todo_.size(); });
}

void ReviewChances::arrived()
{
    {
        const std::lock_guard hold(lock_);
        posted_ = false;
    }
    arrived_();
}

void ReviewChances::work()
{
    // Behind the interface thread on a core they share, so that the game's
    // answers keep their pace; on a core of its own it runs at full speed.
    setpriority(PRIO_PROCESS, id_t(gettid()), workerNice);
    std::unique_ptr<TurnPlans> plans;
    const optimal_policy::Table* planned = nullptr;
    std::unique_lock hold(lock_);
    for (;;) {
        wake_.wait(hold, [this] { return stop_ || done_.size() < todo_.size(); });
        if (stop_)
            return;
        const std::size_t index = done_.size();
        const win_chance::Position position = todo_[index];
        const unsigned game = game_;
        const optimal_policy::Table* table = table_;
        hold.unlock();
        if (!plans || planned != table) {
            plans = std::make_unique<TurnPlans>(*table);
            planned = table;
        }
        const win_chance::Chances chances = win_chance::of(*plans, position);
        hold.lock();
        if (game != game_ || done_.size() != index)
            continue;
        done_.push_back(chances);
        if (done_.size() >= todo_.size())
            settled_.notify_all();
        // One post at a time: what arrives while it waits shows with it.
        if (!posted_) {
            posted_ = true;
            QMetaObject::invokeMethod(&receiver_, [this] { arrived(); }, Qt::QueuedConnection);
        }
    }
}
