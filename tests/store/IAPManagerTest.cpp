#include <fstream>

#include "store/StoreTest.h"

namespace gabblo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Script = StoreStandIn::Script;

TEST_F(StoreTest, APurchaseIsOnDiskBeforeItIsConfirmedAndGrantedOnce) {
    Start();
    // The whole start-up in order: products are fetched once connected, then purchases, and last
    // the entitlement is checked.
    EXPECT_THAT(Store().calls.Take(), ElementsAre("core production", "controller GooglePlay", "connect", "products",
                                                  "purchases", "entitlement remove_ads"));
    EXPECT_FALSE(Manager().HasEntitlement(removeAds));

    std::string saved;
    // Looks at the save file from inside the grant, when the flag must already be on disk and no
    // confirmation sent. Reading up to a null character takes in the whole file.
    const Subscription listening = IAPManager::OnProductGranted.Subscribe([&](const IAPGrantContext& grant) {
        std::getline(std::ifstream(SaveFile()), saved, '\0');
        EXPECT_EQ(Store().calls.Count("confirm"), 0);
        EXPECT_EQ(grant.Source, IAPGrantSource::Purchase);
        EXPECT_EQ(grant.TransactionId(), Store().ledger.Find("remove_ads")->transactionId);
    });
    EXPECT_EQ(Buy(), "success");
    // The backslash belongs to the text: the flag sits in JSON that is itself stored as a string
    // inside JSON.
    EXPECT_THAT(saved, HasSubstr(R"(isRemoveAds\":true)"));
    EXPECT_TRUE(IsConfirmed());
    EXPECT_EQ(Manager().GetEntitlementStatus(removeAds), EntitlementStatus::FullyEntitled);
    EXPECT_EQ(removals, 1);
    EXPECT_EQ(host->log.Count("[IAP] Purchase paid"), 1);
    EXPECT_THAT(host->log.Errors(), IsEmpty());
}

TEST_F(StoreTest, APurchaseThatCannotGoThroughFailsOnceAndGrantsNothing) {
    const std::pair<Script, std::string> cases[] = {
        {{.purchase = Outcome::Cancel}, "[IAP] Purchase failed for remove_ads: UserCancelled - The player cancelled."},
        {{.purchase = Outcome::Decline}, "PaymentDeclined"},
        {{.purchase = Outcome::Defer}, "[IAP] Purchase deferred for remove_ads."},
        {{.available = false},
         "[IAP] Purchase skipped. Role=RemoveAds, ProductId=remove_ads, Connected=True, ProductsFetched=True, "
         "ProductFound=True, Available=False, CanMakePayments=True, PaymentError=None."},
        {{.knowsProducts = false}, "[IAP] The store returned no configured products."},
        {{.controllerError = "none"}, "[IAP] Store initialization failed on Google Play: none"},
        {{.connectError = "down"}, "Connected=False, ProductsFetched=False"},
        {{.fetchProductsError = "busy"},
         "failed for 1 product(s): busy. Products=[remove_ads (store: remove_ads)]. AvailableProducts=0"},
    };
    // Every case must end the purchase as well as report it, or the next attempt would be refused
    // as one still in progress. A deferred order also counts as a failure for the caller.
    for (const auto& [script, line] : cases) {
        SCOPED_TRACE(line);
        Start(script);
        EXPECT_EQ(Buy(), "failure");
        EXPECT_TRUE(host->log.Has(line));
        EXPECT_FALSE(Manager().IsPurchaseInProgress());
        EXPECT_FALSE(AdsRemoved());
    }
}

TEST_F(StoreTest, NeitherTheServicesCoreNorTheConnectedEventIsNeeded) {
    // The core's error is logged, yet the purchase goes through, as it does without an event
    // announcing the connection.
    Start({.purchase = Outcome::Approve, .announcesConnection = false, .coreError = "no core"});
    EXPECT_EQ(Buy(), "success");
    EXPECT_THAT(host->log.Errors(), ElementsAre(HasSubstr("no core")));
}

TEST_F(StoreTest, ADeferredOrderIsGrantedWhenItGoesThrough) {
    Start({.purchase = Outcome::Defer});
    Buy();
    // The caller was told of a failure long ago and hears nothing more, but the late delivery is
    // still granted and confirmed.
    Store().Deliver(*Manager().GetProduct(removeAds));
    host->RunFor(1);
    EXPECT_EQ(answers, "failure");
    EXPECT_TRUE(AdsRemoved());
    EXPECT_TRUE(IsConfirmed());
}

TEST_F(StoreTest, ARefusedSecondPurchaseLeavesTheFirstInFlight) {
    Start({.purchase = Outcome::Ask});
    int bought = 0;
    // This purchase stays open until the store's own button is tapped below, so the next two
    // attempts run into it.
    Manager().BuyProduct(removeAds, [&] { ++bought; }, {});
    EXPECT_EQ(Buy(), "failure");
    EXPECT_EQ(Buy(IAPProductRole::None), "failure");
    EXPECT_TRUE(Manager().IsProductPurchaseInProgress(removeAds));

    host->Tap("TestStore/Buy");
    host->RunFor(1);
    EXPECT_EQ(bought, 1);
    // The trailing space sets this call apart from "purchases", which the start-up logs as well.
    EXPECT_EQ(Store().calls.Count("purchase "), 1);
}

TEST_F(StoreTest, ADisconnectFailsThePurchaseAndAReconnectFetchesAgain) {
    Start({.purchase = Outcome::Silent});
    // The store never answers, so the caller would wait for ever if the disconnect did not settle
    // the purchase.
    EXPECT_EQ(Buy(), "");
    Store().storeDisconnected.Raise("gone");
    EXPECT_EQ(answers, "failure");
    EXPECT_FALSE(Manager().IsInitialized());
    Manager().RestorePurchases();
    EXPECT_THAT(host->log.Warnings(), Contains("[IAP] Restore skipped because the store is not initialized."));

    Store().storeConnected.Raise();
    host->RunFor(1);
    EXPECT_TRUE(Manager().IsInitialized());
}

TEST_F(StoreTest, ALostSaveIsRestoredAtStartOrOnRequestWithoutANewOrder) {
    Start();
    Buy();
    for (const bool startUpCheckFails : {false, true}) {
        // The old run ends before its save is deleted, so the new one starts without the flag and
        // has only the store to learn from.
        host.reset();
        std::filesystem::remove(SaveFile());
        Start({.fetchPurchasesError = startUpCheckFails ? std::optional<std::string>("busy") : std::nullopt});
        EXPECT_EQ(AdsRemoved(), !startUpCheckFails);

        removals = 0;
        // Clears the scripted fetch error, so that the restore on request can succeed where the
        // start-up check failed.
        Store().script = {};
        IAPManager::OnRestore.Raise();
        host->RunFor(1);
        EXPECT_TRUE(AdsRemoved());
        // If the start-up check already restored the ads, the request grants nothing again;
        // otherwise it grants once. Neither way confirms anything, since the order was confirmed
        // when it was bought.
        EXPECT_EQ(removals, startUpCheckFails ? 1 : 0);
        EXPECT_EQ(Store().calls.Count("confirm"), 0);
    }
}

TEST_F(StoreTest, AnOrderThatCouldNotBeSavedStaysWithTheStoreUntilItIs) {
    Start();
    std::filesystem::remove(SaveFile());
    // A directory with something in it now stands at the save's path, so the file cannot be
    // written there.
    std::filesystem::create_directories(SaveFile() / "in the way");
    // The ads are gone for this run, so the player is told it worked; the store keeps the order, which is paid once.
    EXPECT_EQ(Buy(), "success");
    EXPECT_TRUE(AdsRemoved());
    EXPECT_EQ(removals, 1);
    EXPECT_EQ(Store().calls.Count("confirm"), 0);
    EXPECT_EQ(host->log.Count("[IAP] Purchase paid"), 0);
    EXPECT_THAT(host->log.Errors(),
                Contains("[IAP] Granted remove_ads for this run only; not confirmed until it is kept."));

    // Once the path is clear, the next run is given the unconfirmed order again, saves it this
    // time and confirms it.
    host.reset();
    std::filesystem::remove_all(SaveFile());
    Start();
    EXPECT_TRUE(AdsRemoved());
    EXPECT_TRUE(IsConfirmed());
}

TEST_F(StoreTest, AFailedConfirmationIsMadeAgainInTheNextRun) {
    // The grant was saved, so the player is told of success; only the confirmation is still owed,
    // and the next run makes it.
    Start({.purchase = Outcome::Approve, .confirmError = "timeout"});
    EXPECT_EQ(Buy(), "success");
    EXPECT_THAT(host->log.Errors(),
                ElementsAre("[IAP] Purchase confirmation failed for remove_ads: Unknown - timeout"));
    Start();
    EXPECT_TRUE(IsConfirmed());
}

TEST_F(StoreTest, AFailedGrantRunsEveryHandlerAndIsTriedAgainWithTheNextDelivery) {
    // Static, so that the handlers below can use it without capturing anything.
    static std::string ran;
    const IAPGrantHandler failing = [](const IAPGrantContext&) {
        ran += "failing ";
        throw std::runtime_error("full");
    };
    Start();
    IAPManager::RegisterProductGrantHandler(removeAds, failing);
    // Registering the same handler twice has no effect: "failing" appears only once in what ran.
    IAPManager::RegisterProductGrantHandler(removeAds, failing);
    IAPManager::RegisterProductGrantHandler(removeAds, [](const IAPGrantContext&) { ran += "handler "; });
    Subscription raising = IAPManager::OnProductGranted.Subscribe([](auto&) { throw std::runtime_error("deaf"); });
    const Subscription later = IAPManager::OnProductGranted.Subscribe([](auto&) { ran += "listener"; });

    EXPECT_EQ(Buy(), "failure");
    EXPECT_EQ(ran, "failing handler listener");
    // In order: the handler's error, the listener's error, and the outcome, which says the order
    // is not confirmed and waits for the store to deliver it again.
    EXPECT_THAT(host->log.Errors(),
                ElementsAre("[IAP] Handler cấp hàng lỗi cho role 'RemoveAds': full",
                            "[IAP] Listener cấp hàng lỗi cho remove_ads: deaf",
                            "[IAP] Cấp hàng thất bại cho remove_ads; không confirm, chờ store giao lại."));

    IAPManager::UnregisterProductGrantHandler(removeAds, failing);
    // With the failing handler gone, the throwing listener alone is enough to fail the grant. Only
    // after its Reset does a delivery succeed and get confirmed.
    EXPECT_EQ(Buy(), "failure");
    EXPECT_FALSE(IsConfirmed());
    raising.Reset();
    EXPECT_EQ(Buy(), "success");
    EXPECT_TRUE(IsConfirmed());
}

TEST_F(StoreTest, ACallersErrorDoesNotKeepAGrantedOrderFromBeingConfirmed) {
    Start();
    // The success callback throws, which must not stop the confirmation: the product is already
    // granted.
    Manager().BuyProduct(removeAds, [] { throw std::runtime_error("broken popup"); }, {});
    host->RunFor(1);
    EXPECT_TRUE(IsConfirmed());
}

TEST_F(StoreTest, AnOrderForAnUnknownProductIsLeftWithTheStore) {
    Start({.purchase = Outcome::Silent});
    Buy();
    // Neither an order for an unknown product nor an empty one is confirmed, and neither settles
    // the purchase that is still waiting for its answer.
    Store().Deliver({.definition = {.id = "gems"}});
    Store().purchasePending.Raise({});
    EXPECT_EQ(Store().calls.Count("confirm"), 0);
    EXPECT_EQ(answers, "");

    // A failure that names no product does settle the running purchase.
    Store().purchaseFailed.Raise({.state = StoreOrder::State::Failed});
    EXPECT_EQ(answers, "failure");
}

TEST_F(StoreTest, ARevokedProductKeepsItsFlagAndCanBeGrantedAgain) {
    Start();
    Buy();
    const Subscription raising =
        IAPManager::OnEntitlementChanged.Subscribe([](auto&) { throw std::runtime_error("x"); });
    const StoreProduct product = *Manager().GetProduct(removeAds);
    // Revoking takes back the entitlement but not the saved flag, so the ads stay away.
    Store().entitlementChecked.Raise({product, EntitlementStatus::NotEntitled});
    EXPECT_TRUE(AdsRemoved());
    EXPECT_FALSE(Manager().HasEntitlement(removeAds));

    // The grant runs a second time, while the only confirmation remains the one from the purchase.
    Store().entitlementChecked.Raise({product, EntitlementStatus::EntitledButNotFinished});
    EXPECT_EQ(removals, 2);
    EXPECT_EQ(Store().calls.Count("confirm"), 1);
}

TEST_F(StoreTest, ThePriceTextFallsBackWhileOffline) {
    Start();
    EXPECT_EQ(Manager().GetPriceCountry(removeAds, "?"), "$1.99");
    network.reachability = Reachability::NotReachable;
    EXPECT_EQ(Manager().GetPriceCountry(removeAds, "?"), "?");
}

TEST_F(StoreTest, TheFakeStoreRestoresTransactionsFirst) {
    Start();
    const IAPEditorPlatform platform;
    std::string failure;
    // Take empties the call list, so the count returned covers this restore alone. The purchases
    // are fetched only after the transactions were restored without an error.
    const auto restore = [&](std::optional<std::string> error) {
        Store().script.restoreError = std::move(error);
        Store().calls.Take();
        platform.RestorePurchases(platform.CreateStoreController(), [&](const std::string& text) { failure = text; });
        host->RunFor(1);
        return Store().calls.Count("purchases");
    };
    EXPECT_EQ(restore(std::nullopt), 1);
    EXPECT_EQ(failure, "");
    EXPECT_EQ(restore(""), 0);
    EXPECT_EQ(failure, "Fake Store restore failed.");
}

TEST(GameProductCatalog, KeepsTheFirstValidEntryOfEachIdAndRole) {
    const LogCapture log;
    const auto other = static_cast<IAPProductRole>(2);
    // The first entry is disabled and is passed over without an error; the next three are invalid
    // by blank ID, missing role and unknown type. None of them reserves its role or ID, so the
    // fifth is accepted, and the last two then clash with it, one by ID and one by role.
    const IAPProductConfig entries[] = {{.role = IAPProductRole::RemoveAds, .productId = "off", .enabled = false},
                                        {IAPProductRole::RemoveAds, " "},
                                        {IAPProductRole::None, "a"},
                                        {other, "a", ProductType::Unknown},
                                        {IAPProductRole::RemoveAds, "a"},
                                        {other, "a"},
                                        {IAPProductRole::RemoveAds, "b"}};
    const GameProductCatalog catalog(entries);
    ASSERT_EQ(catalog.Entries().size(), 1u);
    EXPECT_EQ(catalog.Find(IAPProductRole::RemoveAds)->productId, "a");
    const std::string invalid = "[IAP] Ignoring an invalid product catalog entry.";
    EXPECT_THAT(log.Errors(), ElementsAre(invalid, invalid, invalid, "[IAP] Duplicate product ID: a.",
                                          "[IAP] Duplicate product role: RemoveAds."));
}

}  // namespace
}  // namespace gabblo
