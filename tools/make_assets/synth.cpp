/*
 * Synthesises sound by adding voices into a buffer whose length silence() fixes beforehand.
 * Impacts and bells are sums of decaying sines made by addMode, while tones stack harmonics under
 * an envelope. Each adder stops at the buffer's end, so a voice that runs past it is cut off.
 * Because voices add up, samples may exceed full scale until finish() scales them, and it
 * therefore has to run after all mixing and after reverberate().
 */
#include "synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double twoPi = 2.0 * std::numbers::pi;
constexpr float peakLevel = 0.85f;
// Stays below 22050 Hz, half the sample rate, above which a partial would fold back as a wrong,
// lower pitch.
constexpr double highestPartial = 18000.0;
// A decaying mode is dropped once it has fallen this far.
constexpr double inaudible = 1e-4;

// Rounds to the nearest sample and treats negative times as zero: 0.06 s becomes 2646.
std::size_t toIndex(double seconds)
{
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * sampleRate));
}

void addMode(Samples& out, std::size_t first, const Mode& mode, double amplitude,
             double attackSeconds)
{
    if (mode.frequency >= highestPartial)
        return;
    const double step = twoPi * mode.frequency / sampleRate;
    // The factor for one sample, so the level drops to 1/e after decaySeconds without calling
    // exp() each time.
    const double fall = std::exp(-1.0 / (mode.decaySeconds * sampleRate));
    const double attackSamples = attackSeconds * sampleRate;
    double level = amplitude * mode.level;
    // A mode of level 1 reaches the limit after about 9.2 decay times, so one with a decay of 6 ms
    // stops after some 55 ms.
    for (std::size_t i = first, n = 0; i < out.size() && level > inaudible; ++i, ++n) {
        // An attack of zero fails the comparison at once, so it never divides by zero.
        const double rise = n < attackSamples ? n / attackSamples : 1.0;
        out[i] += static_cast<float>(level * rise * std::sin(step * static_cast<double>(n)));
        level *= fall;
    }
}

// A linear attack times an exponential decay, both running on through the release. The release
// factor is a half cosine that starts at 1 when t equals length, so there is no step, and stays at
// 0 once releaseSeconds have passed.
double envelope(double t, double length, const Timbre& timbre)
{
    const double attack = std::min(t / timbre.attackSeconds, 1.0);
    const double body = std::exp(-t / timbre.decaySeconds);
    if (t <= length)
        return attack * body;
    const double released = (t - length) / timbre.releaseSeconds;
    return attack * body * 0.5 * (1.0 + std::cos(std::numbers::pi * std::min(released, 1.0)));
}

// A circular delay line; `oldest` is the sample written `length` steps ago.
class DelayLine {
public:
    explicit DelayLine(std::size_t length) : buffer_(length, 0.0f) {}
    // Read this before push(), which overwrites the same slot.
    float oldest() const { return buffer_[pos_]; }
    void push(float value)
    {
        buffer_[pos_] = value;
        pos_ = (pos_ + 1) % buffer_.size();
    }

private:
    std::vector<float> buffer_;
    std::size_t pos_ = 0;
};

// A feedback comb whose echoes lose their highs, as off real walls.
class Comb {
public:
    explicit Comb(std::size_t length) : line_(length) {}
    float process(float in)
    {
        constexpr float feedback = 0.8f;
        constexpr float damping = 0.3f;
        const float out = line_.oldest();
        // The low-pass mixes 70% of the delayed sample with 30% of its own last value. It sits
        // inside the loop, so each round dulls the echo further, and a feedback below 1 lets it
        // die out.
        low_ = out * (1.0f - damping) + low_ * damping;
        line_.push(in + low_ * feedback);
        return out;
    }

private:
    DelayLine line_;
    float low_ = 0.0f;
};

class Allpass {
public:
    explicit Allpass(std::size_t length) : line_(length) {}
    float process(float in)
    {
        constexpr float gain = 0.5f;
        const float delayed = line_.oldest();
        line_.push(in + delayed * gain);
        // A single input of 1 gives -0.5 at once, 1 after the line's length, then 0.5, 0.25 and so
        // on at the same spacing.
        return delayed - in * gain;
    }

private:
    DelayLine line_;
};

// Schroeder's room: parallel combs for the echo density, allpasses to
// diffuse them. Delays are in samples at 44.1 kHz and mutually prime.
class Room {
public:
    float process(float in)
    {
        float sum = 0.0f;
        for (Comb& comb : combs_)
            sum += comb.process(in);
        // Averaging keeps the level independent of the number of combs.
        sum /= static_cast<float>(combs_.size());
        for (Allpass& allpass : allpasses_)
            sum = allpass.process(sum);
        return sum;
    }

private:
    std::array<Comb, 4> combs_{Comb(1557), Comb(1617), Comb(1491), Comb(1422)};
    std::array<Allpass, 2> allpasses_{Allpass(556), Allpass(225)};
};

} // namespace

Noise::Noise(std::uint32_t seed) : engine_(seed) {}

// Each call takes one value from the engine, so an added or removed call shifts all later results.
double Noise::between(double low, double high)
{
    // 24 random bits give a uniform value in [0, 1).
    const double unit = static_cast<double>(engine_() >> 8) / 16777216.0;
    return low + (high - low) * unit;
}

double Noise::bipolar()
{
    return between(-1.0, 1.0);
}

Samples silence(double seconds)
{
    return Samples(toIndex(seconds), 0.0f);
}

void addImpact(Samples& out, double start, double amplitude, const std::vector<Mode>& modes,
               double burstSeconds, Noise& noise)
{
    // The modes get no attack ramp; their sines start at zero anyway.
    const std::size_t first = toIndex(start);
    for (const Mode& mode : modes)
        addMode(out, first, mode, amplitude, 0.0);

    // The contact noise, softened by a one-pole low-pass and a half-sine shape.
    const std::size_t burst = toIndex(burstSeconds);
    double low = 0.0;
    for (std::size_t n = 0; n < burst && first + n < out.size(); ++n) {
        // Moves 35% of the way to each new random value, which takes the edge off the highs.
        low += 0.35 * (noise.bipolar() - low);
        const double shape = std::sin(std::numbers::pi * static_cast<double>(n) / burst);
        out[first + n] += static_cast<float>(amplitude * 0.6 * shape * low);
    }
}

void addBell(Samples& out, double start, double frequency, double amplitude, double ringSeconds)
{
    // Partials of a struck bar: the octave sweetens it, the others give the
    // shimmer. Each rings for its share of the bell's ring time.
    struct Partial {
        double ratio;
        double level;
        double ringShare;
    };
    static constexpr std::array<Partial, 5> partials{{
        {1.0, 1.0, 1.0},
        {2.0, 0.35, 0.6},
        {2.76, 0.3, 0.35},
        {5.40, 0.15, 0.18},
        {8.93, 0.07, 0.1},
    }};
    constexpr double strikeSeconds = 0.002;
    // Partials too high to play are dropped by addMode: note 100 is about 2637 Hz, so 5.40 times
    // that is kept at 14240 Hz, but 8.93 times would be 23550 Hz and is left out.
    for (const Partial& p : partials)
        addMode(out, toIndex(start), {frequency * p.ratio, p.level, ringSeconds * p.ringShare},
                amplitude, strikeSeconds);
}

void addTone(Samples& out, double start, double frequency, double lengthSeconds, double amplitude,
             const Timbre& timbre)
{
    constexpr double vibratoRate = 5.5;
    constexpr double vibratoOnset = 0.15;
    const std::size_t first = toIndex(start);
    // The release comes on top of the length, so a note sounds longer than its nominal time.
    const std::size_t count = toIndex(lengthSeconds + timbre.releaseSeconds);
    // Each harmonic keeps a running phase because vibrato changes the frequency from sample to
    // sample; computing the sine from t alone would make the wave jump.
    std::vector<double> phases(timbre.harmonics.size(), 0.0);
    for (std::size_t n = 0; n < count && first + n < out.size(); ++n) {
        const double t = static_cast<double>(n) / sampleRate;
        // The envelope also shapes the colour below: at 0.5 the first harmonic is scaled by
        // 0.5^1.15, about 0.45, but the tenth by 0.5^2.5, about 0.18.
        const double env = envelope(t, lengthSeconds, timbre);
        // Vibrato fades in over the first 0.15 s; a depth of 0.003 bends the pitch by at most
        // 0.3%.
        const double wobble = timbre.vibratoDepth * std::min(t / vibratoOnset, 1.0)
                              * std::sin(twoPi * vibratoRate * t);
        double sum = 0.0;
        for (std::size_t h = 0; h < timbre.harmonics.size(); ++h) {
            const double k = static_cast<double>(h + 1);
            // Harmonics only rise from here, so the rest would be too high as well.
            if (frequency * k >= highestPartial)
                break;
            phases[h] += twoPi * frequency * k * (1.0 + wobble) / sampleRate;
            // Upper harmonics swell with loudness, as in a blown instrument.
            sum += timbre.harmonics[h] * std::pow(env, 1.0 + 0.15 * k) * std::sin(phases[h]);
        }
        out[first + n] += static_cast<float>(amplitude * sum);
    }
}

void reverberate(Samples& samples, double wet)
{
    Room room;
    // Echoes are added to the dry sample in place and the buffer does not grow, so callers leave
    // silence at the end for the tail.
    for (float& s : samples)
        s += static_cast<float>(wet) * room.process(s);
}

void finish(Samples& samples)
{
    constexpr double fadeInSeconds = 0.001;
    constexpr double fadeOutShare = 0.08;
    constexpr double shortestFadeOut = 0.005;
    const std::size_t fadeIn = toIndex(fadeInSeconds);
    // The longer of 5 ms and 8% of the sound: a 0.06 s click gets 5 ms, since 8% would be 4.8 ms,
    // and a 1.2 s rattle gets 96 ms.
    const std::size_t fadeOut = std::max(
        toIndex(shortestFadeOut),
        static_cast<std::size_t>(fadeOutShare * static_cast<double>(samples.size())));
    const std::size_t size = samples.size();
    for (std::size_t n = 0; n < std::min(fadeIn, size); ++n)
        samples[n] *= static_cast<float>(n) / static_cast<float>(fadeIn);
    // Runs backwards from the end, so the very last sample is multiplied by 0.
    for (std::size_t n = 0; n < std::min(fadeOut, size); ++n) {
        const double x = static_cast<double>(n) / static_cast<double>(fadeOut);
        samples[size - 1 - n] *= static_cast<float>(0.5 * (1.0 - std::cos(std::numbers::pi * x)));
    }

    // Measured after the fades, so a peak they have lowered does not hold the whole sound down.
    float loudest = 0.0f;
    for (const float s : samples)
        loudest = std::max(loudest, std::abs(s));
    for (float& s : samples)
        s *= peakLevel / loudest;
}

// Note 69 is 440 Hz and every 12 steps double it: note 84 gives 440 * 2^1.25, about 1046.5 Hz.
double noteFrequency(int midiNote)
{
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}
