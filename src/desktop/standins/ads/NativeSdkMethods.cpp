/*
 * Turns a Java method name and its loose arguments into calls on `NativeAdStandIn`. `Call` answers
 * the two queries itself, then offers the method to one handler after another until one knows it.
 * They share one `Reader`, which hands out arguments by type and removes them as it goes. Reads of
 * the same type must therefore follow the order of the Java signature, while reads of different
 * types may be mixed freely. The show methods fill a `Request` step by step and pass it on at the
 * end.
 */
#include "desktop/standins/ads/NativeSdkMethods.h"

#include <fmt/core.h>

namespace gabblo {
namespace {

using Ids = std::vector<std::string>;
using Request = NativeAdStandIn::Request;

// Indexed by the look given to `configureNativeBanner`; entry 0 also serves placements that were
// never configured.
constexpr AdSize bannerSizesByLook[] = {{468, 70}, {468, 260}, {468, 200}, {320, 50}};
constexpr AdSize collapseSize{468, 220};

// Gives the anchor as fractions of the screen: 0 is left or top, 1 right or bottom, 0.5 the
// middle. "bottom_end" gives {1, 1}, "top" gives {0.5, 0}, and a text with no known word gives the
// centre. "custom" anchors at the top left, so its offsets count from there.
AdPoint AnchorOf(std::string_view position) {
    const auto has = [position](std::string_view word) { return position.find(word) != std::string_view::npos; };
    if (position == "custom") return {0, 0};
    return {has("start") || has("left")  ? 0
            : has("end") || has("right") ? 1
                                         : 0.5f,
            has("top")   ? 0
            : has("bot") ? 1
                         : 0.5f};
}

// The layout is a Java enum value, told apart by its name; an unknown name gets the largest size.
AdSize SizeOfLayout(const JavaRef& layout) {
    const auto name = std::get<std::string>(layout->Call("name", {}));
    if (name == "NATIVE_NO_MEDIA_VIEW") return {360, 70};
    if (name == "NATIVE_MEDIUM") return {360, 150};
    return name == "NATIVE_LARGE" ? MrecSize : AdSize{640, 400};
}

// Each side falls back by itself: 0x120 asked with a fallback of 468x70 gives 468x120.
AdSize OrDefault(AdSize asked, AdSize fallback) {
    return {asked.width > 0 ? asked.width : fallback.width, asked.height > 0 ? asked.height : fallback.height};
}

}  // namespace

/// Takes the arguments of each type in their order.
class NativeSdkMethods::Reader {
public:
    explicit Reader(JavaArguments arguments) : rest(std::move(arguments)) {}

    template <class T>
    bool Has() const {
        return std::ranges::any_of(rest, Holds<T>);
    }

    template <class T>
    T Next() {
        const auto found = std::ranges::find_if(rest, Holds<T>);
        // Too few arguments of a type end the call here; arguments left over at the end are not
        // checked.
        if (found == rest.end()) throw JavaError("The native-ad SDK has no such method with these arguments.");
        T value = std::get<T>(std::move(*found));
        // Removing the value makes the next read find the following one: from ("a", 5, "b"),
        // `Text` gives "a" and then "b", wherever the 5 stands.
        rest.erase(found);
        return value;
    }

    std::string Text() { return Next<std::string>(); }
    int Int() { return Next<std::int32_t>(); }
    JavaRef Object() { return Next<JavaRef>(); }
    // Braces evaluate from left to right, so the width is read before the height.
    AdSize Size() { return {Int(), Int()}; }

private:
    template <class T>
    static bool Holds(const JavaValue& value) {
        return std::holds_alternative<T>(value);
    }

    JavaArguments rest;
};

JavaValue NativeSdkMethods::Call(std::string_view method, const JavaArguments& arguments) {
    if (method == "isPurchased") return ads.purchased.load();
    if (method == "isAppOpenAdShowing") return ads.IsShowing(AdKind::AppOpen);
    Reader in(arguments);
    // Must go first, or the next `Object` would take the activity for a listener or a layout.
    if (method.starts_with("show") || method.starts_with("loadAndShow")) in.Object();  // the activity
    if (SetUp(method, in) || Load(method, in) || ShowNetworkAd(method, in) || ShowNative(method, in) ||
        Hide(method, in))
        return {};
    throw JavaError(fmt::format("The native-ad SDK has no method {}.", method));
}

bool NativeSdkMethods::SetUp(std::string_view method, Reader& in) {
    if (method == "init") {
        ads.countdownSeconds = in.Int();
    } else if (method == "setPurchased") {
        ads.purchased = in.Next<bool>();
    } else if (method == "initAppOpen") {
        // An empty id leaves app-open ads off, and `onAppForeground` then does nothing.
        hasAppOpen = !in.Text().empty();
    } else if (method == "configureNativeBanner") {
        // Looks outside the table are pulled to its ends: 7 gives 320x50 and -1 gives 468x70.
        bannerSizes[in.Text()] = bannerSizesByLook[std::clamp(in.Int(), 0, 3)];
    } else if (method == "startCountClose") {
        ads.StartCountClose();
    } else {
        return false;
    }
    return true;
}

bool NativeSdkMethods::Load(std::string_view method, Reader& in) {
    // These formats load when they are shown.
    constexpr std::string_view needless[] = {"loadAppOpenAd", "loadInterstitialAd", "loadRewardAd",
                                             "loadRewardInterstitialAd"};
    // Known but without effect, so the arguments are left unread.
    if (std::ranges::count(needless, method) > 0) return true;

    static const std::map<std::string_view, AdKind> kinds{{"loadNative", AdKind::Native},
                                                          {"loadNativeBanner", AdKind::NativeBanner},
                                                          {"loadNativeCollapseStyle1", AdKind::NativeCollapse},
                                                          {"loadNativeCollapseStyle2", AdKind::NativeCollapse},
                                                          {"loadNativeIcon", AdKind::NativeIcon},
                                                          {"preloadNativeFull", AdKind::NativeFull}};
    const auto found = kinds.find(method);
    if (found == kinds.end()) return false;
    const AdKind kind = found->second;
    const std::string text = in.Text();  // the placement beside a list of ids, else the one id
    const JavaRef listener = in.Object();
    // A single full-screen ad is filed under its own id, where `Show` looks when asked for that
    // id; other kinds share the placement "default". With lists, each pass removes one, which ends
    // the loop, and positions start at 0 again in each list.
    if (!in.Has<Ids>()) ads.Load(kind, {text}, kind == AdKind::NativeFull ? text : "default", listener);
    while (in.Has<Ids>()) ads.Load(kind, in.Next<Ids>(), text, listener);
    return true;
}

bool NativeSdkMethods::ShowNetworkAd(std::string_view method, Reader& in) {
    if (method == "onAppForeground") {
        if (hasAppOpen) ads.ShowAppOpen();
    } else if (method == "loadAndShowInterstitial") {
        const JavaRef done = in.Object();
        // One callback serves both ends, so the game goes on whether the ad was closed or never
        // came.
        ads.LoadAndShow({.kind = AdKind::Interstitial, .onClosed = done, .onFailed = done});
    } else if (method == "loadAndShowRewardAd") {
        // Designated initializers run in order, so the three objects are read as rewarded, closed
        // early and failed.
        ads.LoadAndShow({.kind = AdKind::Rewarded,
                         .onRewarded = in.Object(),
                         .onClosedEarly = in.Object(),
                         .onFailed = in.Object()});
    } else if (method == "loadAndShowRewardInterstitialAd") {
        const JavaRef rewarded = in.Object();
        const JavaRef done = in.Object();
        ads.LoadAndShow({.kind = AdKind::Rewarded, .onRewarded = rewarded, .onClosed = done, .onFailed = done});
    } else if (method == "showBanner") {
        // Read and dropped, so that the next flag is the one for the position.
        in.Next<bool>();  // collapsible
        const AdFrame frame{.anchor = AnchorOf(in.Next<bool>() ? "top" : "bottom"), .size = {320, 50}};
        // The fixed placement lets a new banner replace the old one. There is no listener to tell.
        ads.Show({.kind = AdKind::Banner, .adUnitId = "native-sdk", .placementId = "banner", .frame = frame});
    } else {
        return false;
    }
    return true;
}

bool NativeSdkMethods::ShowNative(std::string_view method, Reader& in) {
    const bool isLoaded = method.starts_with("showLoadedNative");
    if (!isLoaded && !method.starts_with("showNative")) return false;
    // Cuts both families down to one name: "showLoadedNativeBanner" and "showNativeBanner" both
    // give "NativeBanner".
    const std::string_view format = method.substr(method.find("Native"));

    Request request;
    // Left unset for the loaded family, which is what makes `NativeAdStandIn::Show` take the
    // preloaded ad.
    if (!isLoaded) request.adUnitId = in.Text();
    // Still has to be read, or `ReadPosition` would take the second id for the position.
    if (!isLoaded && format == "NativeCollapseStyle2") in.Text();  // the second ad shares the one card

    if (format == "NativeAd") {
        ReadInScene(in, request);
    } else if (format == "NativeBanner") {
        ReadBanner(in, request);
    } else if (format == "NativeCollapseStyle1" || format == "NativeCollapseStyle2") {
        ReadCollapse(in, request);
    } else if (format == "NativeIcon") {
        ReadIcon(in, request);
    } else if (format == "NativeFull" || format == "NativeFullWidthStyle") {
        request.kind = AdKind::NativeFull;
        if (isLoaded) request.placementId = in.Text();
    } else {
        return false;
    }
    // Read after the format's own arguments, because an in-scene ad has its layout object before
    // the listener.
    request.listener = in.Object();
    ads.Show(request);
    return true;
}

AdFrame NativeSdkMethods::ReadPosition(Reader& in) const {
    const AdPoint anchor = AnchorOf(in.Text());
    // Offsets are pixels away from the edge that the view clings to.
    const auto inwards = [&](float edge) {
        // Turns pixels into screen units, and turns them round at the right and bottom edges. At
        // density 3, 30 pixels become 10 from the left edge and -10 from the right; a centred
        // anchor counts as the left does.
        return static_cast<float>(in.Int()) / ads.Density() * (edge == 1 ? -1.0f : 1.0f);
    };
    return {.anchor = anchor, .offset = {inwards(anchor.x), inwards(anchor.y)}};
}

void NativeSdkMethods::ReadInScene(Reader& in, Request& request) const {
    request.frame = ReadPosition(in);
    // The order in which these two arguments are evaluated is open, which does no harm as one
    // reads integers and the other an object.
    request.frame.size = OrDefault(in.Size(), SizeOfLayout(in.Object()));
    request.placementId = in.Text();
}

void NativeSdkMethods::ReadBanner(Reader& in, Request& request) const {
    request.kind = AdKind::NativeBanner;
    request.frame = ReadPosition(in);
    request.placementId = in.Text();
    // A positive size in the call wins over the configured one, side by side.
    const auto configured = bannerSizes.find(request.placementId);
    request.frame.size =
        OrDefault(in.Size(), configured == bannerSizes.end() ? bannerSizesByLook[0] : configured->second);
}

void NativeSdkMethods::ReadCollapse(Reader& in, Request& request) const {
    request.kind = AdKind::NativeCollapse;
    request.frame = ReadPosition(in);
    request.frame.size = OrDefault(in.Size(), collapseSize);
    request.placementId = in.Text();
    // Milliseconds become seconds: 2500 gives 2.5, a negative delay gives 0, and long ones stop at
    // `longestAdSeconds`.
    request.closableAfter = std::clamp(static_cast<double>(in.Next<std::int64_t>()) / 1000, 0.0, longestAdSeconds);
}

void NativeSdkMethods::ReadIcon(Reader& in, Request& request) const {
    // The side comes before the two offsets among the integers, so it must be read before
    // `ReadPosition`.
    const int side = in.Int();
    request.kind = AdKind::NativeIcon;
    request.frame = ReadPosition(in);
    request.frame.size = {side, side};
    request.placementId = in.Text();
}

bool NativeSdkMethods::Hide(std::string_view method, Reader& in) {
    if (method == "hideNativeAd") {
        ads.HideKind(AdKind::Native);
    } else if (method == "hideNativeWithPlacementId" || method == "hideNativeIcon") {
        ads.Hide(in.Text());
    } else if (method == "hideAllAds") {
        ads.HideAll();
    } else {
        return false;
    }
    return true;
}

}  // namespace gabblo
