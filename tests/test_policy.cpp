#include "support/policy_hands.h"

#include "expert/expert_table.h"
#include "expert/optimal_policy.h"
#include "expert/policy_table_file.h"
#include "rules/card.h"
#include "rules/offers.h"
#include "rules/totals.h"

#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace optimal_policy;
using namespace policy_hands;

// The Expert's play: the table the build solved against states solved here
// by brute force, decisions every strong player makes, its scoring against
// the game's own, and the table file.
class TestPolicy : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void scoresAgreeWithTheCard();
    void lastTurnsAgainstBruteForce_data();
    void lastTurnsAgainstBruteForce();
    void keepsFiveOfAKindWhileItsRowIsOpen();
    void onlyChanceOpenKeepsTheHighDice_data();
    void onlyChanceOpenKeepsTheHighDice();
    void fiveSixesTakeTheFifty();
    void expectedTotalsAddTheCardSoFar();
    void tableFileRoundTrip();
    void damagedOrMissingFile_data();
    void damagedOrMissingFile();
    void changedAfterTheCheck_data();
    void changedAfterTheCheck();
    void changedBeforeTheFirstNeed();

private:
    Table table_;
};

namespace {

// The orders in which the dice can show these sorted faces.
double orders(const std::vector<int>& sorted)
{
    double n = 1;
    for (std::size_t i = 0, run = 1; i < sorted.size(); ++i) {
        run = i > 0 && sorted[i] == sorted[i - 1] ? run + 1 : 1;
        n *= double(i + 1) / double(run);
    }
    return n;
}

// Calls visit(faces, probability) once for each throw of `count` dice as a
// set of faces, sorted, with the probability of all its orders together.
void everySortedThrow(int count, const std::function<void(const std::vector<int>&, double)>& visit)
{
    everyThrow(count, [&](const std::vector<int>& f, double p) {
        if (std::is_sorted(f.begin(), f.end()))
            visit(f, p * orders(f));
    });
}

// The expected rest of the game from a turn's start, by trying every
// throw and hold; `finish` scores the final hand at its best row.
double bruteTurn(const std::function<double(const Counts&)>& score)
{
    std::map<Counts, double> scored;
    auto finish = [&](const Counts& c) {
        auto at = scored.find(c);
        return at != scored.end() ? at->second : scored[c] = score(c);
    };
    double total = 0;
    everySortedThrow(dice, [&](const std::vector<int>& first, double p) {
        double best = 0;
        for (int mask = 0; mask < 1 << dice; ++mask) {
            Counts kept{};
            int free = 0;
            for (int n = 0; n < dice; ++n) {
                if (mask & (1 << n))
                    ++kept[first[std::size_t(n)]];
                else
                    ++free;
            }
            double e = 0;
            everySortedThrow(free, [&](const std::vector<int>& second, double q) {
                Counts c = kept;
                for (int f : second)
                    ++c[f];
                e += q * finish(c);
            });
            best = std::max(best, e);
        }
        total += p * best;
    });
    return total;
}

// The rest of the game with only `open` left, every upper row but those in
// `open` filled and the upper subtotal at `upper`.
double bruteRest(std::vector<int> open, int upper)
{
    if (open.empty())
        return totals::bonusFor(upper);
    static std::map<std::pair<std::vector<int>, int>, double> known;
    const auto key = std::pair(open, upper);
    if (const auto at = known.find(key); at != known.end())
        return at->second;
    return known[key] = bruteTurn([&](const Counts& c) {
        double best = -1;
        for (std::size_t i = 0; i < open.size(); ++i) {
            std::vector<int> rest = open;
            rest.erase(rest.begin() + long(i));
            const int s = rowScore(open[i], c);
            best = std::max(best, s + bruteRest(rest, open[i] <= faces ? upper + s : upper));
        }
        return best;
    });
}

} // namespace

void TestPolicy::initTestCase()
{
    policy_table_file::Loaded built = policy_table_file::read(QUINTROLL_BIN_DIR "/" + std::string(policy_table_file::fileName));
    QVERIFY2(built.table, built.error.c_str());
    table_ = std::move(*built.table);
}

// The policy's scores must be the offers the card makes, no offer counting 0.
void TestPolicy::scoresAgreeWithTheCard()
{
    evaluation::Rows open;
    for (int r : card::scoringRows)
        open[r] = true;
    everyThrow(dice, [&](const std::vector<int>& f, double) {
        const Hand hand{0, short(f[0]), short(f[1]), short(f[2]), short(f[3]), short(f[4])};
        const evaluation::Offers offers = evaluation::offers(evaluation::count(hand), open);
        for (int r : cardRows) {
            const int offered = offers[r] == evaluation::noOffer ? 0 : offers[r];
            if (rowScore(r, evaluation::count(hand)) != offered)
                QFAIL(qPrintable(QStringLiteral("row %1, hand %2%3%4%5%6").arg(r).arg(f[0]).arg(f[1]).arg(f[2]).arg(f[3]).arg(f[4])));
        }
    });
}

void TestPolicy::lastTurnsAgainstBruteForce_data()
{
    QTest::addColumn<std::vector<int>>("open");
    QTest::addColumn<int>("upper");
    QTest::newRow("Chance") << std::vector<int>{15} << 0;
    QTest::newRow("Four of a Kind") << std::vector<int>{14} << 0;
    QTest::newRow("five of a kind") << std::vector<int>{16} << 40;
    QTest::newRow("Sixes short of the bonus") << std::vector<int>{6} << 50;
    QTest::newRow("Chance and Four of a Kind") << std::vector<int>{15, 14} << 10;
    QTest::newRow("Sixes and Chance around the tiers") << std::vector<int>{6, 15} << 57;
}

void TestPolicy::lastTurnsAgainstBruteForce()
{
    QFETCH(std::vector<int>, open);
    QFETCH(int, upper);
    unsigned filled = allFilled;
    for (int r : open)
        filled &= ~rowBit(r);
    QVERIFY(std::abs(table_.at(filled, upper) - bruteRest(open, upper)) < 1e-9);
}

void TestPolicy::keepsFiveOfAKindWhileItsRowIsOpen()
{
    const std::array<bool, dice + 1> all{false, true, true, true, true, true};
    for (const char* hand : {"11111", "33333", "66666"}) {
        QVERIFY(bestHold(table_, {}, facesOf(hand)).keep == all);
        QVERIFY(bestHold(table_, {openOnly({16, 15, 2}), 40, 140}, facesOf(hand)).keep == all);
    }
}

void TestPolicy::onlyChanceOpenKeepsTheHighDice_data()
{
    QTest::addColumn<QByteArray>("hand");
    QTest::addColumn<QByteArray>("kept"); // per die
    QTest::newRow("mixed") << QByteArray("14635") << QByteArray("01101");
    QTest::newRow("all low") << QByteArray("12312") << QByteArray("00000");
    QTest::newRow("all high") << QByteArray("66454") << QByteArray("11111");
    QTest::newRow("threes stay free") << QByteArray("33343") << QByteArray("00010");
}

void TestPolicy::onlyChanceOpenKeepsTheHighDice()
{
    QFETCH(QByteArray, hand);
    QFETCH(QByteArray, kept);
    const Hold hold = bestHold(table_, {openOnly({15}), 70, 250}, facesOf(hand.constData()));
    for (int n = 1; n <= dice; ++n)
        QCOMPARE(hold.keep[std::size_t(n)], kept[n - 1] == '1');
}

void TestPolicy::fiveSixesTakeTheFifty()
{
    const SeatState seat{openOnly({16, 15}), 70, 200};
    const Row row = bestRow(table_, seat, facesOf("66666"));
    QCOMPARE(row.row, 16);
    QVERIFY(std::abs(row.expected - (200 + 50 + table_.at(seat.filled | rowBit(16), 70))) < 1e-9);
}

// The decisions' expectations are whole-game totals: the card so far plus
// the table's expected rest, whatever the subtotal above the last tier.
void TestPolicy::expectedTotalsAddTheCardSoFar()
{
    const double fresh = expectedTotal(table_);
    QVERIFY(fresh > 150 && fresh < 300);
    const unsigned filled = openOnly({15});
    const Row row = bestRow(table_, {filled, 90, 260}, facesOf("12345"));
    QCOMPARE(row.row, 15);
    QVERIFY(std::abs(row.expected - (260 + 15 + 75)) < 1e-9);
    const Hold hold = bestHold(table_, {filled, 90, 260}, facesOf("66666"));
    QVERIFY(std::abs(hold.expected - (260 + 30 + 75)) < 1e-9);
}

void TestPolicy::tableFileRoundTrip()
{
    QTemporaryDir dir;
    const std::string path = dir.filePath(policy_table_file::fileName).toStdString();
    QVERIFY(policy_table_file::write(path, table_));
    const policy_table_file::Loaded loaded = policy_table_file::read(path);
    QVERIFY(loaded.table);
    QVERIFY(std::equal(table_.values, table_.values + states::count, loaded.table->values));
}

namespace {

enum class Damage { missing, cutShort, bitFlipped, appended, directory, namedPipe, unreadable };

// While it lives, this thread opens files as their permissions say, even as
// root: it gives up the capabilities that override them, then takes them back.
class PermissionsHeld {
public:
    PermissionsHeld()
    {
        __user_cap_data_struct fewer[2];
        held_ = ::syscall(SYS_capget, &head_, saved_) == 0;
        std::copy(std::begin(saved_), std::end(saved_), fewer);
        fewer[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        held_ = held_ && ::syscall(SYS_capset, &head_, fewer) == 0;
    }
    ~PermissionsHeld()
    {
        if (held_)
            ::syscall(SYS_capset, &head_, saved_);
    }
    bool held() const { return held_ || ::geteuid() != 0; }

private:
    __user_cap_header_struct head_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool held_ = false;
};

void damage(const std::string& path, Damage how)
{
    if (how == Damage::directory) {
        std::filesystem::create_directory(path);
        return;
    }
    if (how == Damage::namedPipe) {
        QCOMPARE(::mkfifo(path.c_str(), 0600), 0);
        return;
    }
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    if (how == Damage::cutShort) {
        f.close();
        std::filesystem::resize_file(path, std::filesystem::file_size(path) - 8);
    } else if (how == Damage::bitFlipped) {
        f.seekg(1000);
        const char byte = char(f.get() ^ 0x40);
        f.seekp(1000);
        f.put(byte);
    } else if (how == Damage::appended) {
        f.seekp(0, std::ios::end);
        f.put('x');
    } else if (how == Damage::unreadable) {
        std::filesystem::permissions(path, std::filesystem::perms::none);
    }
}

} // namespace

void TestPolicy::damagedOrMissingFile_data()
{
    QTest::addColumn<Damage>("how");
    QTest::addColumn<QString>("message"); // what follows the table's path
    QTest::newRow("missing") << Damage::missing << " is missing.";
    QTest::newRow("cut short") << Damage::cutShort << " is damaged (wrong size).";
    QTest::newRow("one bit flipped") << Damage::bitFlipped << " is damaged (checksum mismatch).";
    QTest::newRow("bytes appended") << Damage::appended << " is damaged (wrong size).";
    // Refused before anything is read: a pipe with no writer would stall it.
    QTest::newRow("a directory") << Damage::directory << " is not a file.";
    QTest::newRow("a named pipe") << Damage::namedPipe << " is not a file.";
    QTest::newRow("unreadable") << Damage::unreadable << " cannot be read: permission denied.";
}

void TestPolicy::damagedOrMissingFile()
{
    QFETCH(Damage, how);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const std::string path = dir.filePath(policy_table_file::fileName).toStdString();
    if (how != Damage::missing && how != Damage::directory && how != Damage::namedPipe)
        QVERIFY(policy_table_file::write(path, table_));
    damage(path, how);
    const PermissionsHeld permissions;
    if (!permissions.held())
        QSKIP("running as root without the right to give up overriding file permissions");
    const policy_table_file::Loaded loaded = policy_table_file::read(path);
    QVERIFY(!loaded.table);
    QCOMPARE(QString::fromStdString(loaded.error),
             QStringLiteral("The Expert computer's table ") + QString::fromStdString(path) + message);
}

namespace {

enum class Change { cutShort, writtenOver, renamedOver, deleted };

// `path`, a table of this game checked as the game does at start, changed
// as a person or a package manager would change it while the game runs.
void change(const std::string& path, Change how, const Table& table)
{
    std::vector<double> shifted(table.values, table.values + states::count);
    for (double& v : shifted)
        v += 1;
    const std::string other = path + ".other";
    QVERIFY(policy_table_file::write(other, {shifted.data(), nullptr}));
    if (how == Change::cutShort) {
        std::filesystem::resize_file(path, 1000000);
    } else if (how == Change::writtenOver) {
        std::ifstream from(other, std::ios::binary);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << from.rdbuf();
    } else if (how == Change::renamedOver) {
        std::filesystem::rename(other, path);
    } else {
        std::filesystem::remove(path);
    }
}

} // namespace

void TestPolicy::changedAfterTheCheck_data()
{
    QTest::addColumn<Change>("how");
    QTest::addColumn<QString>("message"); // what follows the table's path; none: the checked values are read
    QTest::newRow("cut short") << Change::cutShort << " changed after it was checked (wrong size).";
    QTest::newRow("another table written over it") << Change::writtenOver << " changed after it was checked (other values).";
    // The checked file is held open, so these leave it whole.
    QTest::newRow("another table renamed over it") << Change::renamedOver << QString();
    QTest::newRow("deleted") << Change::deleted << QString();
}

void TestPolicy::changedAfterTheCheck()
{
    QFETCH(Change, how);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const std::string path = dir.filePath(policy_table_file::fileName).toStdString();
    QVERIFY(policy_table_file::write(path, table_));
    const policy_table_file::Checked checked = policy_table_file::check(path);
    QVERIFY2(checked.file, checked.error.c_str());
    change(path, how, table_);
    const policy_table_file::Loaded loaded = policy_table_file::read(*checked.file);
    if (message.isEmpty()) {
        QVERIFY2(loaded.table, loaded.error.c_str());
        QVERIFY(std::equal(table_.values, table_.values + states::count, loaded.table->values));
    } else {
        QVERIFY(!loaded.table);
        QCOMPARE(QString::fromStdString(loaded.error),
                 QStringLiteral("The Expert computer's table ") + QString::fromStdString(path) + message);
    }
}

// The file cut short after the check and before the values were needed:
// asking for them never waits, and what is played is worked out in memory,
// the very values that were checked.
void TestPolicy::changedBeforeTheFirstNeed()
{
    QTemporaryDir dir;
    const std::string path = dir.filePath(policy_table_file::fileName).toStdString();
    QVERIFY(policy_table_file::write(path, table_));
    int changes = 0;
    ExpertTable expert([&changes] { ++changes; });
    expert.load(QString::fromStdString(path));
    while (changes == 0) {
        std::this_thread::yield();
        expert.deliver();
    }
    QCOMPARE(expert.state(), ExpertTable::State::reading);
    change(path, Change::cutShort, table_);
    QVERIFY(!expert.table());
    QVERIFY(!expert.fileChanged());
    const Table* solved = expert.wait();
    QVERIFY(solved);
    QCOMPARE(expert.state(), ExpertTable::State::ready);
    QVERIFY(expert.fileChanged());
    QVERIFY(std::equal(table_.values, table_.values + states::count, solved->values));
}

QTEST_GUILESS_MAIN(TestPolicy)
#include "test_policy.moc"
