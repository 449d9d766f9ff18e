/*
 * Collects a pack's sheets and records as the reader walks the file: the element last opened
 * decides where its text goes, and each "animation" starts a new record.
 */
#include "tavixsupport/ui/effect/cAnimationPackSaxDelegator.h"

#include <cstdlib>

void cAnimationPackSaxDelegator::startElement(const std::string& name, const engine::XmlAttributes&) {
    m_element = name;
    if (name == "animation") records.emplace_back();
}

void cAnimationPackSaxDelegator::textHandler(const std::string& text) {
    if (m_element == "plist") plists.push_back(text);
    // Text ahead of the first animation has no record to fill, and an empty list has no last
    // element.
    if (records.empty()) return;

    AnimateElement& record = records.back();
    if (m_element == "name") record.name = text;
    if (m_element == "delay") record.delay = std::strtof(text.c_str(), nullptr);
    if (m_element == "flipX") record.flipX = text == "true";
    if (m_element == "flipY") record.flipY = text == "true";
    if (m_element == "scale") record.scale = std::strtof(text.c_str(), nullptr);
    if (m_element == "spriteFrame") record.spriteFrames.push_back(text);
}
