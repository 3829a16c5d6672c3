#include "expert/expert_table.h"

#include <QCoreApplication>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

// What one job on the worker found: the step the table takes with it.
struct ExpertTable::Outcome {
    unsigned job = 0;
    Step step = Step::none;
    std::shared_ptr<const policy_table_file::CheckedFile> file; // checked
    std::optional<optimal_policy::Table> table;                 // ready
    std::string message;                                        // unavailable, solving
};

// Where the workers leave their outcomes; it outlives the table, so that a
// worker still running when the game ends has somewhere to leave its own.
struct ExpertTable::Mailbox {
    std::mutex lock;
    std::condition_variable arrived;
    std::deque<Outcome> outcomes;
    ExpertTable* owner = nullptr; // null once the table is gone, or with no event loop to post to
};

ExpertTable::ExpertTable(std::function<void()> changed)
    : changed_(std::move(changed)), mailbox_(std::make_shared<Mailbox>())
{
    if (QCoreApplication::instance())
        mailbox_->owner = this;
}

ExpertTable::~ExpertTable()
{
    const std::lock_guard hold(mailbox_->lock);
    mailbox_->owner = nullptr;
}

void ExpertTable::load(const QString& path)
{
    ++job_;
    step_ = Step::checking;
    needed_ = false;
    file_.reset();
    table_.reset();
    error_.clear();
    fileChanged_ = false;
    start([path = path.toStdString()](const Post& post) {
        policy_table_file::Checked checked = policy_table_file::check(path);
        const Step step = checked.file ? Step::checked : Step::unavailable;
        post({0, step, std::move(checked.file), std::nullopt, std::move(checked.error)});
    });
}

// Detached: the program's end never waits for a job, even a read that never returns.
void ExpertTable::start(std::function<void(const Post&)> job) const
{
    std::thread([job = std::move(job), box = mailbox_, number = job_] {
        job([&box, number](Outcome outcome) {
            outcome.job = number;
            const std::lock_guard hold(box->lock);
            box->outcomes.push_back(std::move(outcome));
            box->arrived.notify_all();
            if (ExpertTable* owner = box->owner)
                QMetaObject::invokeMethod(&owner->receiver_, [owner] { owner->deliver(); }, Qt::QueuedConnection);
        });
    }).detach();
}

void ExpertTable::need() const
{
    needed_ = true;
    if (step_ != Step::checked)
        return;
    step_ = Step::reading;
    start([file = file_](const Post& post) {
        policy_table_file::Loaded loaded = policy_table_file::read(*file);
        if (loaded.table) {
            post({0, Step::ready, nullptr, std::move(loaded.table), {}});
            return;
        }
        // The values checked at start are this build's own, so solving gives them back.
        post({0, Step::solving, nullptr, std::nullopt, std::move(loaded.error)});
        post({0, Step::ready, nullptr, optimal_policy::solve(), {}});
    });
}

const optimal_policy::Table* ExpertTable::table() const
{
    if (step_ == Step::ready)
        return &*table_;
    need();
    return nullptr;
}

ExpertTable::State ExpertTable::state() const
{
    switch (step_) {
    case Step::ready:
        return State::ready;
    case Step::none:
    case Step::unavailable:
        return State::unavailable;
    default:
        return State::reading;
    }
}

QString ExpertTable::error() const
{
    if (step_ == Step::none)
        return QCoreApplication::translate("Expert", "The Expert computer's table was never loaded.");
    return error_;
}

void ExpertTable::deliver()
{
    std::deque<Outcome> outcomes;
    {
        const std::lock_guard hold(mailbox_->lock);
        outcomes.swap(mailbox_->outcomes);
    }
    bool any = false;
    for (Outcome& outcome : outcomes)
        any = apply(outcome) || any;
    if (any && changed_)
        changed_();
}

bool ExpertTable::apply(Outcome& outcome)
{
    if (outcome.job != job_)
        return false;
    step_ = outcome.step;
    switch (outcome.step) {
    case Step::checked:
        file_ = std::move(outcome.file);
        if (needed_)
            need();
        break;
    case Step::unavailable:
        error_ = QString::fromStdString(outcome.message);
        break;
    case Step::solving:
        fileChanged_ = true;
        qWarning("Quintroll works out the Expert's values again: %s", outcome.message.c_str());
        break;
    case Step::ready:
        table_ = std::move(outcome.table);
        file_.reset();
        break;
    default: // the workers post no other step
        break;
    }
    return true;
}

const optimal_policy::Table* ExpertTable::wait()
{
    need();
    while (state() == State::reading) {
        {
            std::unique_lock hold(mailbox_->lock);
            mailbox_->arrived.wait(hold, [this] { return !mailbox_->outcomes.empty(); });
        }
        deliver();
    }
    return table();
}
