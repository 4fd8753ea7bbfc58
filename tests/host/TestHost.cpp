#include "host/TestHost.h"

#include <algorithm>
#include <cstdlib>

#include "base/Random.h"
#include "base/Text.h"
#include "desktop/standins/StandIns.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiInput.h"

namespace gabblo {
namespace {

// Goes depth first and keeps searching below a match, so nested objects of one name are all found,
// the outer one first. An inactive child hides everything under it.
void CollectNamed(const Object& root, const std::string& name, std::vector<Object*>& found) {
    root.ForEachChild([&](Object& child) {
        if (!child.IsActiveInHierarchy()) return;
        if (child.name == name) found.push_back(&child);
        CollectNamed(child, name, found);
    });
}

// The order counts for Find, which returns the first match: the scene's objects come before
// persistent ones, and those before the platform's.
std::vector<Object*> Roots() {
    return {&World::SceneRoot(), &World::PersistentRoot(), &World::PlatformRoot()};
}

// One ancestor at zero alpha, or one disabled canvas at any height, hides the label. Lying off
// screen or behind something else does not.
bool IsVisible(const Label& label) {
    for (const Object* object = &label.Owner(); object; object = object->Parent()) {
        const auto* group = object->Get<CanvasGroup>();
        const auto* canvas = object->Get<Canvas>();
        if ((group && group->alpha <= 0) || (canvas && !canvas->IsEnabled())) return false;
    }
    return label.IsEnabled();
}

}  // namespace

// `temporary` is declared before dataDirectory, so its path can be read here.
TestHost::TestHost(const Options& options) : dataDirectory(options.dataDirectory.value_or(temporary.Path())) {
    // Seeded before the services and the engine are built, so that whatever is drawn from Random
    // during their construction repeats too.
    Random::Seed(options.seed);
    display.size = options.screenSize;
    const Pace pace = options.servicesRunFree ? Pace::FreeRunning : Pace::LockStep;
    standIns = std::make_unique<StandIns>(clock, StandIns::Options{dataDirectory, options.serverUrl, pace});
    engine.emplace(Devices{clock, input, display, platform, speaker, microphone}, dataDirectory);
    standIns->AttachToEngine();
}

// Defined here because the header only declares StandIns, and the unique_ptr needs the complete
// type to delete it.
TestHost::~TestHost() = default;

Object& TestHost::Spawn(const Template& build) {
    return World::SceneRoot().Instantiate(build, "Test");
}

Object& TestHost::SpawnUi(const Template& build) {
    return Spawn([&](Object& root) {
        root.Add<Canvas>();
        root.Add<CanvasScaler>();
        build(root);
    });
}

void TestHost::Step(int frames) {
    for (; frames > 0; --frames) {
        // The order matters: the clock, the outside listeners and the microphone move first, so
        // the engine's frame sees the new time and samples. The speaker comes last and mixes what
        // that frame set playing.
        clock.seconds = clock.seconds + frameSeconds;
        Advancing.Raise(frameSeconds);
        microphone.Advance(frameSeconds);
        engine->Step();
        speaker.Advance(frameSeconds);
    }
}

void TestHost::RunFor(float seconds) {
    // Rounds to whole frames: 0.5 seconds is 30 frames, and less than half a frame runs none.
    Step(RoundToInt(seconds / frameSeconds));
}

bool TestHost::RunUntil(const std::function<bool()>& condition, float seconds) {
    // Tests before the first step and once more after the last. A condition that already holds
    // costs no frame, and 60 seconds allow 3600 steps with 3601 tests.
    for (int left = RoundToInt(seconds / frameSeconds); !condition(); --left) {
        if (left == 0) return false;
        Step();
    }
    return true;
}

std::vector<Object*> TestHost::FindAll(std::string_view path) const {
    std::vector<Object*> found = Roots();
    for (const std::string& name : Text::Split(path, '/')) {
        // Each name searches everything below the previous matches, which is what allows gaps in a
        // path. The exchange empties `found` for the new matches while the old ones are walked.
        // With one A inside another, "A/B" can list the same B twice.
        for (const Object* parent : std::exchange(found, {})) CollectNamed(*parent, name, found);
    }
    return found;
}

Object* TestHost::Find(std::string_view path) const {
    const std::vector<Object*> found = FindAll(path);
    return found.empty() ? nullptr : found.front();
}

Object* TestHost::FindTappable(std::string_view path) const {
    for (Object* object : FindAll(path)) {
        const Vec2 centre = object->WorldRect().Centre();
        const Object* target = UiInput::PressTarget(centre);
        // The press has to land on the object or on something it contains; any other target means
        // that it is covered. A centre outside the display does not count. The loop goes on to the
        // next match, so a covered object does not hide a reachable one of the same name.
        if (target && object->Contains(*target) && Rect{{}, display.size}.Contains(centre)) return object;
    }
    return nullptr;
}

std::vector<std::string> TestHost::VisibleTexts() const {
    std::vector<std::string> texts;
    for (const Object* root : Roots()) {
        for (const Label* label : root->GetAllInChildren<Label>()) {
            if (!label->text.empty() && IsVisible(*label)) texts.push_back(label->text);
        }
    }
    return texts;
}

bool TestHost::Shows(std::string_view text) const {
    return std::ranges::any_of(VisibleTexts(),
                               [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

AudioClipPtr TestHost::Playing(std::string_view namePart) const {
    for (const AudioSource* source : AudioSource::All()) {
        for (const AudioClipPtr& clip : source->PlayingClips()) {
            if (clip->name.find(namePart) != std::string::npos) return clip;
        }
    }
    return nullptr;
}

std::vector<float> TestHost::Listen(float seconds) {
    const bool wasListening = std::exchange(speaker.listening, true);
    // The speaker keeps what it heard in earlier calls, so the result is cut from this point. It
    // is a count rather than an iterator because the buffer may move as it grows.
    const auto before = std::ssize(speaker.heard);
    RunFor(seconds);
    // Put back rather than cleared, so a test that was already listening goes on doing so.
    speaker.listening = wasListening;
    return {speaker.heard.begin() + before, speaker.heard.end()};
}

bool TestHost::CanTap(std::string_view path) const {
    return FindTappable(path) != nullptr;
}

void TestHost::Tap(const Object& object) {
    TapAt(object.WorldRect().Centre());
}

void TestHost::TapAt(Vec2 pixel) {
    // Send runs a frame after each event, so the press and the release are seen in two separate
    // frames.
    Send(input::PointerChanged{.position = pixel, .down = true});
    Send(input::PointerChanged{.position = pixel, .down = false});
}

void TestHost::Tap(std::string_view path, float patienceSeconds) {
    constexpr float stillPixels = 1.5f;
    std::optional<Vec2> centre;
    // Called once per frame, it swaps in the new centre and compares it with the previous one. The
    // object must be reachable in two tests running, less than 1.5 pixels apart; losing it once
    // starts the wait again. With centres at x 100, 140 and 141, the first move is too long, the
    // second passes, and the tap goes to 141.
    const auto isReady = [&] {
        const Object* object = FindTappable(path);
        const std::optional<Vec2> before =
            std::exchange(centre, object ? std::optional(object->WorldRect().Centre()) : std::nullopt);
        return before && centre && glm::distance(*before, *centre) < stillPixels;
    };
    if (!RunUntil(isReady, patienceSeconds)) {
        std::string shown;
        for (const std::string& text : VisibleTexts()) shown += " \"" + text + "\"";
        throw std::runtime_error(fmt::format("\"{}\" cannot be tapped. On screen:{}", path, shown));
    }
    TapAt(*centre);
}

void TestHost::Drag(Vec2 fromPixel, Vec2 toPixel) {
    constexpr int steps = 10;
    Send(input::PointerChanged{.position = fromPixel, .down = true});
    // Ten moves of a tenth each, one per frame, the last of them at the end point, so the release
    // adds no jump. With press and release a drag takes 12 frames.
    for (int i = 1; i <= steps; ++i) Send(input::PointerMoved{Mix(fromPixel, toPixel, static_cast<float>(i) / steps)});
    Send(input::PointerChanged{.position = toPixel, .down = false});
}

void TestHost::Type(std::string text) {
    Send(input::TextTyped{std::move(text)});
}

void TestHost::Press(Key key) {
    Send(input::KeyPressed{key});
}

void TestHost::Send(InputEvent event) {
    input.queued.push_back(std::move(event));
    Step();
}

void TestHost::AlterTemplate(const std::string& key, std::function<void(Object&)> change) {
    const std::shared_ptr<Template> found = Assets::Resource<Template>(key);
    if (!found) throw std::invalid_argument("There is no template " + key + " to alter yet.");
    // The copy is what the new template builds on, since the key is about to lead to the new one.
    // Altering a key twice therefore applies both changes, the earlier one first.
    const Template original = *found;
    Assets::RegisterTemplate(key, [original, change](Object& root) {
        original(root);
        change(root);
    });
}

void TestHost::Resize(Vec2 size) {
    display.size = size;

    // Canvases follow at the end of the first frame, and what measures them in the second.
    Step(2);
}

void TestHost::Snapshot(const std::string& name) {
    const char* folder = std::getenv("GABBLO_SHOTS");
    if (!folder) return;

    const std::filesystem::path base = std::filesystem::path(folder) / name;
    // The name may contain folders of its own, which are made here.
    std::filesystem::create_directories(base.parent_path());
    SavePng(base.string() + ".png");

    const char* sizes = std::getenv("GABBLO_SHOT_SIZES");
    if (!sizes) return;
    const Vec2 original = display.size;
    for (const std::string& size : Text::Split(sizes, ',')) {
        // For "1024x768" the first number ends at the x and the second starts after it. Resizing
        // runs two frames each time, so a snapshot with extra sizes also moves the test's time on.
        Resize({std::stof(size), std::stof(size.substr(size.find('x') + 1))});
        SavePng(fmt::format("{}-{}.png", base.string(), size));
    }
    Resize(original);
}

}  // namespace gabblo
