/*
 * Parses the text notation of melodies and speech into steps. ReadLine cuts each text at commas,
 * ParseStep cuts a step into words, and ParseChord and ParsePitch take the pitches apart. These
 * helpers know nothing of the JSON and throw std::invalid_argument, which ReadLine turns into a
 * failure of the item that held the text. GainAt is used later, when the steps are rendered.
 */
#include "soundgen/Notation.h"

#include <cctype>
#include <charconv>
#include <sstream>

#include <fmt/core.h>

#include "base/JsonRecord.h"
#include "base/Numbers.h"
#include "soundgen/Signal.h"
#include "voice/PlaybackLoudness.h"

namespace gabblo::SoundGen {
namespace {

// Empty parts are dropped, so doubled spaces and a trailing comma do no harm, and callers may read
// the first character of any part.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) {
        if (!part.empty()) parts.push_back(part);
    }
    return parts;
}

float ParseNumber(std::string_view text, float min, float max) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "3x" is refused. The range test is written as a negation
    // so that NaN fails it too.
    if (error != std::errc() || end != text.data() + text.size() || !(value >= min && value <= max)) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a number from {} to {}", text, min, max));
    }
    return value;
}

// "220" in Hz, or a note such as "A3", "F#4" or "Bb2".
float ParsePitch(std::string_view text) {
    // The index of a letter is its distance from C in semitones, with spaces for the black keys: C
    // is 0, E 4, F 5 and A 9.
    constexpr std::string_view scale = "C D EF G A B";
    const std::size_t semitone = scale.find(text.front());
    if (semitone == scale.npos) return ToPitch(ParseNumber(text, 20, 10000));

    text.remove_prefix(1);
    // Gives 1, -1 or 0, and its absolute value is also the number of characters to skip.
    const int accidental = text.starts_with('#') - text.starts_with('b');
    const float octave = ParseNumber(text.substr(std::abs(accidental)), 1, 8);
    // Counts from A4: "Bb2" is 11 - 1 - 9 - 24 = -23. The sum starts as a float because the
    // unsigned indexes would wrap below zero.
    return static_cast<float>(semitone) + accidental - scale.find('A') + 12 * (octave - 4);
}

std::vector<Contour> ParseChord(const std::string& text) {
    std::vector<Contour> chord;
    for (const std::string& glide : Split(text, '+')) {
        Contour& contour = chord.emplace_back();
        // "+" separates the notes of a chord and "~" the points of a glide, so "220~260+330" is a
        // glide and a steady note together.
        for (const std::string& pitch : Split(glide, '~')) contour.push_back(ParsePitch(pitch));
        if (contour.empty()) throw std::invalid_argument("a pitch is missing");
    }
    return chord;
}

Step ParseStep(const std::string& text, float secondsPerBeat) {
    const std::vector<std::string> words = Split(text, ' ');
    auto word = words.begin();
    Step step;
    // A first word that starts with a letter is the text, so the length has to start otherwise.
    // The cast is needed because isalpha is undefined for negative characters.
    if (word != words.end() && std::isalpha(static_cast<unsigned char>(word->front()))) step.text = *word++;
    if (word == words.end()) throw std::invalid_argument("the length is missing");
    // The lower limit keeps the length above zero, since rendering divides by it.
    step.seconds = ParseNumber(*word++, 0.02f, 64) * secondsPerBeat;

    // The remaining words may come in any order, and a later one replaces an earlier one of its
    // kind.
    for (; word != words.end(); ++word) {
        if (*word == "<" || *word == ">") {
            step.shape = *word == "<" ? Step::Shape::Swell : Step::Shape::Fade;
        } else if (word->ends_with("dB")) {
            step.gain = DbToAmplitude(ParseNumber(word->substr(0, word->size() - 2), -60, 20));
        } else {
            step.pitches = ParseChord(*word);
        }
    }
    if (step.IsRest() && !step.text.empty()) throw std::invalid_argument("the pitch is missing");
    return step;
}

}  // namespace

float Step::GainAt(float t) const {
    // Never so low that the scorer would take it for a pause.
    constexpr float faint = 0.42f;
    if (shape == Shape::Even) return gain;
    // A fade at a quarter of its step has 0.42 + 0.58 * 0.75 = 0.855 of the gain.
    return gain * Lerp(faint, 1, shape == Shape::Swell ? t : 1 - t);
}

Line ReadLine(const JsonRecord& texts, float secondsPerBeat) {
    Line line;
    for (const JsonRecord& item : texts.Items()) {
        for (const std::string& text : Split(item.As<std::string>(), ',')) {
            try {
                line.push_back(ParseStep(text, secondsPerBeat));
            } catch (const std::invalid_argument& error) {
                item.Fail(fmt::format("in \"{}\", {}", text, error.what()));
            }
        }
    }
    // This also holds for an empty line, so an empty list is refused like one of rests alone.
    if (std::ranges::all_of(line, &Step::IsRest)) texts.Fail("must hold a sound");
    return line;
}

}  // namespace gabblo::SoundGen
