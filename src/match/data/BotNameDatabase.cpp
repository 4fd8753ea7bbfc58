/*
 * Deals bot names from the trimmed, non-blank part of the list and fills any shortfall with
 * numbered ones.
 */
#include "match/data/BotNameDatabase.h"

#include <fmt/core.h>

#include "base/Text.h"
#include "match/data/Shuffles.h"

namespace gabblo {

std::vector<std::string> BotNameDatabase::BuildRandomNames(int count) const {
    // The number follows the names already dealt: with none and a `count` of 2, "Bot 1" and "Bot
    // 2".
    std::vector<std::string> dealt = Deal(BuildValidNames(), count);
    while (std::ssize(dealt) < count) dealt.push_back(fmt::format(FallbackNameFormat, dealt.size() + 1));
    return dealt;
}

std::vector<std::string> BotNameDatabase::BuildValidNames() const {
    std::vector<std::string> valid;
    for (const std::string& name : names) {
        if (!Text::IsBlank(name)) valid.push_back(Text::Trim(name));
    }
    return valid;
}

}  // namespace gabblo
