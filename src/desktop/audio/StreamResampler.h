#pragma once

#include <memory>
#include <span>
#include <vector>

struct SRC_STATE_tag;

namespace gabblo {

/// Converts the rate of one channel piece by piece, without shifting it in time.
class StreamResampler {
public:
    StreamResampler(int fromRate, int toRate);

    /// The last millisecond or so is held back until the next piece.
    std::vector<float> Convert(std::span<const float> piece);

private:
    struct Delete {
        void operator()(SRC_STATE_tag* state) const;
    };

    double ratio;
    std::unique_ptr<SRC_STATE_tag, Delete> state;
};

}  // namespace gabblo
