/*
 * Keeps named font attributes in a map, which Ini() fills from XML. The reader gathers the values
 * of one entry in its members and stores a copy of them through AddFontAttribute() when the
 * entry's element ends. Others then look entries up by name or walk them with the one cursor that
 * the manager holds, so two walks cannot overlap.
 */
#include "tavixsupport/ui/text/cFontAttributeManager.h"

#include <cstdlib>

#include "engine/core/Immortal.h"
#include "tavixsupport/ui/text/XmlValueReader.h"

namespace {

/// What an entry leaves out stays as the entry before it had it.
class cFontAttributeDelegator : public XmlValueReader {
public:
    explicit cFontAttributeDelegator(cFontAttributeManager& table) : m_table(table) {}

private:
    void onValue(const std::string& element, const std::string& text) override {
        if (element == "FontAttribute") {
            // The elements inside an entry end before it does, so its values are complete here.
            m_table.AddFontAttribute(m_name, m_attribute);
        } else if (element == "Name") {
            m_name = text;
        } else if (element == "FontName") {
            m_attribute.fontName = text;
        } else if (element == "FontNum") {
            // Text that is no number gives a size of 0.
            m_attribute.size = std::strtof(text.c_str(), nullptr);
        } else if (element == "FontColor") {
            m_attribute.color = static_cast<uint32_t>(std::strtoul(text.c_str(), nullptr, 16));
        }
    }

    cFontAttributeManager& m_table;
    std::string m_name;
    strFontAttribute m_attribute;
};

}  // namespace

cFontAttributeManager* cFontAttributeManager::GetInstance() {
    return &engine::immortal<cFontAttributeManager>();
}

bool cFontAttributeManager::Ini() {
    cFontAttributeDelegator reader(*this);
    return engine::readXmlFile("config/font_attribute.xml", reader);
}

const strFontAttribute* cFontAttributeManager::GetFontAttribute(const std::string& name) const {
    const auto found = m_attributes.find(name);
    // The pointer leads into the map and stays valid while other entries are added; replacing this
    // entry changes what it points to.
    return found == m_attributes.end() ? nullptr : &found->second;
}

bool cFontAttributeManager::AddFontAttribute(const std::string& name, const strFontAttribute& attribute) {
    if (name.empty()) return false;
    m_attributes[name] = attribute;
    return true;
}

bool cFontAttributeManager::FontAttributeToBegin() {
    // The cursor starts out at the end, so without this call a walk yields null at once.
    m_cursor = m_attributes.begin();
    return !m_attributes.empty();
}

const cFontAttributeManager::Entry* cFontAttributeManager::GetFontAttributeAndToNext() {
    // The cursor moves on before the entry is returned, so the caller gets the entry it stood at.
    return m_cursor == m_attributes.end() ? nullptr : &*m_cursor++;
}
