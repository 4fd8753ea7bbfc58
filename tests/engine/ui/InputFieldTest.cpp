#include <gtest/gtest.h>

#include "engine/ui/InputField.h"
#include "host/TestHost.h"

namespace gabblo {
namespace {

class InputFieldTest : public testing::Test {
protected:
    TestHost host;
    InputField& field = *host.SpawnUi([](Object& root) {
                                 Object& box = root.AddChild("Field");
                                 box.rect.sizeDelta = {600, 100};
                                 box.Add<TouchArea>();
                                 auto& input = box.Add<InputField>();
                                 input.label = box.Add<Label>();
                                 input.placeholder = box.AddChild("Hint");
                             })
                             .GetInChildren<InputField>();
};

TEST_F(InputFieldTest, SelectedTextGivesWayToTheNextEdit) {
    field.characterLimit = 4;
    field.SetText("full");
    field.SelectAll();
    host.Type("a");
    host.Type("b");
    EXPECT_EQ(field.Text(), "ab");

    field.SelectAll();
    host.Press(Key::Home);
    host.Type("c");
    EXPECT_EQ(field.Text(), "cab");

    field.SelectAll();
    host.Press(Key::Backspace);
    EXPECT_EQ(field.Text(), "");
}

TEST_F(InputFieldTest, EditsWholeCharactersAtTheCaret) {
    host.Type("unheard");
    EXPECT_TRUE(host.Find("Hint"));
    host.Tap("Field");
    host.Type("Việ👨‍👩‍👧t");
    host.Press(Key::Left);
    host.Press(Key::Backspace);
    EXPECT_EQ(field.Text(), "Việt");

    host.Press(Key::Home);
    host.Press(Key::Backspace);
    host.Press(Key::Delete);
    host.Type("B");
    host.Press(Key::End);
    host.Press(Key::Delete);
    host.Type("!");
    EXPECT_TRUE(host.Shows("Biệt!"));
    EXPECT_FALSE(host.Find("Hint"));

    host.TapAt(field.Owner().WorldRect().min + 5.0f);
    host.Type("¡");
    EXPECT_EQ(field.Text(), "¡Biệt!");
}

TEST_F(InputFieldTest, ATapRightOfARightToLeftNamePutsTheCaretAtItsStart) {
    host.Tap("Field");
    host.Type("محمد");
    host.TapAt({field.Owner().WorldRect().max.x - 5, field.Owner().WorldRect().Centre().y});
    host.Type("ا");
    EXPECT_EQ(field.Text(), "امحمد");
}

TEST_F(InputFieldTest, APasteLosesControlsAndWhatIsOverTheLimit) {
    field.characterLimit = 4;
    field.SetText("az");
    field.Focus();
    host.Press(Key::Left);
    host.platform.clipboard = "\n🇻🇳\t\u202Eefgh";
    host.Press(Key::Paste);
    EXPECT_EQ(field.Text(), "a🇻🇳ez");

    host.Type("x");
    host.Type("\u0301");
    EXPECT_EQ(field.Text(), "a🇻🇳e\u0301z");
}

TEST_F(InputFieldTest, EditingEndsOnceHoweverItEnds) {
    int ends = 0;
    const Subscription subscription = field.EditEnded.Subscribe([&](const std::string&) { ++ends; });
    for (const Action& end : std::vector<Action>{[&] { host.Press(Key::Enter); },
                                                 [&] {
                                                     host.TapAt({1, 1});
                                                 },
                                                 [&] { field.SetActive(false); }}) {
        ends = 0;
        field.Focus();
        end();
        host.TapAt({1, 1});
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(InputFieldTest, ReadOnlyTakesNothing) {
    field.SetText("kept");
    field.readOnly = true;
    host.Tap("Field");
    EXPECT_FALSE(field.IsFocused());

    field.Focus();
    host.Type("x");
    host.Press(Key::Backspace);
    host.Press(Key::Backspace);
    EXPECT_EQ(field.Text(), "kept");
}

}  // namespace
}  // namespace gabblo
