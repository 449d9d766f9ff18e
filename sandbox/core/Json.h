#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>

/// Maps with number keys are JSON objects, which is what YAML's `{6: 2}` becomes.
template <class T>
struct nlohmann::adl_serializer<std::map<int, T>> {
    static void to_json(json& out, const std::map<int, T>& map) {
        out = json::object();
        for (const auto& [key, value] : map) out[std::to_string(key)] = value;
    }
    static void from_json(const json& in, std::map<int, T>& map) {
        map.clear();
        for (const auto& item : in.items()) map.emplace(std::stoi(item.key()), item.value().template get<T>());
    }
};

namespace sandbox {

using Json = nlohmann::json;

/// JSON text, in which bytes that are not UTF-8 are replaced: players can type anything.
inline std::string print(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace sandbox

#define SANDBOX_WRITE_FIELD(field) json[#field] = record.field;
#define SANDBOX_READ_FIELD(field) \
    if (const auto found = json.find(#field); found != json.end()) found->get_to(record.field);

/// Makes a plain struct storable, under its own name, and readable from the world's files. A field that the JSON
/// lacks keeps its default, so a record may gain fields. Belongs in a .cpp file, in the struct's namespace.
#define SANDBOX_RECORD(Type, ...)                                                   \
    [[maybe_unused]] const char* recordName(const Type*) {                          \
        return #Type;                                                               \
    }                                                                               \
    [[maybe_unused]] void to_json(::sandbox::Json& json, const Type& record) {      \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(SANDBOX_WRITE_FIELD, __VA_ARGS__)) \
    }                                                                               \
    [[maybe_unused]] void from_json(const ::sandbox::Json& json, Type& record) {    \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(SANDBOX_READ_FIELD, __VA_ARGS__))  \
    }

/// In a header: says that some .cpp file has the struct's SANDBOX_RECORD.
#define SANDBOX_DECLARE_RECORD(Type)                         \
    const char* recordName(const Type*);                     \
    void to_json(::sandbox::Json& json, const Type& record); \
    void from_json(const ::sandbox::Json& json, Type& record);
