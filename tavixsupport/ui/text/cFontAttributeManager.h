#pragma once

#include <cstdint>
#include <map>
#include <string>

struct strFontAttribute {
    std::string fontName;
    float size = 0;
    /// 0xRRGGBB.
    uint32_t color = 0;
};

/// The named fonts of "config/font_attribute.xml".
class cFontAttributeManager {
public:
    using Entry = std::pair<const std::string, strFontAttribute>;

    static cFontAttributeManager* GetInstance();

    /// A missing or damaged file leaves the table as far as it got.
    bool Ini();
    const strFontAttribute* GetFontAttribute(const std::string& name) const;
    /// Replaces an entry of the same name. False for an empty name.
    bool AddFontAttribute(const std::string& name, const strFontAttribute& attribute);

    /// Walks the entries in name order; null after the last.
    bool FontAttributeToBegin();
    const Entry* GetFontAttributeAndToNext();

private:
    std::map<std::string, strFontAttribute> m_attributes;
    std::map<std::string, strFontAttribute>::const_iterator m_cursor = m_attributes.end();
};
