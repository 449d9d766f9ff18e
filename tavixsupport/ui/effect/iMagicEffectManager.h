#pragma once

#include <functional>
#include <string>

#include "common/json/Json.h"
#include "tavixsupport/ui/effect/stMagicEffectProperty.h"
#include "tavixsupport/ui/effect/stMagicParam.h"

/// Plays the effects of the effect table on nodes.
///
/// No flow ever waits for an effect that cannot play: when it is still to be downloaded, or damaged, the request gives
/// 0 and its call and end callbacks fire on the next frame.
class iMagicEffectManager {
public:
    virtual ~iMagicEffectManager() = default;

    /// Plays on the running scene.
    virtual unsigned CreateMagic(const std::string& name) = 0;
    /// The effect's handle, or 0 when nothing has started. Without a name, a node or an effect table nothing fires.
    virtual unsigned CreateMagic(const stMagicParam& request) = 0;
    /// Plays this row and its chain without looking for missing files.
    virtual unsigned CreateMagic(const stMagicEffectProperty* row, const stMagicParam& request) = 0;

    virtual bool IsHaveMagic(unsigned handle) const = 0;
    virtual bool IsHaveMagicOnNode(const engine::Node* node) const = 0;

    /// One frame's step, which the manager schedules itself while it has work. The timing is that of engine actions.
    virtual void Run(unsigned seconds) = 0;

    /// These end effects at the next step, without their end callbacks.
    virtual bool RemoveMagic(unsigned handle) = 0;
    virtual bool RemoveMagic(const std::string& name) = 0;
    virtual bool RemoveMagic(const engine::Node* node, const std::string& name) = 0;
    virtual bool RemoveMagic(const engine::Node* node) = 0;
    /// Ends every effect at once.
    virtual void RemoveAll() = 0;

    /// True when the effect's row and files are on the device; otherwise starts to fetch them.
    virtual bool PrepareResource(const std::string& name) = 0;

    /// A description file, parsed once and kept until `RemoveAll`.
    virtual Json GetJson(const std::string& path) = 0;
};

iMagicEffectManager* GetMagicEffectManager();

/// How effects make sound. The game fills this in at start-up, as it knows whether sound is switched on.
struct stMagicEffectSound {
    /// Gives the sound's id, or 0 when it does not play.
    std::function<unsigned(const std::string& file)> play;
    std::function<void(unsigned id)> stop;
};

stMagicEffectSound& GetMagicEffectSound();
