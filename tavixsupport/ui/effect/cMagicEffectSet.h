/*
 * Holds one request and the elements that play for it, with a status that runs from Created to
 * Finished. Elements are added first, then Init starts them and repeated Process calls step them.
 */
#pragma once

#include "tavixsupport/ui/effect/iMagicEffect.h"

/// Steps an effect's elements, and fires its end callback when the last has ended.
class cMagicEffectSet : public iMagicEffectSet {
public:
    explicit cMagicEffectSet(const stMagicParam& request);
    ~cMagicEffectSet() override;

    bool Init() override;
    eMagicStatus Process(unsigned seconds) override;
    void Terminate() override;
    eMagicStatus GetStatus() const override { return m_status; }
    void SetStatus(eMagicStatus status) override { m_status = status; }

    bool AddMagic(iMagicEffect* element) override;
    bool RemoveMagic(iMagicEffect* element) override;
    // Final because the destructor calls it, where a derived override would not be reached.
    void RemoveAll() final;
    const std::string& GetMagicName() const override { return m_param.name; }
    stMagicParam* GetMagicEffectPara() override { return &m_param; }
    unsigned GetHandle() const override { return m_handle; }
    void SetHandle(unsigned handle) override { m_handle = handle; }

    engine::Node* node() const { return m_node; }

private:
    eMagicStatus m_status = eMagicStatus::Created;
    std::vector<engine::Ref<iMagicEffect>> m_elements;
    unsigned m_handle = 0;
    // A retaining copy, as the callbacks fire after the caller's request may have gone.
    stMagicParam m_param;
    // Keeps the node alive; m_param.node is a bare pointer.
    engine::Ref<engine::Node> m_node;
};
