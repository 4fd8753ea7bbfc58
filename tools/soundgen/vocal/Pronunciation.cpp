/*
 * Runs Flite on a text just far enough to get its acoustic parameters, then turns them into frames
 * of cepstrum and voicing and into syllable boundaries. `Pronounce` reads the frames before the
 * syllables, because the syllable pass limits its boundaries to the number of frames and writes
 * voicing into them. Both passes borrow from the utterance, which must outlive them.
 */
#include "soundgen/vocal/Pronunciation.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "base/Numbers.h"

extern "C" {
#include <flite/flite.h>
// Needs the header above.
#include <flite/cst_cg.h>

// C linkage makes these names match the symbols of Flite's C libraries.
cst_voice* register_cmu_us_awb(const char* directory);
cst_voice* register_cmu_us_rms(const char* directory);
cst_voice* register_cmu_us_slt(const char* directory);
}

namespace gabblo::SoundGen {
namespace {

using Utterance = std::unique_ptr<cst_utterance, decltype(&delete_utterance)>;
using Track = std::unique_ptr<cst_track, decltype(&delete_track)>;

// Flite keeps each speaker for the life of the process.
cst_voice* FindSpeaker(const std::string& name) {
    if (name == "awb") return register_cmu_us_awb(nullptr);
    if (name == "rms") return register_cmu_us_rms(nullptr);
    if (name == "slt") return register_cmu_us_slt(nullptr);
    throw std::invalid_argument(fmt::format("there is no speaker \"{}\"", name));
}

Utterance Analyse(cst_voice* speaker, const std::string& text) {
    Utterance utterance(new_utterance(), delete_utterance);
    utt_set_input_text(utterance.get(), text.c_str());
    utt_init(utterance.get(), speaker);

    // Flite's own waveform is of no use here, so stop it at its first samples.
    cst_audio_streaming_info* stream = new_audio_streaming_info();
    stream->asc = [](const cst_wave*, int, int, int, cst_audio_streaming_info*) { return CST_AUDIO_STREAM_STOP; };
    // Set on this utterance and not on the speaker, which later calls share.
    feat_set(utterance->features, "streaming_info", audio_streaming_info_val(stream));

    if (!utt_synth(utterance.get())) throw std::invalid_argument(fmt::format("cannot pronounce \"{}\"", text));
    return utterance;
}

void ReadFrames(const cst_utterance& utterance, cst_cg_db& model, Pronunciation& result) {
    // Parameter generation smooths the model's raw track into a new one, which has to be freed
    // here.
    const Track track(mlpg(val_track(feat_val(utterance.features, "param_track")), &model), delete_track);
    for (int i = 0; i < track->num_frames; ++i) {
        // The first channel is the pitch.
        std::copy_n(track->frames[i] + 1, Pronunciation::CepstrumSize, result.frames.emplace_back().cepstrum.begin());
    }
}

bool Has(const cst_item* phone, const char* feature, std::string_view value) {
    return ffeature_string(phone, feature) == value;
}

// By the book and not as the speaker has it: they slur, and a performer must not.
float VoicingOf(const cst_item* phone) {
    if (Has(phone, "ph_cvox", "-")) return 0;
    // Voiced fricatives and affricates mix tone with hiss, so they lie between the two.
    return Has(phone, "ph_ctype", "f") || Has(phone, "ph_ctype", "a") ? 0.65f : 1;
}

// Phones arrive in order, and each starts where the last one ended. For consonants ending at
// frames 10 and 15, a vowel ending at 30 and a consonant ending at 38, the syllable becomes {0,
// 15, 30, 38}.
void ReadSyllables(const cst_utterance& utterance, Pronunciation& result) {
    const cst_item* syllable = nullptr;
    int start = 0;
    for (const cst_item* phone = relation_head(utt_relation(&utterance, "Segment")); phone; phone = item_next(phone)) {
        const int end = std::min(RoundToInt(item_feat_float(phone, "end") / result.frameSeconds),
                                 static_cast<int>(result.frames.size()));
        // A pause belongs to no syllable and keeps the default voicing of 0, but `start` must
        // still move past it.
        if (!Has(phone, "name", "pau")) {
            const cst_item* parent = item_parent(item_as(phone, "SylStructure"));
            // A new parent opens a new syllable. Its first phone stands in for the vowel until a
            // real one turns up.
            if (std::exchange(syllable, parent) != parent) result.syllables.push_back({start, start, end, end});
            Pronunciation::Syllable& current = result.syllables.back();
            current.end = end;

            if (Has(phone, "ph_vc", "+")) current = {current.start, start, end, end};
            const float voicing = VoicingOf(phone);
            for (int i = start; i < end; ++i) result.frames[i].voicing = voicing;
        }
        start = end;
    }
}

}  // namespace

Pronunciation Pronounce(const std::string& speaker, const std::string& text) {
    const Utterance utterance = Analyse(FindSpeaker(speaker), text);
    cst_cg_db& model = *val_cg_db(feat_val(utterance->features, "cg_db"));
    // A sampled signal holds nothing above half its rate: 16000 Hz would give a `topHertz` of
    // 8000.
    Pronunciation result{.frameSeconds = model.frame_advance,
                         .formants = speaker == "slt" ? 1.15f : 1,
                         .topHertz = static_cast<float>(model.sample_rate) / 2,
                         .warp = model.mlsa_alpha};
    ReadFrames(*utterance, model, result);
    ReadSyllables(*utterance, result);
    return result;
}

}  // namespace gabblo::SoundGen
