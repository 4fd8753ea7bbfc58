/*
 * Wires the modules together and hands the engine its start-up sequence. `StartGame` first sets
 * the static hooks and addresses through `Connect`, then registers the scenes, and last passes the
 * engine the functions to run in its phases. The boot scene is put together by a registered
 * callback: it adds the services as child objects, builds the screen, and gives `LoadingScene` its
 * widgets and the name of the scene to load.
 */
#include "app/Startup.h"

#include "ads/AdsManager.h"
#include "ads/AdsPolicy.h"
#include "ads/VoctoAdsConfig.h"
#include "ads/networks/AdmobAdsManager.h"
#include "ads/networks/MaxAdsManager.h"
#include "ads/networks/UMPManager.h"
#include "app/LoadingScene.h"
#include "core/GfxApiLogger.h"
#include "core/MainThreadQueue.h"
#include "core/analytics/Attribution.h"
#include "core/analytics/VoctoAnalytics.h"
#include "core/audio/Haptics.h"
#include "core/audio/VoctoAudio.h"
#include "core/config/FirebaseManager.h"
#include "core/config/GameConfiguration.h"
#include "core/save/DataManager.h"
#include "core/save/LogicAPI.h"
#include "engine/Engine.h"
#include "match/bots/BotVoiceMixerRuntime.h"
#include "net/ServerPaths.h"
#include "online/RoomClient.h"
#include "online/play/OnlineGameManager.h"
#include "scenes/Content.h"
#include "scenes/common/BootScreen.h"
#include "scenes/store/StoreScreens.h"
#include "store/IAPManager.h"
#include "ui/overlays/LoadingManager.h"
#include "ui/overlays/NetworkWatcher.h"
#include "ui/service/PopupService.h"

namespace gabblo {
namespace {

constexpr char bootScene[] = "Loading";

// What a lower module needs to know of a higher one, or of the command line.
void Connect(const Launch& launch) {
    // Both flags are written whatever the mode, so `Normal` clears the two of them and at most one
    // is ever set here.
    AdsPolicy::SetMarketingMode(launch.mode == AdMode::Marketing);
    AdsPolicy::SetGameplayTestMode(launch.mode == AdMode::GameplayTest);
    FirebaseManager::IsMarketingMode = [] { return AdsPolicy::IsMarketingMode.load(); };
    AdsManager::HasOnlineRoomSession = RoomClient::HasSession;
    // Asked anew at each call, so the answer follows matches that begin and end long after
    // start-up.
    AdsManager::HasOnlineMatch = [] { return OnlineGameManager::Instance() != nullptr; };

    VoctoAdsConfig::SetDefaultOnlineServerUrl(launch.serverUrl);
    // `StartGame` takes the network watcher's address from this struct, so it has to be filled
    // before the engine starts.
    AdsManager::ProbeEndpoints = {.InternetProbeUrl = ServerPaths::At(launch.serverUrl, ServerPaths::internetProbe),
                                  .AdsProbeUrl = ServerPaths::At(launch.serverUrl, ServerPaths::adsProbe),
                                  .AdsProbeHost = adHostName};
}

// Puts the listed components on one new child object, in the order written:
// `AddService<AdsManager, UMPManager>` adds `AdsManager` first, then `UMPManager`, to the same
// object.
template <class... Components>
void AddService(Object& root, std::string name) {
    Object& object = root.AddChild(std::move(name));
    (object.Add<Components>(), ...);
}

void AddServices(Object& root) {
    AddService<DataManager>(root, "DataManager");
    AddService<FirebaseManager>(root, "FirebaseManager");
    AddService<AdjustStarter, AdjustPlatformStore>(root, "Adjust");
    AddService<AppsFlyerStarter, AppsFlyerKeysApplier>(root, "AppsFlyer");
    // `AddService` returns nothing, and here a field of the new component has to be set.
    root.AddChild("AdmobAdsManager").Add<AdmobAdsManager>().ActiveForeground = true;
    AddService<MaxAdsManager>(root, "MaxAdsManager");
    AddService<AdsManager, UMPManager>(root, "AdsManager");

    // The notice outlives the scene with its manager, so every scene that opens the offer has it.
    BuildPurchaseNotice(root.AddChild("IAPManager").Add<IAPManager>().Owner());
}

void BuildBootScene(Object& root, const Launch& launch) {
    // The loading scene reaches `FirebaseManager`, `AdsManager` and `AdmobAdsManager` through
    // their instances without a null check, so the services are added before it.
    AddServices(root);

    const BootScreen screen = BuildBootScreen(root);
    auto& loading = root.Add<LoadingScene>();
    // `LoadingScene` uses its bar and label unchecked once its routines run, so they are assigned
    // as soon as the component exists.
    loading.redGround = screen.bar;
    loading.statusLabel = screen.status;
    loading.nameScene = launch.scene;
    loading.serverUrl = launch.serverUrl;
}

}  // namespace

void StartGame(Engine& engine, const Launch& launch) {
    Connect(launch);
    RegisterContent(launch.debug);
    // The builder holds its own copy of `launch`, so it does not depend on the caller's argument
    // staying alive.
    Scenes::Register(bootScene, [launch](Object& root) { BuildBootScene(root, launch); });

    const auto watchNetwork = [] { NetworkWatcher::Bootstrap(AdsManager::ProbeEndpoints.InternetProbeUrl); };
    // `GameConfiguration` and `MainThreadQueue` have their resets listed in an earlier phase than
    // their `Initialize`. Swapped, the reset would undo what had just been set up.
    engine.Start({
        .registration = {GameConfiguration::Reset, MainThreadQueue::ResetState, BotVoiceMixerRuntime::ResetStatics,
                         Haptics::ResetStatics},
        .afterCodeLoaded = {GameConfiguration::Initialize},
        .beforeFirstScene = {MainThreadQueue::Initialize, PopupService::Bootstrap, VoctoAdsConfig::ApplyDefaults,
                             VoctoAudio::Subscribe},
        .firstScene = bootScene,
        .afterFirstScene = {LoadingManager::Bootstrap, watchNetwork, VoctoAnalytics::Subscribe,
                            VoctoAdsConfig::SubscribeRemoteFetch, LogicAPI::CountSession, GfxApiLogger::LogGraphicsApi},
    });
}

}  // namespace gabblo
