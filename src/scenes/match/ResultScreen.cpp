/*
 * Builds the result popup: a ranking table on the left, the win or lose picture with its reward on
 * the right, and the buttons below. BuildResult makes both outcomes and all the buttons at once
 * and hands their handles to PopupResult, whose part it is to show the right ones. TableRoom then
 * watches each frame which buttons are active and fits the table to the room they leave. The
 * ranking rows are not built with the popup but by templates, once they are placed under the
 * table's root.
 */
#include "scenes/match/ResultScreen.h"

#include "ads/layout/PopupSafeFit.h"
#include "match/result/PopupResult.h"
#include "scenes/match/Sfx.h"
#include "scenes/stage/Effects.h"
#include "scenes/theme/Motion.h"
#include "scenes/theme/Pop.h"
#include "scenes/theme/Widgets.h"
#include "ui/widgets/EffectButton.h"

namespace gabblo {
namespace {

constexpr Vec2 panelSize{1600, 800};
constexpr float sideX = -50;  // of the column beside the table, from the panel's right edge
// The table ends at 50 + 900 = 950 and this column starts at 1600 - 50 - 560 = 990, which leaves
// 40 between them.
constexpr float sideWidth = 560;
constexpr Vec2 rowSize{860, 116};

// Lets the table reach down into the room of the buttons that this match does not have, and spreads its rows in it.
class TableRoom : public Component {
public:
    Handle<PopupResult> popup;

protected:
    void OnLateUpdate() override {
        const auto shows = [](const EasyButton* button) { return button->Owner().IsActiveSelf(); };
        // A lone button for leaving starts at 1000, right of the table's end at 950. A second one
        // reaches back to 420 and lies under the table. On a win the room is kept as soon as retry
        // shows, so that the table does not shrink when the next level button appears later.
        const bool twoWaysOut =
            shows(popup->retryButton) && (shows(popup->nextLevelButton) || popup->winContent->IsActiveSelf());
        const bool roomIsTaken = twoWaysOut || shows(popup->btnCustomRoom) || shows(popup->btnOnevsOne);
        // The table's top is 92 below the panel's. At 520 high it ends at 612, just above the
        // online buttons, which start at 800 - 46 - 120 = 634. At 664 it ends at 756 and leaves 44
        // of the panel below it.
        Owner().rect.sizeDelta.y = roomIsTaken ? 520 : 664;

        Object& rows = *popup->ranking->rankingRoot;
        const auto count = static_cast<float>(rows.Children().size());
        // Negative when the rows do not fit and have to scroll. In a view 512 high, 3 rows leave
        // 512 - 348 = 164: the spacing is 164 / 4 = 41, clamped to 40, and the padding (164 - 80)
        // / 2 = 42. With 5 rows the spare is -68, so the minimums of 8 and 12 apply.
        const float spare = popup->ranking->rankingScroll->Owner().Size().y - count * rowSize.y;
        StackLayout& column = *rows.Get<StackLayout>();
        // One more gap than rows, as the space above and below the rows counts too; this also
        // keeps the divisor above zero for an empty table.
        column.spacing = std::clamp(spare / (count + 1), 8.0f, 40.0f);
        column.padding.y = std::max((spare - (count - 1) * column.spacing) / 2, 12.0f);
    }
};

struct RowLook {
    Tone tone;
    bool crowned = false;
};

// The row must already hang under its parent, since its place among its siblings sets its delay.
void BuildRankingRow(Object& row, RowLook look) {
    row.rect = Place::Sized(rowSize);
    row.Add<Image>().sprite = Looks::Chunky(look.tone, 36);
    // The parent's count includes this row, hence the 1 taken off. The rows spring in after 0.15,
    // 0.25, 0.35 and 0.45 seconds, and from the fourth on all at 0.45, so a long table is not slow
    // to appear.
    const auto earlierRows = static_cast<float>(row.Parent()->Children().size() - 1);
    row.Add<Pop>(Pop::Look{.from = 0, .delay = 0.15f + 0.1f * std::min(earlierRows, 3.0f)});

    auto& item = row.Add<RankingItem>();
    Object& rank = Kit::Node(row, "Rank", Place::Left({18, 6}, {96, 96}));
    if (look.crowned) Kit::Picture(rank, "Star", Place::Fill(-6), Looks::Star(Palette::orange));
    // Smaller and lower inside the star, so that the number stays within its points.
    item.rankText = Kit::Heading(rank, Place::Fill({.top = look.crowned ? 10.0f : 0}), {}, look.crowned ? 42 : 58);
    item.avatarImage = Kit::Avatar(row, Place::Left({128, 5}, {92, 92}), Palette::blue);
    item.nameText = Kit::Heading(row, Place::Left({240, 6}, {310, 80}), {}, 50, Align::Start);
    item.scoreText = Kit::Heading(row, Place::Right({-34, 6}, {150, 90}), {}, 64, Align::End);

    item.playerHighlight = Kit::Picture(row, "You", Place::Right({-192, 6}, {108, 52}), Looks::Plate()).Owner();
    Kit::Heading(*item.playerHighlight, Place::Fill(4), "YOU", 30);
}

RankingTable& BuildRankingTable(Object& panel) {
    Object& well = Kit::Picture(panel, "Ranking", Place::TopLeft({50, -92}, {900, 520}), Looks::Well(40)).Owner();
    auto& table = well.Add<RankingTable>();
    table.rankingScroll = Kit::Scroller(well, "Scroll", Place::Fill(4));
    table.rankingRoot = table.rankingScroll->content;

    auto& column = table.rankingRoot->Add<StackLayout>();
    column.direction = StackLayout::Direction::Column;
    column.fitContent = true;

    // The look is captured by value, because a template runs long after BuildRankingTable has
    // returned.
    const auto rowOf = [](RowLook look) -> Template { return [look](Object& row) { BuildRankingRow(row, look); }; };
    table.botItemTemplate = rowOf({Palette::purple});
    table.botTop1ItemTemplate = rowOf({Palette::yellow, true});
    table.playerWinItemTemplate = rowOf({Palette::yellow, true});
    table.playerLoseItemTemplate = rowOf({Palette::blue});
    return table;
}

// Filled by position in BuildResult, so the order of the fields matters; the three strings would
// swap without an error.
struct Outcome {
    const char* name;
    const char* title;
    const char* emoji;
    Tone tone;
    float emojiSize;
};

struct OutcomeParts {
    Handle<Object> content, reward;
    Handle<Label> rewardText;
};

// Both outcomes take up the same place in the panel, so only one content may be active at a time.
OutcomeParts BuildOutcome(Object& panel, const Outcome& look) {
    Object& content = Kit::Node(panel, look.name);
    Object& ribbon =
        Kit::Picture(content, "Title", Place::Top({0, 76}, {820, 150}), Looks::Chunky(look.tone, 54)).Owner();
    Kit::Heading(ribbon, Place::Fill({.bottom = 12}), look.title, 92);
    ribbon.Add<Motion>(Motion::Look{.sway = 1.5f});

    Object& side = Kit::Node(content, "Side", Place::TopRight({sideX, -92}, {sideWidth, 520}));
    // Half of the column's height, 260, less half of the icon keeps the icon's top at the column's
    // top whatever its size: 240 gives a centre at 140, and 140 + 120 = 260. The reward then
    // follows 24 below the icon.
    Object& icon =
        Kit::Icon(side, Place::Centre({0, 260 - look.emojiSize / 2}, Vec2(look.emojiSize)), look.emoji).Owner();
    icon.Add<Motion>(Motion::Look{.bob = 6, .sway = 5});
    icon.Add<Pop>(Pop::Look{.from = 0, .seconds = 0.5f, .delay = 0.2f});

    Object& reward =
        Kit::Picture(side, "Reward", Place::Top({0, -look.emojiSize - 24}, {340, 104}), Looks::Plate()).Owner();
    Kit::Picture(reward, "Coin", Place::Left({-10, 0}, {116, 116}), Looks::Coin());
    Label& text = Kit::Heading(reward, Place::Fill({.left = 110, .right = 30}), {}, 68);
    text.style.color = Palette::yellow.light;
    return {content, reward, text};
}

void BuildDoubleButton(PopupResult& popup, Object& panel) {
    popup.doubleRewardButton =
        Kit::Button(panel, "Double", Place::TopRight({sideX - 10, -482}, {sideWidth - 20, 124}),
                    {.text = "+100", .icon = Sprites::Emoji("🎬"), .tone = Palette::pink, .textSize = 60});
    // A child of the button, so that it comes and goes with it.
    Object& tag = Kit::Picture(popup.doubleRewardButton->Owner(), "Tag", Place::TopRight({30, 26}, {108, 84}),
                               Looks::Chunky(Palette::yellow))
                      .Owner();
    Kit::Heading(tag, Place::Fill({.bottom = 10}), "x2", 46);
    tag.Add<Motion>(Motion::Look{.sway = 10, .period = 1});
}

void BuildButtons(PopupResult& popup, Object& panel) {
    Object& online = Kit::Row(panel, "Online", Place::BottomLeft({50, 46}, {900, 120}), 20);
    const auto offer = [&](const char* name, const char* text, const char* emoji, Tone tone) -> EasyButton& {
        return Kit::Button(online, name, Place::Sized({440, 120}), {text, Sprites::Emoji(emoji), tone, 42});
    };
    popup.btnCustomRoom = offer("CustomRoom", "Custom Room", "🎉", Palette::blue);
    popup.btnOnevsOne = offer("OnlineVersus", "Online 1 vs 1", "🌍", Palette::orange);

    // Gathered at the right, so that the retry button does not move from under a finger when the next one appears.
    Object& leaving = Kit::Row(panel, "Leaving", Place::BottomRight({sideX - 10, 40}, {1200, 132}), 40);
    // Retry is added last and so stands at the right end. Both buttons with their gap take 540 +
    // 40 + 540 = 1120 of the 1200.
    leaving.Get<StackLayout>()->alignment.x = 1;
    const RectTransform size = Place::Sized({sideWidth - 20, 132});
    popup.nextLevelButton = Kit::Button(leaving, "Next", size, {.text = "Next Level"});
    popup.nextLevelButton->Owner().Add<EffectButton>();
    popup.retryButton = Kit::Button(leaving, "Retry", size, {.text = "Play Again", .tone = Palette::blue});
}

void BuildResult(PopupResult& popup) {
    Object& root = popup.Owner();
    root.SetActive(false);
    root.Add<AudioSource>();
    popup.winClip = Sfx("win");
    popup.loseClip = Sfx("lose");

    popup.wantsShadow = false;
    Kit::Shade(root);
    popup.winFx = Kit::Backdrop(root, Palette::pink);
    // Under the win backdrop, so that the confetti shows only together with it.
    BuildConfettiRain(Kit::Node(*popup.winFx, "Confetti"));

    popup.safeFit = Kit::Node(root, "Content").Add<PopupSafeFit>();
    Object& panel = Kit::Dialog(popup.safeFit->Owner(), {.size = panelSize});
    panel.rect.anchoredPosition.y = 20;
    panel.Add<Pop>(Pop::Look{});
    popup.safeFit->restPoseRoot = panel;
    popup.ranking = BuildRankingTable(panel);
    // TableRoom reads the buttons and winContent, which are set further down, so all of them must
    // be in place before its first late update. Leaving one out of this function would break it.
    popup.ranking->Owner().Add<TableRoom>().popup = popup;

    const OutcomeParts win = BuildOutcome(panel, {"Win", "YOU WIN!", "🏆", Palette::yellow, 240});
    popup.winContent = win.content;
    popup.winReward = win.reward;
    popup.winRewardText = win.rewardText;

    const OutcomeParts loss = BuildOutcome(panel, {"Lose", "YOU LOSE", "🍅", Palette::red, 330});
    popup.loseContent = loss.content;
    popup.loseReward = loss.reward;
    popup.loseRewardText = loss.rewardText;

    BuildDoubleButton(popup, panel);
    BuildButtons(popup, panel);
}

}  // namespace

void RegisterResultScreen() {
    Kit::RegisterPopup(BuildResult);
}

}  // namespace gabblo
