/*
 * Checks which samples of a stream of blocks end up in a take. Deliver plays the device, Begin
 * marks the start and Drain hands over what was cut. In the expected numbers a take starts 10 ms
 * after the time given to Begin.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "desktop/audio/TakeCutter.h"

namespace gabblo {
namespace {

// At 1000 Hz, and every sample is the millisecond at which it reached the device.
class TakeCutterTest : public testing::Test {
protected:
    void Deliver(int fromMs, int toMs, int notBeforeMs = 0) {
        for (int ms = fromMs; ms < toMs; ms += 10) {
            std::vector<float> block(10);
            std::iota(block.begin(), block.end(), static_cast<float>(ms));
            cutter.Push(block, std::max(ms + 10, notBeforeMs) / 1000.0);
        }
    }

    TakeCutter cutter{1000};
};

TEST_F(TakeCutterTest, ABacklogThatArrivesAfterTheStartIsLeftOut) {
    Deliver(0, 500);
    cutter.Begin(0.703);
    Deliver(500, 1000, 800);

    const auto take = cutter.Drain();
    // The blocks from 500 to 790 all arrive at 800 ms, partly with sound from before the start.
    // What remains is 713 to 999, or 287 samples.
    ASSERT_EQ(take.size(), 287u);
    EXPECT_EQ(take.front(), 713);
}

TEST_F(TakeCutterTest, ADeviceThatWakesLateDoesNotShiftTheTake) {
    Deliver(0, 100);
    cutter.ForgetStream();
    cutter.Begin(5);
    Deliver(5200, 5300);

    const auto take = cutter.Drain();
    // From 5010 to 5299 makes 290 samples, and silence fills the 190 before the device's first at
    // 5200.
    ASSERT_EQ(take.size(), 290u);
    EXPECT_THAT(std::span(take).first(190), testing::Each(0));
    EXPECT_EQ(take[190], 5200);
}

TEST_F(TakeCutterTest, WhatADeviceHeardBeforeItWasOpenedIsLeftOut) {
    cutter.Begin(5);
    Deliver(4700, 5030, 5020);
    EXPECT_TRUE(cutter.Drain().empty());
    Deliver(5030, 5100);

    const auto take = cutter.Drain();
    ASSERT_EQ(take.size(), 90u);
    EXPECT_EQ(take.front(), 5010);
}

TEST_F(TakeCutterTest, NothingIsKeptBetweenTakes) {
    cutter.Begin(0);
    Deliver(0, 100);
    cutter.End();
    Deliver(100, 200);
    EXPECT_TRUE(cutter.Drain().empty());
}

}  // namespace
}  // namespace gabblo
