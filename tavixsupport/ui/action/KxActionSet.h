#pragma once

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"

/// Base of the actions that make one change to their node the moment they start.
class KxActionSet : public engine::InstantAction {
public:
    static KxActionSet* create() { return engine::autorelease(engine::make<KxActionSet>()); }

    void start(engine::Node* target) override;
    virtual void execuseAction() {}
};

/// Shifts a node.
class KxPositionBySet : public KxActionSet {
public:
    static KxPositionBySet* create(engine::Point offset) {
        return engine::create<KxPositionBySet, &KxPositionBySet::initWithPosition>(offset);
    }
    bool initWithPosition(engine::Point offset);
    void execuseAction() override;

private:
    engine::Point m_offset;
};

/// Sets the opacity, from 0 to 255, of a node that has one.
class KxFadeToSet : public KxActionSet {
public:
    static KxFadeToSet* create(float opacity) {
        return engine::create<KxFadeToSet, &KxFadeToSet::initWithAlpha>(opacity);
    }
    bool initWithAlpha(float opacity);
    void execuseAction() override;

private:
    float m_opacity = 0;
};

/// Adds to a node's two rotations.
class KxRotateBySet : public KxActionSet {
public:
    static KxRotateBySet* create(float x, float y) {
        return engine::create<KxRotateBySet, &KxRotateBySet::initWithParam>(x, y);
    }
    bool initWithParam(float x, float y);
    void execuseAction() override;

private:
    engine::Point m_angles;
};

/// Sets a node's two scales.
class KxScaleToSet : public KxActionSet {
public:
    static KxScaleToSet* create(float x, float y) {
        return engine::create<KxScaleToSet, &KxScaleToSet::initWithParam>(x, y);
    }
    bool initWithParam(float x, float y);
    void execuseAction() override;

private:
    engine::Point m_scales;
};

/// Shows or hides a node.
class KxVisibleSet : public KxActionSet {
public:
    static KxVisibleSet* create(bool visible) {
        return engine::create<KxVisibleSet, &KxVisibleSet::initWithParam>(visible);
    }
    bool initWithParam(bool visible);
    void execuseAction() override;

private:
    bool m_visible = true;
};
