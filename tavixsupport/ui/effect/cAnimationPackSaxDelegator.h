#pragma once

#include <string>
#include <vector>

#include "engine/io/XmlReader.h"

/// One animation of a pack.
struct AnimateElement {
    std::string name;
    /// Seconds per frame.
    float delay = 0;
    bool flipX = false;
    bool flipY = false;
    /// Kept for tools; nothing applies it.
    float scale = 1;
    std::vector<std::string> spriteFrames;
};

/// Reads a pack file: "plist" elements that name sprite sheets, and "animation" elements that list their frames.
class cAnimationPackSaxDelegator : public engine::XmlHandler {
public:
    void startElement(const std::string& name, const engine::XmlAttributes& attributes) override;
    void endElement(const std::string&) override { m_element.clear(); }
    void textHandler(const std::string& text) override;

    std::vector<std::string> plists;
    std::vector<AnimateElement> records;

private:
    std::string m_element;
};
