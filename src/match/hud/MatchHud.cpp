/*
 * Keeps the running totals of the player and the opponents, and shows them with the round, level
 * and topic. Initialize comes first: it builds one row for each opponent, and a row's position in
 * `rows` is the bot index that the score and speaker methods take. SetPlayerTotal and SetTotal
 * change a total and its label together. Dimming is left to the ScoreItemHighlight on each row.
 */
#include "match/hud/MatchHud.h"

#include "base/Log.h"
#include "core/save/DataManager.h"
#include "match/bots/Opponent.h"
#include "match/data/ItemAt.h"

namespace gabblo {
namespace {

template <class Value>
std::string Format(const std::string& designed, const char* fallback, const Value& value) {
    // The pattern is a field, so fmt can check it only at run time: a malformed one throws when
    // the text is set.
    return fmt::format(fmt::runtime(designed.empty() ? fallback : designed.c_str()), value);
}

// Online scores are the server's word, however large.
int AddScore(int total, int score) {
    // Added in 64 bits, so the sum cannot wrap before it is clamped: 2147483000 + 1000 becomes
    // 2147483647. A score of -5 counts as 0.
    return SaturateToInt(std::int64_t{total} + std::max(score, 0));
}

void Dim(ScoreItemHighlight* highlight, bool dimmed, bool instant) {
    if (highlight) highlight->SetDimmed(dimmed, instant);
}

}  // namespace

void MatchHud::Initialize(std::span<const Handle<Opponent>> bots) {
    BuildBotScoreItems(bots);

    if (!playerScoreItem && playerAvatarImage) playerScoreItem = playerAvatarImage->Owner().Parent();
    if (playerScoreItem) {
        playerScoreHighlight = EnsureHighlight(*playerScoreItem);
    } else {
        WarnOfMissingPlayerRow();
    }

    CheckRemoveAds();
    SetPlayerTotal(0);
    // Needs the highlights of the bots and the player, so it follows both. It is instant, so a
    // match does not open with a fade.
    ClearSpeaker(true);
    SetScoreAreaVisible(true);
    HideWaitingMessage();
}

void MatchHud::BuildBotScoreItems(std::span<const Handle<Opponent>> bots) {
    // Clears the rows of an earlier match. A row's object is reached through its highlight, which
    // BuildRow sets before anything in it can fail.
    for (const BotRow& row : std::exchange(rows, {})) {
        if (row.highlight) row.highlight->Owner().Destroy();
    }
    // The rows exist even when they cannot be drawn, so totals are still counted without a
    // template. They are all added before BuildRow takes references to them, since growing the
    // vector could move them.
    for (const Handle<Opponent>& bot : bots) rows.push_back({.bot = bot});

    if (botScoreItemTemplate && botScoreRoot) {
        for (int i = 0; i < BotCount(); ++i) BuildRow(rows[i], i);
    } else if (!rows.empty()) {
        Log::Warning("{}the bot score row template or its root is missing, bot scores will not be shown.", logPrefix);
    }
}

void MatchHud::BuildRow(BotRow& row, int index) {
    Object& object = botScoreRoot->Instantiate(botScoreItemTemplate, fmt::format("Score_Item_Bot_{0}", index));
    object.SetActive(true);
    row.highlight = EnsureHighlight(object);
    row.view = object.Get<BotScoreItem>();
    // The row stays in the list with a total of 0, and SetTotal then skips its missing view.
    if (!row.view) return Log::Warning("{}the row template lacks the BotScoreItem component.", logPrefix);

    row.view->SetName(row.bot ? row.bot->DisplayName() : "");
    if (row.bot) row.view->SetAvatar(row.bot->Avatar());
    SetTotal(row, 0);
}

ScoreItemHighlight& MatchHud::EnsureHighlight(Object& row) const {
    auto* highlight = row.Get<ScoreItemHighlight>();
    if (!highlight) highlight = &row.Add<ScoreItemHighlight>();
    // Applied to a highlight that the template already has as well, so this HUD's settings replace
    // the ones on it.
    highlight->Configure(dimAlpha, dimTint, dimFadeDuration);
    return *highlight;
}

void MatchHud::SetPlayerAvatar(Sprite avatar) {
    if (playerAvatarImage && avatar) playerAvatarImage->sprite = std::move(avatar);
}

void MatchHud::SetPlayerName(const std::string& name) {
    playerNameText->text = name;
    if (playerNameplateText) playerNameplateText->text = name;
}

void MatchHud::SetTopic(const std::string& topicName) {
    topicRoot->SetActive(!topicName.empty());
    topicNameText->text = Format(topicTextFormat, "Topic: {0}", topicName);
}

void MatchHud::UpdateLevel(int levelIndex) {
    // The index counts from 0 and the label from 1: index 0 gives "Level 1", and so does a
    // negative index.
    levelText->text = Format(levelTextFormat, "Level {0}", std::max(levelIndex, 0) + 1);
    levelText->SetActive(true);
}

void MatchHud::UpdateRound(int currentRound, int totalRounds) {
    roundText->text = fmt::format("Round: {0}/{1}", currentRound, totalRounds);
}

void MatchHud::ShowWaitingMessage(int currentRound) {
    ShowMessage(fmt::format("Round {0} - get ready, a sound is being picked...", currentRound));
}

void MatchHud::ShowMessage(std::string text) {
    waitingText->text = std::move(text);
    waitingText->SetActive(true);
}

void MatchHud::AddPlayerScore(int score) {
    SetPlayerTotal(AddScore(playerTotalScore, score));
}

void MatchHud::AddBotScore(int botIndex, int score) {
    if (BotRow* row = FindRow(botIndex)) SetTotal(*row, AddScore(row->total, score));
}

int MatchHud::GetBotTotalScore(int botIndex) const {
    const BotRow* row = ItemAt(rows, botIndex);
    return row ? row->total : 0;
}

MatchHud::BotRow* MatchHud::FindRow(int botIndex) {
    return ItemAt(rows, botIndex);
}

void MatchHud::SetPlayerTotal(int total) {
    playerTotalScore = total;
    playerTotalScoreText->text = std::to_string(total);
}

void MatchHud::SetTotal(BotRow& row, int total) {
    row.total = total;
    if (row.view) row.view->SetScore(total);
}

void MatchHud::SetSpeaker(int botIndex, bool instant) {
    Dim(playerScoreHighlight, botIndex != PlayerSpeakerIndex, instant);
    // With three bots, index 1 dims the player and rows 0 and 2. PlayerSpeakerIndex is -1, which
    // equals no row index, so it dims every bot. A row with staysDimmed is dimmed even on its own
    // turn.
    for (int i = 0; i < BotCount(); ++i) Dim(rows[i].highlight, rows[i].staysDimmed || i != botIndex, instant);
}

void MatchHud::ClearSpeaker(bool instant) {
    Dim(playerScoreHighlight, false, instant);
    // Rows with staysDimmed remain dimmed when nobody speaks.
    for (const BotRow& row : rows) Dim(row.highlight, row.staysDimmed, instant);
}

void MatchHud::CheckRemoveAds() {
    // The purchase is read at each call, so this has to be called again after one for the button
    // to disappear.
    btnRemoveAds->SetActive(!DataManager::Instance()->IAPPref().IsRemoveAds());
}

}  // namespace gabblo
