#pragma once

#include <string_view>

#include <fmt/core.h>

#include "base/JsonRecord.h"

namespace gabblo::SoundGen {

/// An optional number of a recipe. Raises `DataError` when it is out of range.
inline float ReadSetting(const JsonRecord& record, std::string_view key, float fallback, float min, float max) {
    const float value = record.Get(key, fallback);
    if (value < min || value > max) record[key].Fail(fmt::format("must be from {} to {}", min, max));
    return value;
}

}  // namespace gabblo::SoundGen
