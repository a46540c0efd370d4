// Sounds: a soft click, the age gate's chime, the camera's shutter, the locked card's bonk, the magic
// wand's twinkle and a cheerful music loop, synthesised.
// The loop is exactly 16 bars long in samples and note tails wrap around to its start, so it loops
// without a seam.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Art.h"
#include "scenes/ArtPaths.h"

namespace artgen {

namespace {

// Computes every sound sample by sample from sine waves and seeded noise, then stores each as a
// 16-bit WAV. The effects are mono buffers of floats built in one pass or by adding notes over
// each other, while the music is mixed into a stereo ring buffer and interleaved at the end.
// Samples are nominally -1 to 1 until the writer clamps and converts them. Times are given in
// seconds and turned into frames with this one rate, so the synthesis and the file header agree on
// pitch and length.
constexpr int kRate = 44100;

// Writes to a temporary name and renames it only once everything is written, so a failed write
// leaves an existing file as it was. A file that can't be opened or written gives false, but
// failures in creating the directory or renaming come as exceptions. Stereo samples must already
// be interleaved.
bool write_wav(const std::string& file, const std::vector<float>& samples, int channels) {
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::string tmp = file + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    const uint32_t data_bytes = uint32_t(samples.size() * 2);
    auto u32 = [&](uint32_t v) { std::fwrite(&v, 4, 1, f); };
    auto u16 = [&](uint16_t v) { std::fwrite(&v, 2, 1, f); };
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size leaves out its own first 8 bytes: the 44-byte header less 8 is 36.
    u32(36 + data_bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    u16(1);  // PCM
    u16(uint16_t(channels));
    u32(kRate);
    // Bytes per second, then bytes per frame two lines down: 88200 and 2 for mono, 176400 and 4
    // for stereo.
    u32(uint32_t(kRate * channels * 2));
    u16(uint16_t(channels * 2));
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(data_bytes);
    std::vector<int16_t> pcm(samples.size());
    // Clamping comes before the scaling because a value beyond the 16-bit range would not survive
    // the cast. Full scale maps to 32767 and -32767.
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = int16_t(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    std::fwrite(pcm.data(), 2, pcm.size(), f);
    bool ok = std::ferror(f) == 0;
    // Closing flushes buffered data and can fail itself, so its result counts too. It stands left
    // of the && so that the file is closed even after an earlier error.
    ok = std::fclose(f) == 0 && ok;
    if (ok) std::filesystem::rename(tmp, file);
    return ok;
}

std::vector<float> click() {
    const int n = int(kRate * 0.09);
    std::vector<float> s(n);
    // A fixed seed makes the noise the same on each run.
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> noise(-1, 1);
    double phase = 0, prev = 0;
    for (int i = 0; i < n; ++i) {
        double t = double(i) / kRate;
        double f = 500 + 900 * std::exp(-t / 0.012);
        // The pitch glides from 1400 Hz down towards 500 Hz, so phase is summed step by step.
        // Computing sin(2 * pi * f * t) with a changing f would bend the pitch wrongly.
        phase += 2 * M_PI * f / kRate;
        double tone = std::sin(phase) * std::exp(-t / 0.018);
        double nz = noise(rng);
        double tick = (nz - prev) * 0.5 * std::exp(-t / 0.002);  // a tiny bright edge
        prev = nz;
        // Starting from zero over 1.5 ms avoids a jump at the first sample. The end needs no fade,
        // as the tone has decayed to under 1% by then.
        double attack = std::min(1.0, t / 0.0015);
        s[i] = float((tone * 0.55 + tick * 0.15) * attack);
    }
    return s;
}

std::vector<float> chime() {
    const int n = int(kRate * 0.25);
    std::vector<float> s(n, 0.0f);
    const double notes[2][2] = {{0.0, 880.0}, {0.09, 1318.51}};
    for (const auto& note : notes) {
        int start = int(note[0] * kRate);
        // The second note starts at 0.09 s while the first still rings, so samples are added
        // rather than assigned.
        for (int i = start; i < n; ++i) {
            double t = double(i - start) / kRate;
            double env = std::min(1.0, t / 0.004) * std::exp(-t / 0.07);
            double v = std::sin(2 * M_PI * note[1] * t) + 0.25 * std::sin(4 * M_PI * note[1] * t);
            s[i] += float(0.32 * env * v);
        }
    }
    // The second note is still at about a tenth of its level here, and cutting it off would be
    // heard as a tick. The last sample is multiplied by 0, the one 199 earlier by 0.995.
    for (int i = 0; i < 200; ++i) s[n - 1 - i] *= float(i / 200.0);  // ends at silence
    return s;
}

// The magic wand: a quick run of bells up the major scale with a shimmer of higher partials, dying
// away like a sparkle.
std::vector<float> twinkle() {
    const int n = int(kRate * 0.6);
    std::vector<float> s(n, 0.0f);
    const double notes[] = {1046.5, 1318.51, 1567.98, 2093.0, 2637.02};  // C6 E6 G6 C7 E7
    for (int k = 0; k < 5; ++k) {
        const int start = int(k * 0.055 * kRate);
        for (int i = start; i < n; ++i) {
            const double t = double(i - start) / kRate, f = notes[k];
            // Later, higher bells ring longer: the decay time grows from 0.09 s for the first to
            // 0.21 s for the last.
            const double env = std::min(1.0, t / 0.003) * std::exp(-t / (0.09 + 0.03 * k));
            // The partial at 2.76 times the pitch is not a whole multiple, which gives the
            // metallic colour, and it fades within a few hundredths of a second.
            const double v = std::sin(2 * M_PI * f * t) + 0.3 * std::sin(2 * M_PI * 2.76 * f * t) * std::exp(-t / 0.04);
            s[i] += float(0.2 * env * v);
        }
    }
    for (int i = 0; i < 400; ++i) s[n - 1 - i] *= float(i / 400.0);  // ends at silence
    return s;
}

// A camera shutter: the blades open with a bright snap and close with a softer one.
std::vector<float> shutter() {
    const int n = int(kRate * 0.3);
    std::vector<float> s(n, 0.0f);
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> noise(-1, 1);
    struct Snap {
        double at, amp, decay, body_hz;
    };
    // Both snaps draw from the same generator, so changing the first one's length also changes the
    // second one's noise.
    for (const Snap& snap : {Snap{0.0, 0.9, 0.012, 1900}, Snap{0.11, 0.6, 0.02, 1200}}) {
        const int start = int(snap.at * kRate);
        double prev = 0, low = 0;
        for (int i = start; i < n; ++i) {
            const double t = double(i - start) / kRate;
            const double env = std::min(1.0, t / 0.0008) * std::exp(-t / snap.decay);
            // The envelope is also zero at the very start of its attack, so the time test keeps
            // the loop from stopping on its first sample.
            if (t > 0.01 && env < 1e-4) break;
            const double nz = noise(rng);
            const double bright = nz - prev;  // high-passed noise: the snap
            prev = nz;
            low += (nz - low) * 0.08;  // low-passed noise: the body's rattle
            const double body = std::sin(2 * M_PI * snap.body_hz * t) * std::exp(-t / 0.03);
            s[i] += float(snap.amp * env * (0.45 * bright + 0.9 * low) + 0.25 * snap.amp * body * std::min(1.0, t / 0.002));
        }
    }
    for (int i = 0; i < 400; ++i) s[n - 1 - i] *= float(i / 400.0);  // ends at silence
    return s;
}

// A soft, low, friendly "bonk": a round tone that drops a little in pitch.
std::vector<float> bonk() {
    // The harmonics are multiples of the summed phase, so they follow the glide from 260 Hz
    // towards 150 Hz. The weights keep the peak below 0.83, clear of clipping.
    const int n = int(kRate * 0.2);
    std::vector<float> s(n);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double f = 150 + 110 * std::exp(-t / 0.03);
        phase += 2 * M_PI * f / kRate;
        const double env = std::min(1.0, t / 0.006) * std::exp(-t / 0.055);
        s[i] = float(0.6 * env * (std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.08 * std::sin(3 * phase)));
    }
    for (int i = 0; i < 300; ++i) s[n - 1 - i] *= float(i / 300.0);
    return s;
}

double midi_hz(int m) { return 440.0 * std::pow(2.0, (m - 69) / 12.0); }

// Turns a name such as "C4" into its MIDI number: 12 * (4 + 1) + 0 = 60, and "A5" gives 81. The
// letter must be a capital A to G, with an optional # and then the octave. Flats are not
// understood, and std::stoi throws when no number follows.
int note_number(const std::string& t) {
    static const int base[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    int n = base[t[0] - 'A'];
    size_t k = 1;
    if (k < t.size() && t[k] == '#') {
        ++n;
        ++k;
    }
    int octave = std::stoi(t.substr(k));
    return 12 * (octave + 1) + n;
}

enum class Voice { Bell, Square, Bass };

// A stereo mix in which notes and drums add up at positions taken modulo n, so calls may come in
// any order and overlap. The frame count must not be zero.
struct Loop {
    std::vector<float> l, r;
    size_t n;
    explicit Loop(size_t frames) : l(frames, 0.0f), r(frames, 0.0f), n(frames) {}

    // A note whose release tail wraps around the loop's end onto its start.
    void note(size_t start, size_t length, double hz, double amp, double pan, Voice v) {
        const double attack = v == Voice::Square ? 0.004 : 0.008, release = v == Voice::Bass ? 0.08 : 0.18;
        const size_t total = length + size_t(release * kRate);
        // Equal-power panning from -1 (left) to 1 (right): the squares of the two gains always add
        // up to amp squared. A pan outside that range would take the root of a negative number.
        const double gl = amp * std::sqrt(0.5 * (1 - pan)), gr = amp * std::sqrt(0.5 * (1 + pan));
        for (size_t i = 0; i < total; ++i) {
            double t = double(i) / kRate;
            double env = std::min(1.0, t / attack);
            if (v == Voice::Bell) env *= 0.55 + 0.45 * std::exp(-t / 0.25);
            if (v == Voice::Square) env *= std::exp(-t / 0.09);
            if (v == Voice::Bass) env *= 0.6 + 0.4 * std::exp(-t / 0.15);
            // The release starts after the nominal length and falls in a straight line to zero, on
            // top of the voice's own decay.
            if (i >= length) env *= std::max(0.0, 1.0 - double(i - length) / (release * kRate));
            double ph = 2 * M_PI * hz * t;
            double s = 0;
            switch (v) {
                case Voice::Bell:
                    s = std::sin(ph + 0.15 * std::sin(2 * M_PI * 5.5 * t) * std::min(1.0, t / 0.3)) +
                        0.18 * std::sin(2 * ph) + 0.05 * std::sin(3 * ph);
                    break;
                case Voice::Square:  // a soft square: only the first few odd harmonics
                    s = std::sin(ph) + std::sin(3 * ph) / 3 * 0.7 + std::sin(5 * ph) / 5 * 0.4 + std::sin(7 * ph) / 7 * 0.2;
                    break;
                case Voice::Bass:
                    s = std::sin(ph) + 0.25 * std::sin(2 * ph) + 0.08 * std::sin(3 * ph);
                    break;
            }
            // The last D5 of the melody starts at frame 1333584 and rings past frame 1354752, so
            // roughly its last 6170 frames land at the loop's start.
            size_t k = (start + i) % n;
            l[k] += float(s * env * gl);
            r[k] += float(s * env * gr);
        }
    }

    // Kind 0 is the kick, 1 a short quiet shaker and 2 a longer, louder one. Only the shakers draw
    // from rng.
    void drum(size_t start, int kind, std::mt19937& rng) {
        std::uniform_real_distribution<float> noise(-1, 1);
        const size_t len = size_t(kRate * (kind == 0 ? 0.18 : 0.06));
        double prev = 0, phase = 0;
        for (size_t i = 0; i < len; ++i) {
            double t = double(i) / kRate, s = 0;
            if (kind == 0) {  // soft kick
                phase += 2 * M_PI * (48 + 90 * std::exp(-t / 0.03)) / kRate;
                s = 0.55 * std::sin(phase) * std::exp(-t / 0.07);
            } else {  // shaker: high-passed noise
                double nz = noise(rng);
                s = (nz - prev) * 0.5 * std::exp(-t / (kind == 1 ? 0.012 : 0.03)) * (kind == 1 ? 0.09 : 0.14);
                prev = nz;
            }
            size_t k = (start + i) % n;
            l[k] += float(s * (kind == 1 ? 0.8 : 1.0));
            r[k] += float(s);
        }
    }
};

std::vector<float> music() {
    const int bars = 16, beats = 4;
    // Multiplying before dividing matters: 60 * 4 / 125 on its own would truncate to 1. The bar
    // also divides evenly into eighths of 10584 frames.
    const size_t bar = size_t(kRate) * 60 * beats / 125;  // 84672 frames at 125 bpm
    const size_t eighth = bar / 8;
    Loop loop(bar * bars);
    // melody, one token per eighth: a note starts, "-" holds it, "." rests
    const char* melody[16] = {
        "E5 - G5 - C6 - G5 -", "D5 - G5 - B5 A5 G5 -", "C5 - E5 - A5 - G5 E5", "F5 - A5 - G5 - - -",
        "E5 G5 C6 - B5 - G5 -", "D5 - G5 A5 B5 - D6 -", "C6 - B5 A5 E5 - A5 -", "A5 - G5 F5 E5 - D5 -",
        "G5 - E6 - D6 C6 - G5", "B5 - D6 - B5 - G5 -", "A5 - C6 - E6 - C6 A5", "F5 - A5 C6 A5 - F5 -",
        "E5 - G5 - C6 - E6 -", "D6 - B5 - G5 - B5 -", "C6 - A5 - E5 - A5 -", "G5 - F5 - E5 - D5 -"};
    const char* chords[4][3] = {{"C4", "E4", "G4"}, {"B3", "D4", "G4"}, {"C4", "E4", "A4"}, {"C4", "F4", "A4"}};
    const char* roots[4] = {"C3", "G2", "A2", "F2"};
    std::mt19937 rng(11);
    for (int b = 0; b < bars; ++b) {
        const size_t b0 = bar * b;
        // melody
        std::istringstream in(melody[b]);
        std::vector<std::string> tok;
        for (std::string t; in >> t;) tok.push_back(t);
        for (size_t i = 0; i < tok.size(); ++i) {
            if (tok[i] == "-" || tok[i] == ".") continue;
            size_t len = 1;
            while (i + len < tok.size() && tok[i + len] == "-") ++len;
            // Stops a sixth of an eighth early, 1764 frames, so repeated notes stay distinct while
            // the release covers the gap. "E5 -" lasts 2 * 10584 - 1764 = 19404 frames before its
            // release.
            loop.note(b0 + i * eighth, len * eighth - eighth / 6, midi_hz(note_number(tok[i])), 0.20, 0.25, Voice::Bell);
        }
        // chords as offbeat plucks
        const int c = b % 4;
        for (int e = 1; e < 8; e += 2)
            for (const char* nn : chords[c])
                loop.note(b0 + e * eighth, eighth / 2, midi_hz(note_number(nn)), 0.045, -0.35, Voice::Square);
        // bass: root on beats 1 and 3, the octave on the "and" of 4
        const int root = note_number(roots[c]);
        loop.note(b0, 2 * eighth * 2 - eighth / 4, midi_hz(root), 0.26, 0.0, Voice::Bass);
        loop.note(b0 + 4 * eighth, 3 * eighth - eighth / 4, midi_hz(root), 0.26, 0.0, Voice::Bass);
        loop.note(b0 + 7 * eighth, eighth - eighth / 4, midi_hz(root + 12), 0.2, 0.0, Voice::Bass);
        // drums
        loop.drum(b0, 0, rng);
        loop.drum(b0 + 4 * eighth, 0, rng);
        for (int e = 0; e < 8; ++e) loop.drum(b0 + e * eighth, e % 2 ? 1 : 2, rng);
    }
    // The level is known only once all the tails have wrapped, so it is measured last. One gain
    // for both sides keeps the stereo balance: a peak of 1.6 gives 0.5, bringing it to 0.8.
    // Silence keeps a gain of 1 instead of dividing by zero.
    float peak = 0;
    for (size_t i = 0; i < loop.n; ++i) peak = std::max({peak, std::abs(loop.l[i]), std::abs(loop.r[i])});
    const float gain = peak > 0 ? 0.8f / peak : 1.0f;
    std::vector<float> out(loop.n * 2);
    for (size_t i = 0; i < loop.n; ++i) {
        out[2 * i] = loop.l[i] * gain;
        out[2 * i + 1] = loop.r[i] * gain;
    }
    return out;
}

}  // namespace

// Each write stands before && ok, so one that returns false does not stop the later sounds from
// being written, and the result is true only if all succeeded.
bool write_sounds(const std::string& out_dir) {
    const std::string d = out_dir + "/";
    bool ok = write_wav(d + std::string(art::kClick) + ".wav", click(), 1);
    ok = write_wav(d + std::string(art::kAgeGateButton) + ".wav", chime(), 1) && ok;
    ok = write_wav(d + std::string(art::kMusic) + ".wav", music(), 2) && ok;
    ok = write_wav(d + std::string(art::kShutter) + ".wav", shutter(), 1) && ok;
    ok = write_wav(d + std::string(art::kLockedTap) + ".wav", bonk(), 1) && ok;
    ok = write_wav(d + std::string(art::kWandSound) + ".wav", twinkle(), 1) && ok;
    if (!ok) std::fprintf(stderr, "artgen: cannot write the sounds into %s\n", out_dir.c_str());
    return ok;
}

}  // namespace artgen
