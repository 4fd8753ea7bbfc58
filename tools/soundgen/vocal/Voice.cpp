/*
 * Derives one voice from another by laying a record's settings over it, leaving the original
 * unchanged.
 */
#include "soundgen/vocal/Voice.h"

#include "base/JsonRecord.h"
#include "soundgen/Setting.h"

namespace gabblo::SoundGen {

Voice Voice::With(const JsonRecord& record) const {
    // Each current value is passed as the fallback, so voices can be layered. A field added to the
    // struct must be listed here too, in the order of declaration, or the result takes the
    // struct's default instead of this voice's value.
    return {.speaker = record.Get("speaker", speaker),
            .formants = ReadSetting(record, "formants", formants, 0.4f, 2.5f),
            .brightness = ReadSetting(record, "brightness", brightness, -12, 12),
            .breath = ReadSetting(record, "breath", breath, 0, 1),
            .wobble = ReadSetting(record, "wobble", wobble, 0, 5),
            .homePitch = ReadSetting(record, "homePitch", homePitch, 70, 500),
            .growl = ReadSetting(record, "growl", growl, 0, 1),
            .vibrato = ReadSetting(record, "vibrato", vibrato, 0, 6),
            .vibratoRate = ReadSetting(record, "vibratoRate", vibratoRate, 0, 40),
            .tremolo = ReadSetting(record, "tremolo", tremolo, 0, 1),
            .tremoloRate = ReadSetting(record, "tremoloRate", tremoloRate, 0, 60),
            .glide = ReadSetting(record, "glide", glide, 0, 1)};
}

}  // namespace gabblo::SoundGen
