/*
 * Passes each libFuzzer input, as text, to the function `FUZZ_TARGET` stands for.
 */
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gabblo::FUZZ_TARGET({reinterpret_cast<const char*>(data), size});
    return 0;
}
