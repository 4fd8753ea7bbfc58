/*
 * Checks which canvas counts as the root of an object and which scale applies there, using a small
 * tree with one canvas nested in another.
 */
#include <gtest/gtest.h>

#include "host/TestHost.h"
#include "ui/layout/RootCanvas.h"

namespace gabblo {
namespace {

TEST(RootCanvas, IsTheOutermostCanvasAndScalesByAPositiveFactorOnly) {
    TestHost host;
    Handle<Object> outer;
    Handle<Object> inner;
    Handle<Object> item;
    host.Spawn([&](Object& root) {
        Object& loose = root.AddChild("Loose");
        // With no canvas above it, an object has no root and a neutral scale of 1.
        EXPECT_EQ(RootCanvas::Of(loose), nullptr);
        EXPECT_EQ(RootCanvas::ScaleAt(loose), 1);
        outer = loose.AddChild("Outer");
        outer->Add<Canvas>();
        inner = outer->AddChild("Group").AddChild("Inner");
        inner->Add<Canvas>();
        item = inner->AddChild("Item");
    });
    EXPECT_EQ(RootCanvas::Of(*item), outer->Get<Canvas>());
    EXPECT_EQ(RootCanvas::Of(*outer), outer->Get<Canvas>());

    // Factors of 0 and -1 both become 1, so the scale can be divided by.
    for (const auto& [factor, scale] : {std::pair(2.5f, 2.5f), std::pair(0.0f, 1.0f), std::pair(-1.0f, 1.0f)})
        EXPECT_EQ(RootCanvas::Scale(factor), scale) << factor;
}

}  // namespace
}  // namespace gabblo
