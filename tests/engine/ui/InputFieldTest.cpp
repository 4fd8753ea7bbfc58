/*
 * Drives a text field through the host's keys, taps and clipboard, and checks the text, the caret
 * and the event that ends an edit. The fixture's field serves the tests of editing. The caret's
 * place when the field is empty is checked on captured pictures instead, with the text in red and
 * the placeholder in green so that the two can be told apart.
 */
#include <gtest/gtest.h>

#include "base/Text.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/InputField.h"
#include "host/TestHost.h"

namespace gabblo {
namespace {

class InputFieldTest : public testing::Test {
protected:
    TestHost host;
    // Built through the host, so it must be declared after it. The touch area lets taps reach the
    // field, and the hint is a child object of its own so that it can be looked up by name.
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
    // The field is already at its limit, so the first letter gets in because the selected text
    // makes way for it. The second letter finds no selection and is appended.
    field.characterLimit = 4;
    field.SetText("full");
    field.SelectAll();
    host.Type("a");
    host.Type("b");
    EXPECT_EQ(field.Text(), "ab");

    field.SelectAll();
    // Home gives up the selection and moves the caret to the front, so the next letter is inserted
    // and replaces nothing.
    host.Press(Key::Home);
    host.Type("c");
    EXPECT_EQ(field.Text(), "cab");

    field.SelectAll();
    host.Press(Key::Backspace);
    EXPECT_EQ(field.Text(), "");
}

TEST_F(InputFieldTest, EditsWholeCharactersAtTheCaret) {
    // The field has no focus yet, so this goes nowhere and the hint stays.
    host.Type("unheard");
    EXPECT_TRUE(host.Find("Hint"));
    host.Tap("Field");
    // The emoji is several code points held together by joiners. Left steps over the t, and one
    // Backspace takes the whole emoji.
    host.Type("Việ👨‍👩‍👧t");
    host.Press(Key::Left);
    host.Press(Key::Backspace);
    EXPECT_EQ(field.Text(), "Việt");

    host.Press(Key::Home);
    // Nothing lies before the caret here, so Backspace changes nothing and Delete takes the V. At
    // the end it is Delete that has nothing to take.
    host.Press(Key::Backspace);
    host.Press(Key::Delete);
    host.Type("B");
    host.Press(Key::End);
    host.Press(Key::Delete);
    host.Type("!");
    EXPECT_TRUE(host.Shows("Biệt!"));
    EXPECT_FALSE(host.Find("Hint"));

    // Just inside the corner, left of the first letter, so the caret goes to the front.
    host.TapAt(field.Owner().WorldRect().min + 5.0f);
    host.Type("¡");
    EXPECT_EQ(field.Text(), "¡Biệt!");
}

TEST_F(InputFieldTest, ATapRightOfARightToLeftNamePutsTheCaretAtItsStart) {
    host.Tap("Field");
    host.Type("محمد");
    // Text that runs right to left begins at the right, so the new letter comes first in the
    // string.
    host.TapAt({field.Owner().WorldRect().max.x - 5, field.Owner().WorldRect().Centre().y});
    host.Type("ا");
    EXPECT_EQ(field.Text(), "امحمد");
}

TEST(InputFieldCaret, AnEmptyFieldsCaretStandsWhereTheFirstLetterWillWithThePlaceholderWholeBesideIt) {
    TestHost host;
    const struct {
        std::string placeholder;
        Align align;
        bool rightToLeft = false;
    } cases[] = {{"CODE", Align::Centre},
                 {"Your name", Align::Start},
                 {"الرمز", Align::Centre, true},
                 {"الرمز", Align::End, true}};
    // The columns of the caret and the text, in red, and of the placeholder's letters, in green.
    const auto inks = [&host] {
        const Bitmap picture = host.Capture();
        // Each rectangle starts inside out, with its minimum at the far corner and its maximum at
        // zero, so the first matching texel sets both. If none matches, the minimum stays above
        // the maximum, which the assertions below catch.
        std::pair<Rect, Rect> found{{picture.size, {}}, {picture.size, {}}};
        for (int y = 0; y < picture.size.y; ++y) {
            for (int x = 0; x < picture.size.x; ++x) {
                const Texel texel = picture.At(x, y);
                // Strong red with little green belongs to the caret and text. Other texels go to
                // the placeholder, but count only if they are bright.
                Rect& ink = texel.r > 200 && texel.g < 60 ? found.first : found.second;
                if (std::max(texel.r, texel.g) > 200)
                    ink = {glm::min(ink.min, Vec2(x, y)), glm::max(ink.max, Vec2(x + 1, y + 1))};
            }
        }
        return found;
    };
    for (const auto& [hint, align, rightToLeft] : cases) {
        SCOPED_TRACE(hint);
        Object& ui = host.SpawnUi([&](Object& root) {
            Object& box = root.AddChild("Field");
            box.rect.sizeDelta = {800, 130};
            box.Add<TouchArea>();
            const auto write = [&](std::string name, std::string text, std::uint32_t rgb) -> Label& {
                Object& line = box.AddChild(std::move(name));
                // Both labels get the same rectangle and style, so hint and text differ in colour
                // and words alone.
                line.rect = {.anchorMin{0, 0}, .anchorMax{1, 1}, .sizeDelta{-56, -16}};
                Label& label = line.Add<Label>();
                label.text = std::move(text);
                label.style = {.size = 65, .color = Color::Hex(rgb), .align = align};
                return label;
            };
            auto& input = box.Add<InputField>();
            input.placeholder = write("Hint", hint, 0x00FF00).Owner();
            input.label = write("Text", {}, 0xFF0000);
        });
        ui.GetInChildren<InputField>()->Focus();
        host.Step();

        const auto [caret, letters] = inks();
        ASSERT_LT(caret.min.x, caret.max.x) << "no caret shows";
        ASSERT_LT(letters.min.x, letters.max.x) << "no placeholder shows";
        if (rightToLeft) {
            // Right to left, the caret stands to the right of the hint, overlapping it by at most
            // 1 pixel and less than 16 away. The other branch mirrors this.
            EXPECT_GE(caret.min.x, letters.max.x - 1);
            EXPECT_LT(caret.min.x - letters.max.x, 16);
        } else {
            EXPECT_LE(caret.max.x, letters.min.x + 1);
            EXPECT_LT(letters.min.x - caret.max.x, 16);
        }

        // The hint's own first character is typed, so its script and direction match. The red now
        // covers the letter, and the caret's old place must lie within 8 pixels of it.
        host.Type(Text::Truncate(hint, 1));
        const Rect typed = inks().first;
        EXPECT_GE(caret.min.x, typed.min.x - 8) << "the first letter appears away from the caret";
        EXPECT_LE(caret.max.x, typed.max.x + 8) << "the first letter appears away from the caret";
        ui.Destroy();
        // Destruction waits for the frame to end; without this step the old field would be in the
        // next case's picture.
        host.Step();
    }
}

TEST_F(InputFieldTest, APasteLosesControlsAndWhatIsOverTheLimit) {
    field.characterLimit = 4;
    field.SetText("az");
    field.Focus();
    host.Press(Key::Left);
    // The limit of 4 leaves room for two characters beside a and z: the flag, which counts as one,
    // and the e. The line break, the tab and the direction override are dropped and take up no
    // room.
    host.platform.clipboard = "\n🇻🇳\t\u202Eefgh";
    host.Press(Key::Paste);
    EXPECT_EQ(field.Text(), "a🇻🇳ez");

    host.Type("x");
    // The field is full, so the x was refused, but an accent joins the e before the caret and
    // leaves the count at 4.
    host.Type("\u0301");
    EXPECT_EQ(field.Text(), "a🇻🇳e\u0301z");
}

TEST_F(InputFieldTest, EditingEndsOnceHoweverItEnds) {
    int ends = 0;
    const Subscription subscription = field.EditEnded.Subscribe([&](const std::string&) { ++ends; });
    // The case that hides the field comes last, as nothing shows it again.
    for (const Action& end : std::vector<Action>{[&] { host.Press(Key::Enter); },
                                                 [&] {
                                                     host.TapAt({1, 1});
                                                 },
                                                 [&] { field.SetActive(false); }}) {
        ends = 0;
        field.Focus();
        end();
        // A further tap outside must not end an edit that has already ended.
        host.TapAt({1, 1});
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(InputFieldTest, ReadOnlyTakesNothing) {
    field.SetText("kept");
    field.readOnly = true;
    host.Tap("Field");
    EXPECT_FALSE(field.IsFocused());

    // A tap gives no focus, so it is asked for in code to let the keys get as far as they can.
    field.Focus();
    host.Type("x");
    host.Press(Key::Backspace);
    host.Press(Key::Backspace);
    EXPECT_EQ(field.Text(), "kept");
}

}  // namespace
}  // namespace gabblo
