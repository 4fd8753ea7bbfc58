/*
 * Plays the game at random and checks, after each burst of actions, that the home screen can be
 * reached again and that the log holds no errors but those the test provoked. `Play` boots the
 * game, then alternates a burst of `Act` with `ReturnHome`, which first mends the network and the
 * window and then taps its way back. The random choices come from one generator, whose seed is
 * read from the environment and also goes to the game. Ads and the store answer by scripts that
 * the bursts keep changing.
 */
#include <cstdlib>
#include <random>

#include <gmock/gmock.h>

#include "base/Files.h"
#include "desktop/standins/StandIns.h"
#include "engine/audio/AudioListener.h"
#include "engine/flow/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiInput.h"
#include "game/MatchDriver.h"

namespace gabblo {
namespace {

// A variable that is set but empty counts as unset.
double NumberFromEnvironment(const char* name, double fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::stod(text) : fallback;
}

// Errors that follow from the stand-ins' scripted failures. Any other points at the game.
bool IsScriptedFailure(const std::string& error) {
    // Compared with the start of each error. When a scripted failure leads to a new message in the
    // game, its opening words belong here, or the burst that logs it fails.
    static const std::string_view causes[] = {"[IAP] Purchase failed for ",
                                              "[IAP] Purchase confirmation failed for ",
                                              "Inter Video load fail: ",
                                              "app open ad failed to load an ad with error",
                                              "Cannot show interstitial ad because both SDKs are unavailable.",
                                              "Reward load fail: ",
                                              "****************Not Ads***************"};
    return std::ranges::any_of(causes, [&](std::string_view cause) { return error.starts_with(cause); });
}

/// A player who taps whatever answers, types nonsense, turns the window, pauses, loses the network and meets ads that
/// fail, in bursts. After each burst it makes its way back to the home screen.
class Monkey {
public:
    // Half the seeds get the developers' button that unlocks every mode.
    explicit Monkey(std::uint64_t seed)
        : game({.mode = AdMode::Normal, .debug = seed % 2 == 0, .host{.seed = seed}}), random(seed) {
        game.network.remoteConfig = *Files::Read(Files::AssetDirectory() / "config/remote-config.json");
        // Subscribed before `Start`, so the scenes of the boot are counted too.
        loads = Scenes::Loaded().Subscribe([this](const std::string& scene) { ++scenesLoaded[scene]; });
    }

    // The time is looked at between bursts only, so a run ends somewhat after `gameSeconds`. A
    // failed assertion leaves this method at once.
    void Play(double gameSeconds) {
        game.Start();
        MatchDriver::Speak(game, MatchDriver::Voice::Good);
        ASSERT_TRUE(ReturnHome()) << "Boot did not reach the home screen. " << OnScreen();
        while (game.clock.seconds < gameSeconds) {
            // This burst's length; the member of the same name counts actions over the whole run.
            const int actions = Between(20, 120);
            for (int i = 0; i < actions; ++i) Act();
            ++bursts;
            ASSERT_TRUE(ReturnHome()) << "No way home after burst " << bursts << ". " << OnScreen();
            // Comes before `Clear`, which would take the evidence along. It covers the way home as
            // well as the burst.
            ASSERT_THAT(game.log.Errors(), testing::Each(testing::Truly(IsScriptedFailure))) << "in burst " << bursts;
            game.log.Clear();  // a long run would hoard it
        }
    }

    GameHost game;
    int bursts = 0;
    int actions = 0;
    double longestWayHome = 0;
    std::map<std::string, int> scenesLoaded;

private:
    // Both ends are included here, while the overload for floats leaves out `max`. The arguments'
    // type picks the overload, so both must be of one type.
    int Between(int min, int max) { return std::uniform_int_distribution(min, max)(random); }
    float Between(float min, float max) { return std::uniform_real_distribution(min, max)(random); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random); }

    // The list must not be empty, as there is no number between 0 and -1 to draw. It returns a
    // reference to the element, not a copy.
    template <class List>
    auto& Pick(List& list) {
        return list[Between(0, static_cast<int>(std::size(list)) - 1)];
    }

    // In the order of the tree, so that a run repeats.
    std::vector<Object*> Tappables() const {
        std::vector<Object*> found;
        for (Object* root : {&World::SceneRoot(), &World::PersistentRoot(), &World::PlatformRoot()}) {
            for (PointerHandler* handler : root->GetAllInChildren<PointerHandler>()) {
                // A handler is only an interface, so the cast looks for the component behind it.
                // One that is disabled can't answer a tap and is skipped.
                auto* component = dynamic_cast<Component*>(handler);
                if (!component || !component->IsEnabled()) continue;
                Object& object = component->Owner();
                const Vec2 centre = object.WorldRect().Centre();
                const Object* target = UiInput::PressTarget(centre);
                // A press on the centre has to land on the object or something inside it. A button
                // under a popup drops out this way, since the press would hit the popup. Centres
                // outside the window are dropped too, and an object with several handlers is
                // listed once.
                if (target && object.Contains(*target) && Rect{{}, game.display.size}.Contains(centre) &&
                    std::ranges::find(found, &object) == found.end()) {
                    found.push_back(&object);
                }
            }
        }
        return found;
    }

    // The first match in tree order, or null when nothing of that name can be tapped right now,
    // even if such an object exists.
    Object* TappableNamed(std::string_view name) const {
        const std::vector<Object*> tappables = Tappables();
        const auto found = std::ranges::find(tappables, name, &Object::name);
        return found == tappables.end() ? nullptr : *found;
    }

    // Braces fix the order of the two draws, x before y, which a repeatable run needs.
    Vec2 AnyPixel() { return {Between(0.0f, game.display.size.x), Between(0.0f, game.display.size.y)}; }

    void Act() {
        ++actions;
        HandleServices(0.6);
        // Of 100 rolls, 55 tap something tappable, 8 any point, 4 drag, 5 enter text, 4 press a
        // key, 3 resize, 3 leave the window for a while, 4 change the network, 5 the ads, 2 the
        // store and 2 the voice. The last 5 just let time pass.
        const int roll = Between(0, 99);
        if (roll < 55) {
            const std::vector<Object*> tappables = Tappables();
            if (!tappables.empty()) {
                // Kept as a point because the first tap may destroy the object. The second tap
                // then hits whatever has taken its place.
                const Vec2 centre = Pick(tappables)->WorldRect().Centre();
                game.TapAt(centre);
                if (Chance(0.1)) game.TapAt(centre);  // twice in a row, as an impatient player does
            }
        } else if (roll < 63) {
            game.TapAt(AnyPixel());
        } else if (roll < 67) {
            game.Drag(AnyPixel(), AnyPixel());
        } else if (roll < 72) {
            // Accents and emoji, format placeholders, separators, markup, an overlong word, a
            // character that turns the writing direction, and blanks.
            static const std::string texts[] = {"Mia",
                                                "Ngọc Ánh🎤",
                                                "{}",
                                                "%s%n",
                                                "a,b,c",
                                                "<color=#ff0000>x</color>",
                                                std::string(300, 'W'),
                                                "\u202Eevil",
                                                "\t\n",
                                                "🙂🙂🙂",
                                                "ß"};
            // Text on the clipboard reaches the game only if a paste follows later.
            if (Chance(0.3)) {
                game.platform.clipboard = Pick(texts);
            } else {
                game.Type(Pick(texts));
            }
        } else if (roll < 76) {
            // Draws from the key values 0 up to `Key::Paste`; a key placed after it would never be
            // pressed.
            game.Press(static_cast<Key>(Between(0, static_cast<int>(Key::Paste))));
        } else if (roll < 79) {
            static const Vec2 sizes[] = {{1280, 720}, {1920, 1080}, {1024, 768},  {2560, 1080}, {800, 600},
                                         {1366, 768}, {3440, 1440}, {1600, 1200}, {640, 480},   {1080, 810}};
            game.Resize(Pick(sizes));
        } else if (roll < 82) {
            // Either pauses and resumes or loses and regains focus, with 0.1 to 20 in between. The
            // same flag picks both events, so each is undone by its counterpart.
            const bool minimise = Chance(0.5);
            game.Send(minimise ? InputEvent(input::PauseChanged{true}) : input::FocusChanged{false});
            game.RunFor(Between(0.1f, 20.0f));
            game.Send(minimise ? InputEvent(input::PauseChanged{false}) : input::FocusChanged{true});
        } else if (roll < 86) {
            // One time in five the latency changes, otherwise the server or the whole network is
            // switched with even odds. `ReturnHome` doesn't reset the latency, so the way home has
            // to work with slow answers too.
            if (Chance(0.2)) {
                game.network.latency = Between(0.005f, 1.5f);
            } else if (Chance(0.5)) {
                game.network.serverUp = !game.network.serverUp;
            } else {
                offline = !offline;
                game.network.SetOffline(offline);
            }
        } else if (roll < 91) {
            ScriptAds();
        } else if (roll < 93) {
            ScriptStore();
        } else if (roll < 95) {
            MatchDriver::Speak(game, Chance(0.7) ? MatchDriver::Voice::Good : MatchDriver::Voice::Silent);
        }
        // Often before the last action has settled, sometimes long after.
        game.RunFor(Chance(0.6) ? Between(0.0f, 0.2f) : Between(0.2f, 4.0f));
    }

    void ScriptAds() {
        using Outcome = AdScript::Outcome;
        // Success is listed twice, which makes it two outcomes in four.
        static const Outcome outcomes[] = {Outcome::Succeed, Outcome::Succeed, Outcome::Fail, Outcome::Silent};
        // Each script starts afresh and replaces the last one whole. It stays in force on the way
        // home, so ads may fail there as well.
        AdScript script{.load = Pick(outcomes), .loadSeconds = Between(0.0f, 5.0f), .show = Pick(outcomes)};
        if (Chance(0.3)) script.closeAfter = Between(0.0f, 6.0f);
        script.rewardsAfterClose = Chance(0.2);
        script.doublesCallbacks = Chance(0.2);
        script.offersHooks = Chance(0.8);
        script.dropsDisplayed = Chance(0.05);
        script.dropsClosed = Chance(0.05);
        game.Services().SetAdScript(script);
    }

    void ScriptStore() {
        using Purchase = StoreStandIn::Script::Purchase;
        static const Purchase purchases[] = {Purchase::Ask,     Purchase::Approve, Purchase::Cancel,
                                             Purchase::Decline, Purchase::Defer,   Purchase::Silent};
        // Changed in place, so fields not set here keep their values.
        StoreStandIn::Script& script = game.Services().store.script;
        script.purchase = Pick(purchases);
        script.answerSeconds = Between(0.0f, 3.0f);
        script.confirmError = Chance(0.2) ? std::optional<std::string>("confirmation refused") : std::nullopt;
    }

    // A player closes most ads and answers the store.
    void HandleServices(double patience) {
        AdScreen& screen = game.Services().screen;
        // `patience` is the chance that an ad or a prompt is dealt with in this call. At 0.6, as
        // in a burst, some stay up and the next action runs into them; at 1, as on the way home,
        // none is passed over.
        if (const std::optional<AdCard> ad = screen.Fullscreen(); ad && Chance(patience)) {
            if (Chance(0.1)) screen.Click(ad->id);
            screen.Close(ad->id);
        }
        StoreStandIn& store = game.Services().store;
        if (store.Prompt() && Chance(patience)) store.AnswerPrompt(Chance(0.3));
    }

    // Being in the menu scene is not enough: nothing may hold the game, time or sound, and a popup
    // that covers the settings button means not home yet.
    bool AtHome() const {
        return Scenes::ActiveName() == "Menu" && !Engine::IsSuspended() && Time::Scale() == 1 &&
               !AudioListener::IsPaused() && game.CanTap("Settings");
    }

    // Puts the world right, then goes back the way a player would.
    bool ReturnHome() {
        game.network.serverUp = true;
        // The flag has to follow the network, since `Act` switches by turning it over.
        if (offline) game.network.SetOffline(offline = false);
        // Both are sent whether or not the game was paused, so it has to take a resume without a
        // pause before it.
        game.Send(input::PauseChanged{false});
        game.Send(input::FocusChanged{true});

        // Tried in this order, one tap a round, so a dialog that offers both "Leave" and "Stay" is
        // left.
        static const char* const ways[] = {"Leave", "Close",   "Cancel", "Later",  "Home",  "Back",
                                           "OK",    "Outside", "Next",   "TryNow", "Retry", "Stay"};
        const double start = game.clock.seconds;
        // 600 rounds with a pause of 0.5 each give it some 300 seconds of game time before it
        // gives up.
        for (int step = 0; step < 600; ++step) {
            if (AtHome()) {
                longestWayHome = std::max(longestWayHome, game.clock.seconds - start);
                return true;
            }
            HandleServices(1);
            // This popup wants a name first. The cursor goes to the end, so the new text follows
            // what is already there, and "Confirm" is looked up only after typing.
            if (const Object* input = TappableNamed("NameInput"); input && game.Find("PopupPlayerName")) {
                game.Tap(*input);
                game.Press(Key::End);
                game.Type("Monkey");
                if (const Object* confirm = TappableNamed("Confirm")) game.Tap(*confirm);
            } else {
                for (const char* way : ways) {
                    if (const Object* button = TappableNamed(way)) {
                        game.Tap(*button);
                        break;
                    }
                }
            }
            game.RunFor(0.5f);
        }
        return false;
    }

    // Names the state that `AtHome` asks for, along with the texts and tappable objects, so a
    // failed run shows what blocked the way.
    std::string OnScreen() const {
        std::string shown =
            fmt::format("Scene \"{}\", suspended {}, time scale {}, sound paused {}, on screen:", Scenes::ActiveName(),
                        Engine::IsSuspended(), Time::Scale(), AudioListener::IsPaused());
        for (const std::string& text : game.VisibleTexts()) shown += " \"" + text + "\"";
        shown += "; tappable:";
        for (const Object* object : Tappables()) shown += " " + object->name;
        return shown;
    }

    std::mt19937_64 random;
    bool offline = false;
    // The last member is destroyed first, so the subscription goes before the map its callback
    // writes to and before the game.
    Subscription loads;
};

TEST(Monkey, NeverCrashesAndAlwaysFindsItsWayHome) {
    const auto seed = static_cast<std::uint64_t>(NumberFromEnvironment("GABBLO_MONKEY_SEED", 1));
    const double minutes = NumberFromEnvironment("GABBLO_MONKEY_MINUTES", 10);
    Monkey monkey(seed);
    // Game minutes, not real ones: the default of 10 plays 600 seconds on the game's clock.
    monkey.Play(minutes * 60);
    for (const auto& [scene, count] : monkey.scenesLoaded) std::printf("%s loaded %d times\n", scene.c_str(), count);
    // Printed even when `Play` failed, as its assertions end only `Play` itself. The seed is what
    // a repeat of the run needs.
    std::printf("Seed %llu: %.1f game minutes, %d bursts, %d actions, longest way home %.1f s\n",
                static_cast<unsigned long long>(seed), monkey.game.clock.seconds / 60, monkey.bursts, monkey.actions,
                monkey.longestWayHome);
}

}  // namespace
}  // namespace gabblo
