#pragma once

#include "engine/scene/Node.h"
#include "tavixsupport/ui/effect/cMagicEffect.h"
#include "tavixsupport/ui/effect/stActionPara.h"

/// One picture or frame animation of a composed effect, with its timeline. Times are seconds.
struct stComposeLayer {
    std::string image;
    /// In points inside the image.
    engine::Point anchor{0.5, 0.5};
    float beginTime = 0;
    float endTime = 0;
    Timeline actions;
    /// Set when the element starts.
    engine::Ref<engine::Node> node;
};

/// An element made of layers in a container node in the target. It ends when its last layer has.
class cMagicEffectComposeEffect : public cMagicEffect {
public:
    using cMagicEffect::cMagicEffect;

    /// Appends the description file when it is not on the device, and once it is, the layers' missing files.
    static bool PrepareResource(iMagicEffectManager& manager, const std::string& path,
                                std::vector<std::string>& missing);

    bool Init() override { return LoadLayer() && cMagicEffect::Init(); }
    void Terminate() override;

    /// An editing aid: writes the layers, with their times in plain seconds, to a file named after the row.
    bool SaveLayer() const;

private:
    bool Start() override;
    void CheckNodeAction() override;
    bool LoadLayer();
    bool NodeInit();
    bool createContainer();
    engine::Node* CreateComposeNode(const stComposeLayer& layer) const;
    void resetLayerNode(const stComposeLayer& layer) const;
    void ActionInit();
    engine::actions::List startTimeline(const stComposeLayer& layer) const;
    engine::actions::List callsOf(const stComposeLayer& layer);
    static engine::actions::Interval GetActionFromName(const std::string& image);
    void LayerEndCallBack(engine::Node* node);

    std::vector<stComposeLayer> m_layers;
    engine::Ref<engine::Node> m_container;
    int m_runningLayers = 0;
};
