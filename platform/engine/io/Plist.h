#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One value of an XML property list (sprite sheets, particle systems). What is missing reads as the fallback, so
/// lookups can be chained: `sheet["metadata"]["textureFileName"].text()`.
class Plist {
public:
    /// The root value; it does not exist when the document is malformed or the file is missing.
    static Plist parse(std::string_view document);
    static Plist load(const std::string& name);

    bool exists() const { return m_kind != Kind::Missing; }
    bool isDictionary() const { return m_kind == Kind::Dictionary; }
    bool isArray() const { return m_kind == Kind::Array; }

    const Plist& operator[](std::string_view key) const;
    /// The values of an array or a dictionary, in file order.
    const std::vector<Plist>& children() const { return m_children; }
    /// The key that this value has in its dictionary.
    const std::string& key() const { return m_key; }

    /// Any scalar reads as any type: the tools that write these files are not consistent.
    std::string text(std::string_view fallback = {}) const;
    int integer(int fallback = 0) const;
    float number(float fallback = 0) const;
    bool boolean(bool fallback = false) const;
    /// The numbers of a text such as "{{2,2},{64,32}}", cut or padded with zeros to `count`.
    std::vector<float> numbers(size_t count) const;

private:
    enum class Kind { Missing, Scalar, Array, Dictionary };
    class Builder;

    Kind m_kind = Kind::Missing;
    std::string m_key;
    std::string m_text;
    std::vector<Plist> m_children;
};

}  // namespace engine
