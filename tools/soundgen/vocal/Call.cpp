#include "soundgen/vocal/Call.h"

#include <numeric>
#include <stdexcept>

#include <fmt/core.h>

#include "base/Numbers.h"

namespace gabblo::SoundGen {
namespace {

// Frequencies are a man's.
struct Phone {
    char letter;
    std::array<float, 3> formants;  // none: those of the vowel beside it
    float seconds = 0;              // 0: as long as the syllable allows
    float level = 1;
    float voicing = 1;
    float damping = 1;  // widens the upper formants, as the nose does
    float hiss = 0;     // where the noise of a narrow passage peaks, in Hz
    float closure = 0;  // the share of its time that a stop is held shut
};

// clang-format off
constexpr Phone Phones[] = {
    //    formants            seconds level   voicing damping hiss    closure
    {'a', {760, 1200, 2550}},
    {'A', {700, 1680, 2450}},
    {'e', {520, 1850, 2520}},
    {'i', {300, 2250, 2950}},
    {'o', {500,  850, 2500}},
    {'u', {330,  760, 2350}},
    {'U', {600, 1220, 2450}},
    {'R', {470, 1300, 1680}},
    {'M', {260, 1050, 2300},  0,      0.8f,   1,      4},
    {'m', {260, 1000, 2200},  0.08f,  0.55f,  1,      5},
    {'n', {260, 1550, 2600},  0.07f,  0.55f,  1,      5},
    {'l', {340, 1150, 2800},  0.06f,  0.6f,   1,      2},
    {'r', {350, 1050, 1450},  0.07f,  0.7f},
    {'w', {300,  620, 2200},  0.07f,  0.55f},
    {'y', {270, 2200, 3000},  0.06f,  0.65f},
    {'h', {  0,    0,    0},  0.07f,  0.18f,  0,      2},
    {'H', {  0,    0,    0},  0.22f,  0.2f,   0,      2},
    {'s', {320, 1500, 2600},  0.1f,   0.2f,   0,      1,      6000},
    {'S', {300, 1850, 2600},  0.11f,  0.35f,  0,      1,      3000},
    {'f', {340, 1000, 2200},  0.08f,  0.1f,   0,      2,      4200},
    {'v', {260, 1000, 2200},  0.07f,  0.4f,   0.8f,   3},
    {'z', {260, 1500, 2600},  0.08f,  0.35f,  0.7f,   1,      5500},
    {'b', {240,  850, 2150},  0.05f,  0.7f,   1,      1,      0,      0.75f},
    {'d', {240, 1700, 2650},  0.05f,  0.7f,   1,      1,      0,      0.75f},
    {'g', {240, 1800, 2150},  0.055f, 0.7f,   1,      1,      0,      0.7f},
    {'p', {350,  900, 2150},  0.07f,  0.2f,   0,      2,      1000,   0.65f},
    {'t', {350, 1700, 2650},  0.07f,  0.2f,   0,      2,      4200,   0.55f},
    {'k', {330, 1750, 2200},  0.08f,  0.25f,  0,      2,      1900,   0.5f},
};
// clang-format on

// Each of the mouth's movements, frame by frame.
struct Gestures {
    std::array<std::vector<float>, 3> formants;
    std::vector<float> level, voicing, damping, hiss;

    void Append(const Phone& phone) {
        for (int i = 0; i < 3; ++i) formants[i].push_back(phone.formants[i]);
        level.push_back(phone.level);
        voicing.push_back(phone.voicing);
        damping.push_back(phone.damping);
        hiss.push_back(phone.hiss);
    }

    // The tongue is slow; the breath starts and stops much faster.
    void Smooth() {
        for (std::vector<float>& track : formants) track = Smoothed(track, 5);
        damping = Smoothed(damping, 2);
        level = Smoothed(level, 1);
        voicing = Smoothed(voicing, 1);
    }
};

bool IsVowel(const Phone& phone) {
    return phone.seconds == 0;
}

std::vector<Phone> Spell(const std::string& text) {
    std::vector<Phone> phones;
    for (const char letter : text) {
        const Phone* phone = std::ranges::find(Phones, letter, &Phone::letter);
        if (phone == std::end(Phones)) {
            throw std::invalid_argument(fmt::format("there is no sound for '{}' in \"{}\"", letter, text));
        }
        phones.push_back(*phone);
    }

    auto vowel = std::ranges::find_if(phones, IsVowel);
    if (vowel == phones.end()) throw std::invalid_argument(fmt::format("\"{}\" has no vowel", text));
    for (auto phone = phones.begin(); phone != phones.end(); ++phone) {
        if (IsVowel(*phone)) vowel = phone;
        if (phone->formants[0] == 0) phone->formants = vowel->formants;
    }
    return phones;
}

Phone Between(Phone from, const Phone& to, float t) {
    for (int i = 0; i < 3; ++i) from.formants[i] = Lerp(from.formants[i], to.formants[i], t);
    from.level = Lerp(from.level, to.level, t);
    from.damping = Lerp(from.damping, to.damping, t);
    return from;
}

// How phone `index` sounds when the share `t` of it has passed. Neighbouring vowels flow into each other.
Phone PhoneAt(const std::vector<Phone>& phones, int index, float t) {
    Phone phone = phones[index];
    if (t < phone.closure) {
        phone.level = 0.12f * phone.voicing;
        phone.damping = 8;
    }
    const int neighbour = t < 0.5f ? index - 1 : index + 1;
    if (!IsVowel(phone) || neighbour < 0 || neighbour >= std::ssize(phones) || !IsVowel(phones[neighbour]))
        return phone;
    return Between(phone, phones[neighbour], std::abs(t - 0.5f));
}

void AppendSyllable(const Step& step, Gestures& gestures) {
    const std::vector<Phone> phones = Spell(step.text);
    float consonants = 0;
    for (const Phone& phone : phones) consonants += phone.seconds;
    const float squeeze = ConsonantSqueeze(step, consonants);
    const float vowelSeconds = (step.seconds - consonants * squeeze) / std::ranges::count_if(phones, IsVowel);
    const auto length = [&](int index) {
        return IsVowel(phones[index]) ? vowelSeconds : phones[index].seconds * squeeze;
    };

    const int frames = FrameCount(step);
    int index = 0;
    float start = 0;
    for (int frame = 0; frame < frames; ++frame) {
        const float time = step.seconds * (frame + 0.5f) / frames;
        while (time > start + length(index) && index + 1 < std::ssize(phones)) start += length(index++);
        gestures.Append(PhoneAt(phones, index, (time - start) / length(index)));
    }
}

// The mouth stays as it was for half of a rest, and then gets ready for what follows.
void AppendRest(const Line& line, Line::const_iterator rest, Gestures& gestures) {
    const auto sounds = [](const Step& step) { return !step.IsRest(); };
    const auto previous = std::find_if(std::make_reverse_iterator(rest), line.rend(), sounds);
    const auto next = std::find_if(rest, line.end(), sounds);
    const Phone before = previous != line.rend() ? Spell(previous->text).back() : Spell(next->text).front();
    const Phone after = next != line.end() ? Spell(next->text).front() : before;

    const int frames = FrameCount(*rest);
    for (int frame = 0; frame < frames; ++frame) {
        Phone phone = frame < frames / 2 ? before : after;
        phone.level = 0;
        gestures.Append(phone);
    }
}

void Resonate(Spectrum& spectrum, float hertz, float bandwidth) {
    const float scale = 1 / (hertz * hertz), width = bandwidth * bandwidth * scale;
    for (int bin = 0; bin < SpectrumBins; ++bin) {
        const float ratio = BinHertz(bin) * BinHertz(bin) * scale;
        spectrum[bin] /= (1 - ratio) * (1 - ratio) + ratio * width;
    }
}

// What all vowels of one voice share: the fall of the vocal folds' spectrum, and the resonances of a plain tube above
// the third. Those beyond hearing matter too, since their skirts hold the treble up.
Spectrum Throat(const Voice& voice) {
    Spectrum spectrum;
    for (int bin = 0; bin < SpectrumBins; ++bin) {
        const float hertz = BinHertz(bin) / voice.formants;
        spectrum[bin] = 1 / (1 + hertz * hertz / (250 * 250)) / (1 + hertz * hertz / (2800 * 2800));
    }
    for (int formant = 4; formant <= 60; ++formant) {
        const float hertz = (1000.0f * formant - 500) * voice.formants;
        Resonate(spectrum, hertz, hertz * std::min(0.02f * formant, 0.3f));
    }
    return spectrum;
}

// The noise of a narrow passage has a peak of its own.
void AddHiss(MouthFrame& frame, float peakHertz) {
    const float unvoiced = 1 - frame.voicing;
    const float peak = 0.1f * unvoiced * unvoiced * std::accumulate(frame.spectrum.begin(), frame.spectrum.end(), 0.0f);
    for (int bin = 0; bin < SpectrumBins; ++bin) {
        const float detuning = BinHertz(bin) / peakHertz - peakHertz / BinHertz(bin);
        const float fall = 1 + 3 * detuning * detuning;
        frame.spectrum[bin] += peak / (fall * fall);
    }
}

}  // namespace

Articulation ArticulateCall(const Line& line, const Voice& voice) {
    Gestures gestures;
    for (auto step = line.begin(); step != line.end(); ++step) {
        if (step->IsRest()) {
            AppendRest(line, step, gestures);
        } else {
            AppendSyllable(*step, gestures);
        }
    }
    gestures.Smooth();

    const Spectrum throat = Throat(voice);
    Articulation frames;
    frames.reserve(gestures.level.size());
    for (std::size_t i = 0; i < gestures.level.size(); ++i) {
        MouthFrame& frame = frames.emplace_back(MouthFrame{throat, gestures.voicing[i], gestures.level[i]});
        const float bandwidths[] = {110 + 150 * (1 - frame.voicing), 120 * gestures.damping[i],
                                    170 * gestures.damping[i]};
        for (int k = 0; k < 3; ++k) {
            Resonate(frame.spectrum, gestures.formants[k][i] * voice.formants, bandwidths[k] * voice.formants);
        }
        ThinOutUnvoiced(frame);
        if (gestures.hiss[i] > 0) AddHiss(frame, gestures.hiss[i]);
    }
    return frames;
}

}  // namespace gabblo::SoundGen
