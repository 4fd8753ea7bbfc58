/*
 * Maps enum values to the SDK's texts by using each value as an index into an array.
 */
#include "ads/native/NativeRequests.h"

#include <array>

namespace gabblo::KoviNativeEnumExtensions {
namespace {

template <class Enum, std::size_t count>
std::string TextOf(Enum value, const std::array<const char*, count>& texts) {
    const auto index = static_cast<std::size_t>(value);
    // A negative value becomes a huge unsigned index and so also takes the first text.
    return texts[index < count ? index : 0];
}

}  // namespace

std::string ToBridgeValue(KoviNativePosition position) {
    // The texts must follow the enum's declaration order: TopStart is value 5 and gives
    // "top_start".
    return TextOf(position, std::array{"bottom", "top", "bot", "start", "end", "top_start", "top_end", "bottom_start",
                                       "bottom_end"});
}

std::string ToBridgeValue(KoviNativeLayout layout) {
    return TextOf(layout, std::array{"NATIVE_LARGE", "NATIVE_MEDIUM", "NATIVE_NO_MEDIA_VIEW", "NATIVE_FULL",
                                     "NATIVE_FULL_OVERLAY"});
}

}  // namespace gabblo::KoviNativeEnumExtensions
