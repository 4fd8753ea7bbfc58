#include <gtest/gtest.h>

#include "host/TestHost.h"
#include "menu/levels/LevelButton.h"
#include "scenes/theme/Kit.h"

namespace gabblo {
namespace {

// A cell finds the parts it does not name. A picture on the cell's own object, which is also what is tapped, only
// turns clear for the badge; one on a child gives way to it.
TEST(LevelButton, ACellFindsItsPartsAndMakesWayForTheBadge) {
    for (const bool pictureOnCell : {true, false}) {
        SCOPED_TRACE(pictureOnCell ? "picture on the cell" : "picture on a child");
        TestHost host;
        LevelButton* cell = nullptr;
        host.SpawnUi([&](Object& root) {
            Object& object = Kit::Node(root, "Cell", Place::Sized({200, 200}));
            Image& picture = (pictureOnCell ? object : object.AddChild("Slot")).Add<Image>();
            Kit::MakeTappable(object);
            object.AddChild("Number").Add<Label>();
            cell = &object.Add<LevelButton>();
            if (pictureOnCell) cell->slotImage = picture;  // never found there, where it could be the badge's
            cell->featureUnlockImage = object.AddChild("Gift").Add<Image>();
            cell->completed.sprite = Sprites::Box({});
        });
        int taps = 0;
        cell->Bind(
            2, LevelSlotState::Completed, [&] { ++taps; }, true);
        const Image& picture = *cell->slotImage;
        EXPECT_EQ(&picture.Owner() == &cell->Owner(), pictureOnCell);
        EXPECT_EQ(cell->label->text, "03");
        EXPECT_TRUE(cell->IsFeatureUnlockVisualActive());
        EXPECT_EQ(picture.Owner().IsActiveSelf(), pictureOnCell);
        EXPECT_EQ(picture.color.a, pictureOnCell ? 0 : 1);
        host.Tap("Cell");
        EXPECT_EQ(taps, 1);

        cell->Bind(2, LevelSlotState::Completed, {}, false);
        EXPECT_TRUE(picture.Owner().IsActiveSelf() && picture.color.a == 1 && !cell->IsFeatureUnlockVisualActive());
        EXPECT_TRUE(host.log.Errors().empty());
    }
}

}  // namespace
}  // namespace gabblo
