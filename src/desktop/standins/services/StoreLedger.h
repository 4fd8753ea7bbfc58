#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace gabblo {

/// The store's own record of what was bought, in a file apart from the game's save.
class StoreLedger {
public:
    struct Purchase {
        std::string productId;
        std::string transactionId;
        bool confirmed = false;
    };

    /// A file that is missing or damaged holds no purchases.
    explicit StoreLedger(std::filesystem::path file);

    const std::vector<Purchase>& Purchases() const { return purchases; }

    /// Null when the product is not owned.
    const Purchase* Find(const std::string& productId) const;

    // Each writes the file; a failure is logged.
    const Purchase& Add(const std::string& productId);
    void Confirm(const std::string& productId);
    void Remove(const std::string& productId);

private:
    void Save() const;

    const std::filesystem::path file;
    std::vector<Purchase> purchases;
    int ordersTaken = 0;
};

}  // namespace gabblo
