#pragma once

#include <map>
#include <string>

namespace rt {

// A key-value map as a JSON object, keys in order, every string properly escaped.
std::string json_encode(const std::map<std::string, std::string>& map);
std::string json_quote(const std::string& text);

}  // namespace rt
