/*
 * Lays out the match display and hands each piece to MatchHud, which works with it from then on.
 * The top bar holds the buttons and the level, round and topic signs, while the column on the left
 * holds the scores. The player's score row is built at once, but the bots' rows come from a
 * template that uses the same builder in another colour. Signs with nothing to say yet start
 * hidden.
 */
#include "scenes/match/Hud.h"

#include "scenes/theme/Kit.h"
#include "scenes/theme/Pop.h"
#include "ui/layout/UISafeArea.h"

namespace gabblo {
namespace {

constexpr Vec2 rowSize{372, 104};

// The plate and the text are on one object, so that hiding the label hides both.
Label& Sign(Object& parent, std::string name, RectTransform place, Sprite plate, float textSize) {
    auto& label = Kit::Picture(parent, std::move(name), place, std::move(plate)).Owner().Add<Label>();
    label.style = Looks::Heading(textSize);
    return label;
}

BotScoreItem& BuildScoreRow(Object& row, Tone tone) {
    row.rect = Place::Sized(rowSize);
    // The plate starts 40 from the left, so the 104 wide avatar overhangs its edge.
    Kit::Picture(row, "Plate", Place::Fill({.left = 40, .top = 6, .bottom = 6}), Looks::Chunky(tone, 34));

    auto& item = row.Add<BotScoreItem>();
    item.avatarImage = Kit::Avatar(row, Place::Left({}, Vec2(rowSize.y)), tone);
    item.nameText = Kit::Heading(row, Place::Left({112, 5}, {148, 60}), {}, 32, Align::Start);
    item.scoreText = Kit::Heading(row, Place::Right({-14, 5}, {96, 70}), "0", 50);
    item.scoreText->style.color = Palette::yellow.light;
    // Moves the pivot to the middle so that the number pops from its centre and not from its right
    // edge. The shift of 48, half the label's width of 96, makes up for it and keeps the label in
    // place; change the two together.
    item.scoreText->Owner().rect.pivot.x = 0.5f;
    item.scoreText->Owner().rect.anchoredPosition.x -= 48;
    item.scoreText->Owner().Add<Pop>(Pop::Look{.from = 1.7f}).watched = item.scoreText;
    return item;
}

void BuildScoreArea(MatchHud& hud) {
    // Four rows fit: 4 × 104 plus three gaps of 8 is 440, within the height of 460.
    Object& column = Kit::Column(hud.Owner(), "Scores", Place::TopLeft({22, -150}, {rowSize.x, 460}), 8);
    column.Get<StackLayout>()->alignment = {0, 1};
    // Bot rows share this column with the player's, which is its first child.
    hud.scoreArea = hud.botScoreRoot = column;
    hud.botScoreItemTemplate = [](Object& row) { BuildScoreRow(row, Palette::purple); };

    const BotScoreItem& player = BuildScoreRow(column.AddChild("Score_Item_Player"), Palette::blue);
    hud.playerScoreItem = player.Owner();
    hud.playerAvatarImage = player.avatarImage;
    hud.playerNameText = player.nameText;
    hud.playerTotalScoreText = player.scoreText;
}

void BuildTopBar(MatchHud& hud) {
    Object& root = hud.Owner();
    hud.btnBackHome =
        Kit::RoundButton(root, "Home", Place::TopLeft({22, -16}, {108, 112}), Sprites::Emoji("🏠"), Palette::orange);
    hud.btnRemoveAds =
        Kit::Button(root, "RemoveAds", Place::TopRight({-22, -22}, {250, 100}),
                    {.text = "No Ads", .icon = Sprites::Emoji("🚫"), .tone = Palette::blue, .textSize = 36});

    Object& row = Kit::Row(root, "Match", Place::Top({0, -20}, {1300, 100}), 18);
    hud.levelText = Sign(row, "Level", Place::Sized({230, 76}), Looks::Plate(), 40);
    hud.levelText->SetActive(false);

    Object& round = Kit::Picture(row, "Round", Place::Sized({370, 100}), Looks::Chunky(Palette::yellow, 44)).Owner();
    hud.roundText = Kit::Heading(round, Place::Fill({.left = 20, .right = 20, .bottom = 10}), {}, 52);
    round.Add<Pop>(Pop::Look{.from = 1.3f}).watched = hud.roundText;

    // Here the label is a child of its plate, so it is the plate that gets hidden, and the label
    // goes with it.
    hud.topicRoot = Kit::Picture(row, "Topic", Place::Sized({500, 76}), Looks::Plate()).Owner();
    hud.topicNameText = Kit::Heading(*hud.topicRoot, Place::Fill({.left = 30, .right = 30}), {}, 38);
    hud.topicRoot->SetActive(false);
}

}  // namespace

void BuildHud(MatchHud& hud) {
    // The object fills its parent before the bars and signs are anchored to its edges.
    hud.Owner().rect = Place::Fill();
    hud.Owner().Add<UISafeArea>();

    // The stage behind the rows is busy, so they darken rather than fade, and stay readable.
    hud.dimAlpha = 0.92f;
    hud.dimTint = {0.64f, 0.62f, 0.72f};
    BuildTopBar(hud);
    BuildScoreArea(hud);

    hud.waitingText = Sign(hud.Owner(), "Waiting", Place::Centre({0, -320}, {1400, 104}), Looks::Plate(), 48);
    // The pop watches no label, unlike those on the round and the scores.
    hud.waitingText->Owner().Add<Pop>(Pop::Look{});
    hud.waitingText->SetActive(false);
}

}  // namespace gabblo
