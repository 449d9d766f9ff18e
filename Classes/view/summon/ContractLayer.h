#pragma once

#include "engine/scene/Layer.h"

/// Holds the contract page, and asks for the contracts that fill it.
class ContractLayer : public engine::Layer {
public:
    /// A tab of the hub leaves by the bottom bar; a page opened from elsewhere has a return button.
    enum Kind { kHubTab = 1, kStandAlone = 2 };

    static ContractLayer* create(int kind) { return engine::create<ContractLayer>(kind); }
    bool init(int kind);

    /// The page leaves by itself; its holder then goes with it.
    void removeChild(engine::Node* child, bool cleanUp = true) override;

private:
    engine::Node* m_page = nullptr;
};
