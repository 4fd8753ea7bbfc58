/*
 * Builds the three popups of a round: the sample to listen to, the recording of the player, and
 * the score. The first two are laid out by BuildSoundDeck, which returns handles to its badge,
 * caption and waveform for each popup to wire up in its own way. RecorderStatus and ScoreGauge
 * read their popup's state in every late update and set the picture to match, so the popups need
 * not tell them of changes. RegisterRoundPopups must run before a scene asks for one of the
 * templates.
 */
#include "scenes/match/RoundPopups.h"

#include "engine/flow/Time.h"
#include "match/capture/WaveformRenderer.h"
#include "match/popups/PopupPlayerRecord.h"
#include "match/popups/PopupScore.h"
#include "match/popups/PopupSoundSample.h"
#include "scenes/match/Sfx.h"
#include "scenes/theme/Kit.h"
#include "scenes/theme/Motion.h"
#include "scenes/theme/Pop.h"

namespace gabblo {
namespace {

// Tells the player what the recorder is doing, so that nobody speaks too early or into a dead microphone.
class RecorderStatus : public Component {
public:
    Handle<PopupPlayerRecord> popup;
    Handle<Label> caption;
    Handle<Image> badge;
    Handle<Object> microphone;

protected:
    // The order of the tests decides: the count comes first, then the recording, then what has
    // been recorded. What is left is a count that ended with no recording seen since, and that is
    // reported as a dead microphone.
    void OnLateUpdate() override {
        const bool counting = popup->IsCountingDown();
        const bool recording = popup->IsRecording();
        // Cleared by each count, so that an earlier turn does not pass for this one, and kept once
        // a recording has been seen. A good turn runs: counting, false; recording, true; stopped,
        // still true, which gives "Got it!".
        hasRecorded = !counting && (hasRecorded || recording);

        caption->text = counting      ? "Get ready to copy it..."
                        : recording   ? "Go! Make the sound!"
                        : hasRecorded ? "Got it!"
                                      : "The microphone is not working";
        badge->sprite = counting ? waiting : recording ? live : hasRecorded ? done : dead;
        // The count is written on the same badge, so the microphone makes way for it.
        microphone->SetActive(!counting);
        // Swings between 0.91 and 1.09 about twice a second, as 14 / 2π is 2.2, and goes back to 1
        // when the recording stops.
        microphone->SetScale(recording ? 1 + 0.09f * std::sin(static_cast<float>(Time::Now()) * 14) : 1);
    }

private:
    // Made once with the component, so that a late update only picks one of them.
    Sprite waiting = Looks::Chunky(Palette::yellow, Looks::round);
    Sprite live = Looks::Chunky(Palette::red, Looks::round);
    Sprite done = Looks::Chunky(Palette::green, Looks::round);
    Sprite dead = Looks::Chunky(Palette::grey, Looks::round);
    bool hasRecorded = false;
};

// The face and the bar that follow the count.
class ScoreGauge : public Component {
public:
    Handle<PopupScore> popup;
    Handle<Image> face;
    Handle<Image> bar;

protected:
    void OnLateUpdate() override {
        const int score = popup->ShownScore();
        // The limits belong to the lower face: 29 is still 😖 and 30 is 🙂, 50 is 🙂 and 51 is 😄, 80
        // is 😄 and 81 is 🤩.
        face->sprite = Sprites::Emoji(score <= 29 ? "😖" : score <= 50 ? "🙂" : score <= 80 ? "😄" : "🤩");
        // The cast comes before the division, which in whole numbers would give 0 for every score
        // from 0 to 99; 45 fills 0.45 of the bar.
        bar->fillAmount = static_cast<float>(score) / 100;
    }
};

// The round goes on around these popups, so they cover only their own panel and cast no shadow.
Object& BuildPanel(Popup& popup, RectTransform place) {
    popup.ShowAnim = true;
    popup.wantsShadow = false;
    popup.SetActive(false);
    popup.Owner().rect = place;
    return Kit::Picture(popup.Owner(), "Panel", Place::Fill(), Looks::Panel()).Owner();
}

// Handles to the parts that the two sound popups use differently; the objects themselves belong to
// the panel.
struct SoundDeck {
    Handle<Image> badge;
    Handle<Label> caption;
    Handle<WaveformRenderer> waveform;
};

// Below the faces, in the wide shot and in the close-up alike.
SoundDeck BuildSoundDeck(Popup& popup, const std::string& title, Tone tone) {
    Object& panel = BuildPanel(popup, Place::Centre({0, -212}, {1500, 360}));
    Image& badge = Kit::Picture(panel, "Badge", Place::Left({44, -8}, {240, 246}), Looks::Chunky(tone, Looks::round));

    Object& tab = Kit::Picture(panel, "Title", Place::TopLeft({14, 38}, {300, 92}), Looks::Chunky(tone, 36)).Owner();
    tab.localRotation = Euler({0, 0, 3});
    Kit::Heading(tab, Place::Fill({.left = 18, .right = 18, .bottom = 10}), title, 46);
    Label& caption = Kit::Body(panel, Place::TopRight({-44, -16}, {1130, 78}), {}, 56);

    const Sprite glass = Looks::Flat({Color::Hex(0x1B0D3D), Palette::ink}, 34);
    // The badge ends at 44 + 240 = 284, so the screen starts 36 to the right of it and stops 36
    // before the panel's edge. Inside its margins the waveform is 1500 - 320 - 36 - 52 = 1092
    // wide.
    const RectTransform place = Place::Fill({.left = 320, .right = 36, .top = 100, .bottom = 42});
    Object& screen = Kit::Picture(panel, "Screen", place, glass).Owner();
    auto& waveform = Kit::Node(screen, "Waveform", Place::Fill({26, 26, 8, 8})).Add<WaveformRenderer>();
    waveform.sampleCount = 96;
    waveform.barWidthRatio = 0.74f;
    waveform.playheadWidth = 6;
    return {badge, caption, waveform};
}

Image& BadgeIcon(const SoundDeck& deck, const std::string& emoji) {
    return Kit::Icon(deck.badge->Owner(), Place::Centre({0, 8}, {156, 156}), emoji);
}

void BuildSoundSample(PopupSoundSample& popup) {
    popup.Owner().Add<AudioSource>();
    const SoundDeck deck = BuildSoundDeck(popup, "Listen!", Palette::purple);
    popup.waveform = deck.waveform;
    popup.nameText = deck.caption;
    popup.iconImage = BadgeIcon(deck, "🔊");
    popup.iconImage->Owner().Add<Motion>(Motion::Look{.bob = 5, .sway = 9, .period = 0.8f});
}

void BuildPlayerRecord(PopupPlayerRecord& popup) {
    const SoundDeck deck = BuildSoundDeck(popup, "Your turn!", Palette::pink);
    popup.waveform = deck.waveform;
    popup.countdownSfx = Sfx("countdown");
    popup.countdownText = Kit::Heading(deck.badge->Owner(), Place::Centre({0, 10}, {300, 300}), "3", 190);
    popup.countdownText->Owner().Add<Pop>(Pop::Look{.from = 2.2f}).watched = popup.countdownText;

    auto& status = popup.Owner().Add<RecorderStatus>();
    status.popup = popup;
    status.caption = deck.caption;
    status.badge = deck.badge;
    status.microphone = BadgeIcon(deck, "🎤").Owner();
    // Nearly where BuildSoundDeck put it, but placed from the top middle instead of the right
    // corner: the middle was at 1500 - 44 - 565 = 891 and is now at 750 + 142 = 892.
    deck.caption->Owner().rect = Place::Top({142, -16}, {1130, 78});
    deck.caption->Owner().Add<Pop>(Pop::Look{.from = 1.25f}).watched = deck.caption;
}

void BuildScore(PopupScore& popup) {
    Object& panel = BuildPanel(popup, Place::Centre({560, -240}, {560, 290}));
    popup.scoreText = Kit::Heading(panel, Place::Centre({0, 12}, {500, 150}), {}, 128);
    popup.scoreText->style.outline = 4;
    popup.scoreText->style.shadow = 5;

    auto& gauge = popup.Owner().Add<ScoreGauge>();
    gauge.popup = popup;
    gauge.bar = Kit::ProgressBar(panel, "Gauge", Place::Bottom({0, 42}, {460, 44}), Palette::yellow);
    // Only a first face; ScoreGauge replaces it at its first late update.
    gauge.face = Kit::Icon(panel, Place::Top({0, 84}, {140, 140}), "🙂");
    gauge.face->Owner().Add<Motion>(Motion::Look{.sway = 10, .period = 0.7f});
}

}  // namespace

// The builder is all that is passed, so its parameter type is what ties each template to its
// popup.
void RegisterRoundPopups() {
    Kit::RegisterPopup(BuildSoundSample);
    Kit::RegisterPopup(BuildPlayerRecord);
    Kit::RegisterPopup(BuildScore);
}

}  // namespace gabblo
