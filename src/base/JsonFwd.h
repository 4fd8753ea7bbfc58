#pragma once

#include <nlohmann/json_fwd.hpp>

// For headers that only pass JSON along: the full library is slow to compile.
namespace gabblo {

using Json = nlohmann::json;
class JsonRecord;

}  // namespace gabblo
