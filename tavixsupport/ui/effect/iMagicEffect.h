#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "tavixsupport/ui/effect/stMagicParam.h"

class iMagicEffectSet;

enum class eMagicStatus { Created = 0, Ready = 2, Running = 3, Finished = 4 };

/// The life that a playing effect and its elements have in common.
class iMagicEffectProcess : public engine::Object {
public:
    virtual bool Init() = 0;
    /// One frame's step.
    virtual eMagicStatus Process(unsigned seconds) = 0;
    virtual void Terminate() = 0;
    virtual eMagicStatus GetStatus() const = 0;
    virtual void SetStatus(eMagicStatus status) = 0;
    virtual void AnalyseResource(std::vector<std::string>& /*files*/) {}
};

/// What plays for one row of the effect table.
class iMagicEffect : public iMagicEffectProcess {
public:
    virtual void SetEffectSet(iMagicEffectSet* set) = 0;
    virtual iMagicEffectSet* GetEffectSet() const = 0;
};

/// One playing effect: the elements of a chain of rows, which share one request.
class iMagicEffectSet : public iMagicEffectProcess {
public:
    virtual bool AddMagic(iMagicEffect* element) = 0;
    /// Terminates the element; false when it is not in this set.
    virtual bool RemoveMagic(iMagicEffect* element) = 0;
    virtual void RemoveAll() = 0;
    virtual const std::string& GetMagicName() const = 0;
    virtual stMagicParam* GetMagicEffectPara() = 0;
    virtual unsigned GetHandle() const = 0;
    virtual void SetHandle(unsigned handle) = 0;
};
