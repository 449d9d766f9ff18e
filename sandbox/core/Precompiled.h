#pragma once

#include <nlohmann/json.hpp>

namespace sandbox::precompiled {

/// Never called. What it uses of the JSON library is instantiated once, here, instead of in every service.
inline nlohmann::json instantiateJson(const std::string& text) {
    auto json = nlohmann::json::parse(text, nullptr, false);
    json["key"] = {{"number", 1}, {"text", text}, {"real", 0.5}, {"list", std::vector<int>()}};
    json.push_back(json.find("key")->get<std::vector<int>>());
    json.update(json.at("key").get<std::string>() + json.dump());
    return json;
}

}  // namespace sandbox::precompiled
