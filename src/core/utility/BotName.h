/*
 * Offers one call that answers a bot's display name as a view.
 */
#pragma once

#include <string_view>

namespace gabblo::Tandrex::Framework::BotName {

std::string_view GetRandomBotName();

}  // namespace gabblo::Tandrex::Framework::BotName
