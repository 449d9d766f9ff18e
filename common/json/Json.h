#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

struct cJSON;

namespace nsCommon {

/// A view of one JSON value, or of none: whatever is missing or of another type reads as the fallback, so that
/// `reply["msg"]["cards"][0]["id"].id()` needs no checks. It must not outlive its JsonDocument.
class Json {
public:
    class Iterator;

    Json() = default;
    explicit Json(const cJSON* node) : m_node(node) {}

    bool exists() const { return m_node != nullptr; }
    /// True for JSON null and for a value that does not exist.
    bool isNull() const;
    bool isBool() const;
    bool isNumber() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    /// An object's member. Keys match without regard to ASCII case.
    Json operator[](std::string_view key) const;
    /// An array's element. This walks the array: loop with range-for.
    Json operator[](std::ptrdiff_t index) const;
    /// The number of an array's elements or of an object's members.
    int size() const;
    /// An array's elements; any other value has none.
    Iterator begin() const;
    Iterator end() const;
    /// An object's (key, value) pairs in file order; any other value has none.
    std::vector<std::pair<std::string, Json>> members() const;

    /// Truncated towards zero and clamped to the range of the result.
    int integer(int fallback = 0) const;
    int64_t integer64(int64_t fallback = 0) const;
    /// The low 32 bits, so that an id reads the same whether it was written signed or unsigned.
    uint32_t id(uint32_t fallback = 0) const;
    double number(double fallback = 0) const;
    float real(float fallback = 0) const;
    std::string text(std::string_view fallback = {}) const;
    bool boolean(bool fallback = false) const;

    /// Assigns the member `key` to `field` if it has the field's JSON type; otherwise false, and the field stays.
    bool read(std::string_view key, bool& field) const;
    bool read(std::string_view key, float& field) const;
    bool read(std::string_view key, double& field) const;
    bool read(std::string_view key, std::string& field) const;
    template <typename Integer>
    requires std::is_integral_v<Integer> || std::is_enum_v<Integer>
    bool read(std::string_view key, Integer& field) const {
        const Json value = (*this)[key];
        if (!value.isNumber()) return false;
        constexpr bool kWide = sizeof(Integer) > sizeof(int) || std::is_unsigned_v<Integer>;
        field = static_cast<Integer>(kWide ? value.integer64() : value.integer());
        return true;
    }

    /// The value as compact JSON text; empty when it does not exist.
    std::string print() const;
    /// The same with line breaks and indentation.
    std::string printFormatted() const;

private:
    friend class JsonDocument;

    const cJSON* m_node = nullptr;
};

class Json::Iterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = Json;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = Json;

    explicit Iterator(const cJSON* node = nullptr) : m_node(node) {}
    Json operator*() const { return Json(m_node); }
    Iterator& operator++();
    bool operator==(const Iterator&) const = default;

private:
    const cJSON* m_node;
};

/// Owns a JSON tree, parsed from text or built with `set` and `append`. Copies are deep.
class JsonDocument {
public:
    /// A document without a value.
    JsonDocument() = default;
    /// A copy of `value` that can outlive the document it came from.
    explicit JsonDocument(Json value);
    JsonDocument(const JsonDocument& other) : JsonDocument(other.root()) {}
    JsonDocument(JsonDocument&&) noexcept = default;
    JsonDocument& operator=(JsonDocument other) noexcept;

    /// A document without a value when the text does not parse.
    static JsonDocument parse(std::string_view text);
    /// Parses a file found through the engine's search paths.
    static JsonDocument load(const std::string& name);
    static JsonDocument object();
    static JsonDocument array();

    explicit operator bool() const { return m_root != nullptr; }
    Json root() const { return Json(m_root.get()); }
    Json operator[](std::string_view key) const { return root()[key]; }
    Json operator[](std::ptrdiff_t index) const { return root()[index]; }
    std::string print() const { return root().print(); }
    std::string printFormatted() const { return root().printFormatted(); }

    /// Adds or replaces a member of an object: a bool, a number, a text, nullptr, a Json or a JsonDocument.
    template <typename Value>
    JsonDocument& set(const std::string& key, Value&& value) {
        return adoptMember(key, of(std::forward<Value>(value)));
    }
    /// Adds an element to an array.
    template <typename Value>
    JsonDocument& append(Value&& value) {
        return adoptElement(of(std::forward<Value>(value)));
    }

private:
    struct Deleter {
        void operator()(cJSON* node) const;
    };

    template <typename Value>
    static JsonDocument of(Value&& value) {
        using Plain = std::decay_t<Value>;
        if constexpr (std::is_same_v<Plain, JsonDocument> || std::is_same_v<Plain, Json>)
            return JsonDocument(std::forward<Value>(value));
        else if constexpr (std::is_null_pointer_v<Plain>)
            return ofNull();
        else if constexpr (std::is_same_v<Plain, bool>)
            return ofBool(value);
        else if constexpr (std::is_arithmetic_v<Plain> || std::is_enum_v<Plain>)
            return ofNumber(static_cast<double>(value));
        else
            return ofText(std::string(value));
    }
    static JsonDocument own(cJSON* node);
    static JsonDocument ofNull();
    static JsonDocument ofBool(bool value);
    static JsonDocument ofNumber(double value);
    static JsonDocument ofText(const std::string& value);
    JsonDocument& adoptMember(const std::string& key, JsonDocument value);
    JsonDocument& adoptElement(JsonDocument value);

    std::unique_ptr<cJSON, Deleter> m_root;
};

}  // namespace nsCommon

using nsCommon::Json;
using nsCommon::JsonDocument;
