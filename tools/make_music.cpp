// A small synthesiser for the game's music: each track is a seeded piece of
// melody, chords, bass and drums in its own key, scale, tempo and sound,
// written as a WAV file (mono, 16-bit, 22050 Hz). tools/make_music.sh runs it
// and encodes the tracks as the MP3 files of assets/MUS_DAT, which are
// committed, so the build needs no encoder.
//
//   make_music OUTPUT_FOLDER
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;

// One track's character.
struct Mood {
  const char* file;
  int rootMidi;                 // the key's root note
  std::vector<int> scale;       // semitones above the root
  std::vector<int> chords;      // the progression, as scale degrees (0-based)
  double bpm;
  int bars;                     // length of the piece in bars of four beats
  double leadBright;            // 0 soft sine to 1 bright square-ish
  double drums;                 // 0 none to 1 full
  double drone;                 // 0 none to 1 a low drone under everything
  double noteDensity;           // chance of a melody note on each eighth
  unsigned seed;
};

const std::vector<int> kMajor = {0, 2, 4, 5, 7, 9, 11};
const std::vector<int> kMinor = {0, 2, 3, 5, 7, 8, 10};
const std::vector<int> kDorian = {0, 2, 3, 5, 7, 9, 10};
const std::vector<int> kMixolydian = {0, 2, 4, 5, 7, 9, 10};
const std::vector<int> kPhrygian = {0, 1, 3, 5, 7, 8, 10};

std::vector<Mood> Moods() {
  return {
      {"32", 60, kMajor, {0, 3, 4, 0}, 96, 40, 0.2, 0.2, 0.0, 0.55, 32},        // welcome: bright, unhurried
      {"07", 62, kMajor, {0, 4, 5, 3}, 108, 48, 0.35, 0.4, 0.0, 0.6, 7},        // the map: a cheerful walk
      {"06", 65, kMajor, {0, 5, 3, 4}, 84, 36, 0.1, 0.15, 0.0, 0.5, 6},         // Stage 2: pastoral
      {"27", 57, kMinor, {0, 5, 6, 4}, 72, 32, 0.15, 0.1, 0.4, 0.4, 27},        // Stage 3: mysterious
      {"11", 62, kDorian, {0, 3, 6, 0}, 112, 52, 0.4, 0.5, 0.0, 0.65, 11},      // Stage 4: adventurous
      {"16", 64, kMinor, {0, 6, 5, 4}, 126, 60, 0.5, 0.6, 0.2, 0.7, 16},        // Stage 5: tense
      {"19", 55, kPhrygian, {0, 1, 6, 0}, 100, 48, 0.6, 0.7, 0.5, 0.6, 19},     // the final stage: dramatic
      {"21", 67, kMajor, {0, 3, 4, 4}, 138, 72, 0.55, 0.8, 0.0, 0.75, 21},      // duel: lively
      {"03", 62, kMixolydian, {0, 6, 3, 0}, 132, 68, 0.6, 0.8, 0.0, 0.7, 3},    // duel: driving
      {"10", 57, kMinor, {0, 5, 2, 6}, 144, 76, 0.65, 0.85, 0.1, 0.75, 10},     // duel: energetic
      {"12", 53, kMinor, {0, 5, 3, 4}, 120, 60, 0.7, 0.9, 0.4, 0.65, 12},       // duel: epic
      {"VOICE", 45, kPhrygian, {0, 1, 0, 6}, 66, 36, 0.3, 0.35, 1.0, 0.35, 99}, // the final opponent: dark
  };
}

double Hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// A note added into the mix: an oscillator between sine and a soft square,
// with attack and release.
void AddNote(std::vector<float>& mix, double start, double length, double midi, double gain, double bright) {
  const size_t from = static_cast<size_t>(start * kRate);
  const size_t count = static_cast<size_t>(length * kRate);
  const double f = Hz(midi);
  for (size_t i = 0; i < count && from + i < mix.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double phase = 2 * M_PI * f * t;
    double v = std::sin(phase) + bright * (std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5);
    const double attack = std::min(1.0, t / 0.01);
    const double release = std::min(1.0, (length - t) / 0.08);
    const double decay = std::exp(-t * 1.5);
    mix[from + i] += static_cast<float>(v * gain * attack * std::max(0.0, release) * (0.6 + 0.4 * decay));
  }
}

void AddDrum(std::vector<float>& mix, double start, bool kick, double gain, std::mt19937& rng) {
  std::uniform_real_distribution<double> noise(-1, 1);
  const size_t from = static_cast<size_t>(start * kRate);
  const size_t count = static_cast<size_t>((kick ? 0.18 : 0.08) * kRate);
  for (size_t i = 0; i < count && from + i < mix.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double v = kick ? std::sin(2 * M_PI * (60 + 90 * std::exp(-t * 30)) * t) * std::exp(-t * 18)
                          : noise(rng) * std::exp(-t * 60) * 0.5;
    mix[from + i] += static_cast<float>(v * gain);
  }
}

std::vector<float> Render(const Mood& m) {
  std::mt19937 rng(m.seed);
  const double beat = 60.0 / m.bpm;
  const double seconds = m.bars * 4 * beat + 1.0;
  std::vector<float> mix(static_cast<size_t>(seconds * kRate), 0.0f);
  auto degree = [&](int d) {  // a scale degree, any octave
    const int n = static_cast<int>(m.scale.size());
    const int octave = d >= 0 ? d / n : -((-d + n - 1) / n);
    return m.rootMidi + 12 * octave + m.scale[static_cast<size_t>(d - octave * n)];
  };
  // The melody walks the scale near the chord, in phrases of four bars that
  // come back, so the piece has a tune rather than noise.
  std::uniform_real_distribution<double> chance(0, 1);
  std::uniform_int_distribution<int> step(-2, 2);
  std::vector<std::vector<int>> phrases;
  for (int p = 0; p < 3; ++p) {
    std::vector<int> phrase;
    int d = 7;
    for (int e = 0; e < 32; ++e) {
      if (chance(rng) < m.noteDensity) {
        d = std::clamp(d + step(rng), 3, 13);
        phrase.push_back(d);
      } else {
        phrase.push_back(-100);  // a rest
      }
    }
    phrases.push_back(phrase);
  }
  const int form[] = {0, 0, 1, 0, 2, 1, 0, 2};
  for (int bar = 0; bar < m.bars; ++bar) {
    const double t0 = bar * 4 * beat;
    const int chord = m.chords[static_cast<size_t>(bar % static_cast<int>(m.chords.size()))];
    // Pad: the triad held through the bar.
    for (int k : {0, 2, 4}) AddNote(mix, t0, 4 * beat, degree(chord + k), 0.05, 0.05);
    // Bass on beats 1 and 3.
    AddNote(mix, t0, 1.8 * beat, degree(chord) - 24, 0.16, 0.3);
    AddNote(mix, t0 + 2 * beat, 1.8 * beat, degree(chord + (bar % 2 ? 4 : 0)) - 24, 0.13, 0.3);
    if (m.drone > 0) AddNote(mix, t0, 4 * beat, m.rootMidi - 24, 0.09 * m.drone, 0.6);
    // Melody: eighths of the phrase, the first and last bars quieter.
    const std::vector<int>& phrase = phrases[static_cast<size_t>(form[(bar / 4) % 8])];
    const double fade = bar < 2 ? 0.5 : (bar >= m.bars - 2 ? 0.5 : 1.0);
    for (int e = 0; e < 8; ++e) {
      const int d = phrase[static_cast<size_t>((bar % 4) * 8 + e)];
      if (d == -100) continue;
      AddNote(mix, t0 + e * beat / 2, beat / 2 * 0.95, degree(d), 0.12 * fade, m.leadBright);
    }
    // Drums: kick on 1 and 3, hats on the off-beats.
    if (m.drums > 0 && bar >= 2) {
      for (int b = 0; b < 4; ++b) {
        if (b % 2 == 0) AddDrum(mix, t0 + b * beat, true, 0.35 * m.drums, rng);
        AddDrum(mix, t0 + b * beat + beat / 2, false, 0.15 * m.drums, rng);
      }
    }
  }
  // Normalise to leave headroom; fade the last second out.
  float peak = 0.001f;
  for (float v : mix) peak = std::max(peak, std::abs(v));
  for (size_t i = 0; i < mix.size(); ++i) {
    const double left = static_cast<double>(mix.size() - i) / kRate;
    mix[i] = static_cast<float>(mix[i] / peak * 0.8 * std::min(1.0, left / 1.0));
  }
  return mix;
}

bool WriteWav(const std::string& path, const std::vector<float>& samples) {
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  for (float s : samples) u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_music OUTPUT_FOLDER\n");
    return 2;
  }
  for (const Mood& m : Moods()) {
    const std::string path = std::string(argv[1]) + "/" + m.file + ".wav";
    if (!WriteWav(path, Render(m))) {
      std::fprintf(stderr, "make_music: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
