/*
 * Composes each sound effect in the same steps: make a silent buffer of fixed length, mix hits,
 * bells or notes into it at times in seconds, add the room to the musical ones, and call finish()
 * last. Since finish() scales the loudest sample to a common peak, the amplitudes here matter only
 * relative to each other within one sound. The struck effects each start their own Noise from a
 * fixed seed, so one effect's random draws do not disturb another's.
 */
#include "sounds.h"

#include <vector>

namespace {

// Seeds fixed so the same build always writes the same files.
constexpr std::uint32_t clickSeed = 11;
constexpr std::uint32_t rattleSeed = 1234;
constexpr std::uint32_t tapSeed = 77;

// Start and length are in seconds. Notes may overlap and need not be sorted by start, because each
// is added to what the buffer already holds.
struct Note {
    double start;
    int midi;
    double length;
    double amplitude;
};

// The values follow Timbre's fields: harmonic levels, then attack, decay and release in seconds,
// then vibrato depth. The mallet falls to about 37% after 0.35 s, while the brass still has about
// 68% after a note of 1.15 s.
const Timbre mallet{{1.0, 0.4, 0.15, 0.08, 0.03}, 0.004, 0.35, 0.06, 0.0};
const Timbre brass{{1.0, 0.75, 0.6, 0.45, 0.35, 0.25, 0.18, 0.12, 0.08, 0.05},
                   0.035, 3.0, 0.09, 0.003};

void play(Samples& out, const std::vector<Note>& notes, const Timbre& timbre)
{
    for (const Note& n : notes)
        addTone(out, n.start, noteFrequency(n.midi), n.length, n.amplitude, timbre);
}

// A plastic die against the cup wall or the table: bright, very short
// modes of the die itself plus a lower ring of whatever it hits.
void addDieHit(Samples& out, double start, double amplitude, bool onTable, Noise& noise)
{
    // Pitch and decay are drawn anew for each hit, so the hits do not all ring alike.
    std::vector<Mode> modes{
        {noise.between(2600.0, 5200.0), 1.0, noise.between(0.003, 0.009)},
        {noise.between(5500.0, 8500.0), 0.5, noise.between(0.002, 0.005)},
    };
    // The branches draw different amounts of noise, two values for the table and one for the cup,
    // so changing either alters every later hit from the same generator.
    if (onTable) {
        modes.push_back({noise.between(160.0, 260.0), 0.6, 0.025});
        modes.push_back({noise.between(900.0, 1400.0), 0.4, 0.012});
    } else {
        modes.push_back({noise.between(700.0, 1100.0), 0.45, 0.015});
    }
    addImpact(out, start, amplitude, modes, 0.0008, noise);
}

void addShakes(Samples& out, Noise& noise)
{
    // Three shakes of 14 hits make 42. Each hit falls within 0.09 s of its centre, so the last
    // shake is over by 0.71 s, before the first die can land at 0.84 s.
    constexpr double shakeCentres[] = {0.12, 0.38, 0.62};
    constexpr int hitsPerShake = 14;
    constexpr double spread = 0.09;
    for (const double centre : shakeCentres)
        for (int i = 0; i < hitsPerShake; ++i)
            addDieHit(out, centre + noise.between(-spread, spread), noise.between(0.3, 1.0),
                      false, noise);
}

// Each die lands and bounces a few times, lower and quicker each time.
void addLanding(Samples& out, Noise& noise)
{
    constexpr int dice = 5;
    constexpr int bounces = 4;
    constexpr double landing = 0.84;
    for (int d = 0; d < dice; ++d) {
        // The dice start 12 ms apart plus up to 20 ms at random, so the fifth lands by 0.908 s at
        // the latest. With the longest gap its bounces follow after 80, 48 and 29 ms, and the last
        // hit comes at about 1.065 s, inside the 1.2 s buffer.
        double t = landing + d * 0.012 + noise.between(0.0, 0.02);
        double amplitude = noise.between(0.7, 1.0);
        double gap = noise.between(0.06, 0.08);
        for (int b = 0; b < bounces; ++b) {
            addDieHit(out, t, amplitude, true, noise);
            t += gap;
            gap *= 0.6;
            amplitude *= 0.5;
        }
    }
}

} // namespace

Samples clickSound()
{
    Noise noise(clickSeed);
    Samples out = silence(0.06);
    // Each triple is a mode's frequency in Hz, its level and its decay in seconds.
    addImpact(out, 0.002, 1.0, {{3200.0, 1.0, 0.006}, {1700.0, 0.6, 0.010}, {5200.0, 0.4, 0.003}},
              0.001, noise);
    finish(out);
    return out;
}

Samples rattleSound()
{
    Noise noise(rattleSeed);
    Samples out = silence(1.2);
    addShakes(out, noise);
    addLanding(out, noise);
    finish(out);
    return out;
}

Samples cardTapSound()
{
    Noise noise(tapSeed);
    Samples out = silence(0.13);
    addImpact(out, 0.003, 1.0, {{950.0, 1.0, 0.018}, {2300.0, 0.5, 0.008}, {180.0, 0.8, 0.03}},
              0.003, noise);
    finish(out);
    return out;
}

Samples bonusChime()
{
    constexpr int notes[] = {84, 88, 91, 96, 100};
    constexpr double spacing = 0.07;
    constexpr double ring = 0.35;
    // The last bell starts at 0.005 + 4 * 0.07 = 0.285 s, which leaves about 0.6 s for its ring
    // and the room.
    Samples out = silence(0.9);
    double start = 0.005;
    for (const int midi : notes) {
        // The top note is recognised by its value, which works because the five notes differ; it
        // is struck at half strength.
        addBell(out, start, noteFrequency(midi), midi == notes[4] ? 0.5 : 1.0, ring);
        start += spacing;
    }
    reverberate(out, 0.25);
    finish(out);
    return out;
}

Samples announcementJingle(int seat)
{
    // Seat 1 climbs a C major arpeggio; seat 2 dips and rises in D major.
    static const std::vector<Note> seatOne{
        {0.00, 72, 0.10, 1.0}, {0.12, 76, 0.10, 1.0}, {0.24, 79, 0.10, 1.0},
        {0.36, 84, 0.55, 1.0}, {0.36, 76, 0.55, 0.4}, {0.36, 79, 0.55, 0.4},
        {0.00, 48, 0.30, 0.5}, {0.36, 48, 0.55, 0.5},
    };
    static const std::vector<Note> seatTwo{
        {0.00, 86, 0.08, 1.0}, {0.10, 81, 0.08, 1.0}, {0.20, 78, 0.08, 1.0},
        {0.30, 81, 0.08, 1.0}, {0.40, 86, 0.55, 1.0}, {0.40, 78, 0.55, 0.4},
        {0.40, 81, 0.55, 0.4}, {0.00, 50, 0.35, 0.5}, {0.40, 50, 0.55, 0.5},
    };
    // The longest notes end at 0.95 s plus 0.06 s of release, so roughly 0.3 s stays free for the
    // room to die away.
    Samples out = silence(1.3);
    // Any seat other than 1 gets the second tune.
    play(out, seat == 1 ? seatOne : seatTwo, mallet);
    reverberate(out, 0.3);
    finish(out);
    return out;
}

Samples fanfare()
{
    static const std::vector<Note> melody{
        {0.00, 67, 0.10, 1.0}, {0.13, 67, 0.10, 1.0}, {0.26, 67, 0.10, 1.0},
        {0.39, 72, 0.42, 1.0}, {0.86, 67, 0.14, 1.0}, {1.04, 72, 1.15, 1.0},
    };
    static const std::vector<Note> harmony{
        {0.00, 64, 0.10, 0.6}, {0.13, 64, 0.10, 0.6}, {0.26, 64, 0.10, 0.6},
        {0.39, 67, 0.42, 0.6}, {0.86, 64, 0.14, 0.6}, {1.04, 67, 1.15, 0.6},
        {1.04, 64, 1.15, 0.5}, {0.39, 48, 0.42, 0.7}, {0.86, 43, 0.14, 0.7},
        {1.04, 48, 1.15, 0.7},
    };
    // The final chord ends at 1.04 + 1.15 + 0.09 = 2.28 s; the remaining 0.42 s holds the echoes.
    Samples out = silence(2.7);
    play(out, melody, brass);
    play(out, harmony, brass);
    // The bell joins the final chord, an octave above the melody's last note. It must be added
    // before reverberate() to be heard in the room as well.
    addBell(out, 1.04, noteFrequency(84), 0.3, 0.6);
    reverberate(out, 0.3);
    finish(out);
    return out;
}
