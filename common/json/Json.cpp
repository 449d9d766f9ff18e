/*
 * Wraps cJSON in two types: a view that reads a node without owning it, and a document that owns a
 * whole tree. Lookups on a missing or unsuitable node yield an empty view, so chained reads end in
 * a fallback instead of a null access. Text enters through the parser, while built values are
 * first made as documents of their own and then handed over to the tree that adopts them.
 */
#include "common/json/Json.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <limits>

#include "engine/io/FileSystem.h"

namespace nsCommon {
namespace {

/// Casting a double that does not fit is undefined, and numbers come from the network.
template <typename Number>
Number clampTo(double value) {
    using Limits = std::numeric_limits<Number>;
    // The largest int64_t rounds up to 2^63 as a double, which no longer fits, so equality must
    // clamp too. For int, 3e10 becomes 2147483647.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value > static_cast<double>(Limits::lowest())) return static_cast<Number>(value);
    // NaN fails both comparisons and ends up here as well.
    return Limits::lowest();
}

std::string takeText(char* printed) {
    // cJSON allocated the text, so it has to go back through cJSON_free once the string has copied
    // it.
    const std::unique_ptr<char, decltype(&cJSON_free)> owner(printed, &cJSON_free);
    return printed ? printed : "";
}

}  // namespace

bool Json::isNull() const {
    return !m_node || cJSON_IsNull(m_node);
}
bool Json::isBool() const {
    return cJSON_IsBool(m_node);
}
bool Json::isNumber() const {
    return cJSON_IsNumber(m_node);
}
bool Json::isString() const {
    return cJSON_IsString(m_node);
}
bool Json::isArray() const {
    return cJSON_IsArray(m_node);
}
bool Json::isObject() const {
    return cJSON_IsObject(m_node);
}

Json Json::operator[](std::string_view key) const {
    // The key is copied because a string_view need not end in a zero, which cJSON relies on. Of
    // several members with the same key, the first is found.
    return isObject() ? Json(cJSON_GetObjectItem(m_node, std::string(key).c_str())) : Json();
}

Json Json::operator[](std::ptrdiff_t index) const {
    // Without the range test, an index of 4294967296 would be narrowed to 0 and give the first
    // element.
    if (!isArray() || !std::in_range<int>(index)) return {};
    return Json(cJSON_GetArrayItem(m_node, static_cast<int>(index)));
}

int Json::size() const {
    return cJSON_GetArraySize(m_node);
}
Json::Iterator Json::begin() const {
    // An empty array has no child, so its begin equals end.
    return Iterator(isArray() ? m_node->child : nullptr);
}
Json::Iterator Json::end() const {
    return Iterator();
}

Json::Iterator& Json::Iterator::operator++() {
    // The last element's next is null, which is the end iterator; end itself must not be advanced.
    m_node = m_node->next;
    return *this;
}

std::vector<std::pair<std::string, Json>> Json::members() const {
    std::vector<std::pair<std::string, Json>> result;
    if (!isObject()) return result;
    for (const cJSON* member = m_node->child; member; member = member->next)
        result.emplace_back(member->string, Json(member));
    return result;
}

int Json::integer(int fallback) const {
    return isNumber() ? clampTo<int>(number()) : fallback;
}
int64_t Json::integer64(int64_t fallback) const {
    return isNumber() ? clampTo<int64_t>(number()) : fallback;
}
uint32_t Json::id(uint32_t fallback) const {
    // Both -1 and 4294967295 come out as 4294967295, because the conversion keeps the low 32 bits.
    return static_cast<uint32_t>(integer64(fallback));
}
double Json::number(double fallback) const {
    return isNumber() ? m_node->valuedouble : fallback;
}
float Json::real(float fallback) const {
    return isNumber() ? clampTo<float>(number()) : fallback;
}
bool Json::boolean(bool fallback) const {
    return isBool() ? cJSON_IsTrue(m_node) != 0 : fallback;
}

std::string Json::text(std::string_view fallback) const {
    return std::string(isString() ? m_node->valuestring : fallback);
}

bool Json::read(std::string_view key, bool& field) const {
    const Json value = (*this)[key];
    // The field serves as its own fallback, so it keeps its value when the member is missing or
    // not a bool.
    field = value.boolean(field);
    return value.isBool();
}

bool Json::read(std::string_view key, float& field) const {
    const Json value = (*this)[key];
    if (value.isNumber()) field = value.real();
    return value.isNumber();
}

bool Json::read(std::string_view key, double& field) const {
    const Json value = (*this)[key];
    if (value.isNumber()) field = value.number();
    return value.isNumber();
}

bool Json::read(std::string_view key, std::string& field) const {
    const Json value = (*this)[key];
    if (value.isString()) field = value.text();
    return value.isString();
}

std::string Json::print() const {
    return m_node ? takeText(cJSON_PrintUnformatted(m_node)) : "";
}
std::string Json::printFormatted() const {
    return m_node ? takeText(cJSON_Print(m_node)) : "";
}

void JsonDocument::Deleter::operator()(cJSON* node) const {
    cJSON_Delete(node);
}

// Copies the children too but not the siblings, so an element taken from the middle of an array
// becomes a root of its own. An empty view gives an empty document.
JsonDocument::JsonDocument(Json value) : m_root(cJSON_Duplicate(value.m_node, true)) {}

// The parameter is already a separate tree, so a document can be assigned a copy of one of its own
// parts: the old tree is freed only after that copy was made.
JsonDocument& JsonDocument::operator=(JsonDocument other) noexcept {
    m_root = std::move(other.m_root);
    return *this;
}

// Takes over the node, which must not belong to another tree; null gives a document without a
// value.
JsonDocument JsonDocument::own(cJSON* node) {
    JsonDocument document;
    document.m_root.reset(node);
    return document;
}

JsonDocument JsonDocument::parse(std::string_view text) {
    // Older cJSON versions read one byte past a truncated text, so they get a terminated copy.
    return own(cJSON_Parse(std::string(text).c_str()));
}

JsonDocument JsonDocument::load(const std::string& name) {
    const auto text = engine::FileSystem::instance().read(name);
    // A file that cannot be read and one that does not parse give the same result, a document
    // without a value.
    return text ? parse(*text) : JsonDocument();
}

JsonDocument JsonDocument::object() {
    return own(cJSON_CreateObject());
}
JsonDocument JsonDocument::array() {
    return own(cJSON_CreateArray());
}
JsonDocument JsonDocument::ofNull() {
    return own(cJSON_CreateNull());
}
JsonDocument JsonDocument::ofBool(bool value) {
    return own(cJSON_CreateBool(value));
}
JsonDocument JsonDocument::ofNumber(double value) {
    // Numbers are kept as doubles, so integers beyond 2^53 may lose their low digits.
    return own(cJSON_CreateNumber(value));
}
JsonDocument JsonDocument::ofText(const std::string& value) {
    return own(cJSON_CreateString(value.c_str()));
}

JsonDocument& JsonDocument::adoptMember(const std::string& key, JsonDocument value) {
    // On anything but an object the call does nothing, and the value is freed with the parameter.
    if (!root().isObject()) return *this;
    // The tree frees its nodes itself, so the value has to give up ownership. A document without a
    // value is stored as JSON null.
    cJSON* node = value ? value.m_root.release() : cJSON_CreateNull();
    // Adding under an existing key would append a second member, and reads would still find the
    // first. The test ignores ASCII case, as lookups do, so setting "Id" replaces "id".
    if (cJSON_HasObjectItem(m_root.get(), key.c_str()))
        cJSON_ReplaceItemInObject(m_root.get(), key.c_str(), node);
    else
        cJSON_AddItemToObject(m_root.get(), key.c_str(), node);
    return *this;
}

JsonDocument& JsonDocument::adoptElement(JsonDocument value) {
    if (root().isArray()) cJSON_AddItemToArray(m_root.get(), value ? value.m_root.release() : cJSON_CreateNull());
    return *this;
}

}  // namespace nsCommon
