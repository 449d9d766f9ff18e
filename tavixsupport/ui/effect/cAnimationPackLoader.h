#pragma once

#include <map>

#include "common/Singleton.h"
#include "engine/action/Actions.h"
#include "tavixsupport/ui/effect/cAnimationPackSaxDelegator.h"

/// Lets a loading screen collect files before they are needed.
class iLoadingTexture {
public:
    virtual ~iLoadingTexture() = default;

    virtual void AddTextureResource(std::vector<std::string>& /*files*/) {}
    virtual void AddSoundResource(std::vector<std::string>& /*files*/) {}
    virtual void PreLoading(const std::string& /*file*/) {}
};

/// Loads animation packs into the engine's caches, each animation under the key pack file + animation name.
class cAnimationPackLoader : public iLoadingTexture, public Singleton<cAnimationPackLoader> {
public:
    /// True also when the pack is loaded already. An animation none of whose frames exist is left out.
    bool loadAnimations(const std::string& file);
    void freeAnimations(const std::string& file);
    void RemoveAllAnimations();
    /// Unloads the packs none of whose animations is held outside the cache, as by an effect that plays.
    void freeUnusedAnimations();

    /// These give null for an animation that is not loaded.
    engine::Animation* getAnimation(const std::string& file, const std::string& name) const;
    engine::actions::Interval getAnimate(const std::string& file, const std::string& name,
                                         const AnimateElement** record = nullptr) const;
    /// The animation after the flips that its record asks for.
    engine::actions::Interval getSequence(const std::string& key) const;
    /// With fewer than two actions it logs, and gives the only one or null.
    static engine::actions::Interval createSequence(engine::actions::List actions);

    /// The records of a pack that has been parsed, in file order.
    const std::vector<AnimateElement>* GetAnimateelement(const std::string& file) const;

    /// Parses a pack and notes its textures, without loading them.
    void PreLoading(const std::string& file) override;
    /// Appends the textures of the packs that are preloaded and not loaded yet.
    void AddTextureResource(std::vector<std::string>& files) override;

private:
    struct Pack {
        std::vector<std::string> plists;  // full paths
        std::vector<AnimateElement> records;
        bool loaded = false;  // else only preloaded
    };

    Pack* parse(const std::string& file);
    bool isInUse(const std::string& file, const Pack& pack) const;

    std::map<std::string, Pack> m_packs;
    std::map<std::string, AnimateElement> m_elements;
};

/// Appends a sprite sheet's texture: the one that its metadata names, or else the ".png" beside it.
bool GetTextureNameFromPlist(const std::string& plist, std::vector<std::string>& textures);
