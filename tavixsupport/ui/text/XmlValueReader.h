#pragma once

#include <string>
#include <utility>

#include "engine/io/XmlReader.h"

/// The base of the readers of the text tables, whose values are all the text of some element.
class XmlValueReader : public engine::XmlHandler {
protected:
    /// An element has ended. Only one without elements of its own has a text.
    virtual void onValue(const std::string& element, const std::string& text) = 0;

private:
    void startElement(const std::string&, const engine::XmlAttributes&) override {
        m_text.clear();
        m_collecting = true;
    }
    void textHandler(const std::string& text) override {
        if (m_collecting) m_text += text;
    }
    void endElement(const std::string& name) override {
        m_collecting = false;
        onValue(name, std::exchange(m_text, {}));
    }

    std::string m_text;
    bool m_collecting = false;
};
