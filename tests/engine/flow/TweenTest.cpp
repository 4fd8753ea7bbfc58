/*
 * Moves one object's x and scale with tweens and compares them with values worked out for given
 * moments, including pausing, killing and destroying.
 */
#include <gtest/gtest.h>

#include "engine/flow/Time.h"
#include "engine/flow/Tween.h"
#include "host/TestHost.h"

namespace gabblo {
namespace {

struct TweenTest : testing::Test {
    TestHost host;
    Object& object = World::SceneRoot().AddChild("Moved");
    float& x = object.localPosition.x;
    int completions = 0;
};

TEST_F(TweenTest, EasesOutAndLandsExactly) {
    Tweens::To(object, x, 8, 1).OnComplete([&] { ++completions; });
    host.RunFor(0.5f);
    // The default ease is fast at first: halfway in time it has covered three quarters of the way,
    // 8 * 0.75 = 6.
    EXPECT_NEAR(x, 6, 1e-3);
    host.RunFor(0.5f);
    EXPECT_EQ(x, 8);
    host.RunFor(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, SequencePartsStartFromWhereTheLastLeftOff) {
    Time::SetScale(0);
    const Tween sequence = Tweens::Sequence(object)
                               .Unscaled()
                               .Append(Tweens::To(object, x, 10, 1))
                               .Join(Tweens::Scale(object, 2, 0.5f))
                               .AppendInterval(1)
                               .Append(Tweens::After(object, 0, [&] { ++completions; }))
                               .Append(Tweens::To(object, x, 20, 1).SetEase(Ease::Linear));
    host.RunFor(0.5f);
    EXPECT_EQ(object.localScale.y, 2);
    host.RunFor(2);
    // The move takes the first second, the interval the next, and the callback fires at 2 s. At
    // 2.5 s the linear part is halfway from 10 to 20.
    EXPECT_NEAR(x, 15, 1e-3);

    sequence.Kill();
    host.RunFor(1);
    EXPECT_NEAR(x, 15, 1e-3);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, LoopsUntilItsObjectIsGone) {
    const Tween pulse = Tweens::To(object, x, 4, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    host.RunFor(3.25f);
    // The fourth pass runs backwards from 4, and a quarter of it brings x to 3.
    EXPECT_NEAR(x, 3, 1e-3);

    object.Destroy();
    host.Step(2);
    EXPECT_FALSE(pulse.IsActive());
}

}  // namespace
}  // namespace gabblo
