#include <gtest/gtest.h>

#include "base/Json.h"
#include "desktop/standins/StandIns.h"
#include "host/TestHost.h"

namespace gabblo {
namespace {

/// One run of the game, connected to the store.
struct GameRun {
    explicit GameRun(const TempDirectory& data) : host({.dataDirectory = data.Path()}) {
        store.purchasePending.Subscribe([this](const StoreOrder& order) { delivered = order; }).Detach();
        store.purchaseFailed.Subscribe([this](const StoreOrder& order) { failure = order.failureReason; }).Detach();
        store.FetchProducts({{.id = "gabblo.remove_ads"}});
        // The products arrive while the host runs. If there are still none after this second,
        // at(0) throws and the test fails.
        host.RunFor(1);
        product = store.GetProducts().at(0);
    }

    Entitlement Check() {
        Entitlement answer;
        // The listener writes to a local variable, so it is held only for the length of this call
        // and not detached.
        const Subscription listener =
            store.entitlementChecked.Subscribe([&](const Entitlement& found) { answer = found; });
        store.CheckEntitlement(product);
        host.RunFor(1);
        return answer;
    }

    void Purchase(std::string_view button) {
        store.PurchaseProduct(product);
        host.RunFor(1);
        host.Snapshot("standins/store");
        EXPECT_TRUE(host.Shows("Remove ads") && host.Shows("No money is taken"));
        host.Tap(button);
        host.RunFor(1);
        EXPECT_FALSE(host.Find("TestStore"));
    }

    // Declared before the store, which is a reference into it.
    TestHost host;
    StoreStandIn& store = host.Services().store;
    StoreProduct product;
    std::optional<StoreOrder> delivered;
    std::optional<PurchaseFailureReason> failure;
};

TEST(StoreStandIn, ACancelledPurchaseOwnsNothing) {
    const TempDirectory data;
    GameRun run(data);
    run.Purchase("TestStore/Cancel");
    EXPECT_EQ(run.failure, PurchaseFailureReason::UserCancelled);
    EXPECT_EQ(run.Check().status, EntitlementStatus::NotEntitled);
}

TEST(StoreStandIn, AnOrderComesBackInLaterRunsUntilItIsConfirmed) {
    const TempDirectory data;
    OrderInfo bought;
    {
        GameRun first(data);
        first.Purchase("TestStore/Buy");
        bought = first.delivered.value().info;
        // The receipt is JSON with more JSON inside its strings: Payload is the text of an object
        // whose json member is again the text of one, and that holds the token.
        const Json payload = ParseJson(TextMember(ParseJson(bought.Receipt).value(), "Payload")).value();
        EXPECT_NE(TextMember(ParseJson(TextMember(payload, "json")).value(), "purchaseToken"), "");
    }
    {
        GameRun second(data);
        const Entitlement open = second.Check();
        EXPECT_EQ(open.status, EntitlementStatus::EntitledButNotFinished);
        EXPECT_EQ(open.order.value().info.TransactionID, bought.TransactionID);
        second.store.ConfirmPurchase(*open.order);
        second.host.RunFor(1);
    }
    GameRun third(data);
    EXPECT_EQ(third.Check().status, EntitlementStatus::FullyEntitled);
    third.store.PurchaseProduct(third.product);
    third.host.RunFor(1);
    // No button is tapped this time, as a product that is already owned fails without an answer
    // from the player.
    EXPECT_EQ(third.failure, PurchaseFailureReason::DuplicateTransaction);
}

}  // namespace
}  // namespace gabblo
