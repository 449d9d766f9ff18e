#pragma once

#include <string>

#include "engine/action/Action.h"

namespace engine {
class CharMapWidget;
class LabelWidget;
}  // namespace engine

/// Base of the actions that count a number in a label, one step each frame. The duration only sets the step's size.
class cLableUpdateAction : public engine::IntervalAction {
public:
    void update(float t) override;
    bool isDone() const override { return m_current == m_goal; }

protected:
    void initCount(float duration, int from, int to);
    virtual void show(int value) = 0;

private:
    int m_current = 0;
    int m_goal = 0;
    int m_step = 1;
};

/// Counts in a text label, between a prefix and a suffix.
class cLableValueUpdateAction : public cLableUpdateAction {
public:
    static cLableValueUpdateAction* create(engine::LabelWidget* label, int from, int to, const char* prefix,
                                           const char* suffix, float duration);
    bool initWithDuration(float duration, engine::LabelWidget* label, int from, int to, const char* prefix,
                          const char* suffix);

private:
    void show(int value) override;

    engine::Weak<engine::LabelWidget> m_label;
    std::string m_prefix;
    std::string m_suffix;
};

/// Counts in a character-map label.
class cLableAtlasUpdateAction : public cLableUpdateAction {
public:
    static cLableAtlasUpdateAction* create(engine::CharMapWidget* label, int from, int to, float duration);
    bool initWithDuration(float duration, engine::CharMapWidget* label, int from, int to);

private:
    void show(int value) override;

    engine::Weak<engine::CharMapWidget> m_label;
};
