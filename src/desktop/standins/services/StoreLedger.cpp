/*
 * Keeps purchases and a count of orders in memory, and mirrors both to a JSON file. The
 * constructor loads the file, and each change rewrites it whole, so the two differ only after a
 * failed write.
 */
#include "desktop/standins/services/StoreLedger.h"

#include <algorithm>

#include "base/Files.h"
#include "base/Json.h"
#include "base/JsonRecord.h"
#include "base/Log.h"

namespace gabblo {

StoreLedger::StoreLedger(std::filesystem::path file) : file(std::move(file)) {
    const std::optional<std::string> text = Files::Read(this->file);
    if (!text) return;
    Log::Guarded([&] {
        const JsonRecord record = JsonRecord::Parse(*text, this->file);
        for (const JsonRecord& item : record["purchases"].Items()) {
            purchases.push_back({item["productId"].As<std::string>(), item["transactionId"].As<std::string>(),
                                 item["confirmed"].As<bool>()});
        }
        ordersTaken = record["ordersTaken"].As<int>();
    });
}

// The pointer leads into the vector, so it must not be used after a later Add or Remove.
const StoreLedger::Purchase* StoreLedger::Find(const std::string& productId) const {
    const auto found = std::ranges::find(purchases, productId, &Purchase::productId);
    return found == purchases.end() ? nullptr : &*found;
}

const StoreLedger::Purchase& StoreLedger::Add(const std::string& productId) {
    // The count rises before it is used, so the first order is TEST.0001. It is saved and never
    // lowered, so removing a purchase does not free its number.
    purchases.push_back({productId, fmt::format("TEST.{:04}", ++ordersTaken)});
    Save();
    return purchases.back();
}

void StoreLedger::Confirm(const std::string& productId) {
    // The `|=` leaves other products' purchases as they were; an unknown id changes nothing.
    for (Purchase& purchase : purchases) purchase.confirmed |= purchase.productId == productId;
    Save();
}

void StoreLedger::Remove(const std::string& productId) {
    std::erase_if(purchases, [&](const Purchase& purchase) { return purchase.productId == productId; });
    Save();
}

void StoreLedger::Save() const {
    Json items = Json::array();
    for (const auto& [productId, transactionId, confirmed] : purchases)
        items.push_back({{"productId", productId}, {"transactionId", transactionId}, {"confirmed", confirmed}});
    Log::Guarded([&] { Files::WriteAtomically(file, DumpJson({{"ordersTaken", ordersTaken}, {"purchases", items}})); });
}

}  // namespace gabblo
