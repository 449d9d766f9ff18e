#pragma once

#include <string>

namespace engine {

enum class HorizontalAlign { Left = 0, Center = 1, Right = 2 };
enum class VerticalAlign { Top = 0, Center = 1, Bottom = 2 };

/// What every kind of label offers; ask a node for it with `dynamic_cast<TextHolder*>`.
class TextHolder {
public:
    virtual const std::string& text() const = 0;
    virtual void setText(const std::string& text) = 0;

protected:
    ~TextHolder() = default;
};

}  // namespace engine
