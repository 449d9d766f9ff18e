#pragma once

#include "Classes/logic/map/MapTypes.h"
#include "engine/core/Ref.h"
#include "tavixsupport/resource/cLoad.h"

/// Fetches a row of the map's tables, then what that row depends on, and reports to one waiting delegate.
///
/// A load may end before `Ini` returns, and the delegate may start the next one from its callback.
class cMapLoad : public engine::Object, public nsTavixsuport::cLoadDelegate {
public:
    enum class State { Loading, Downloading, Done, Failed };

    /// Replaces the load in progress. The delegate may be null, and is not kept alive.
    bool Ini(eMapLoadType type, uint32_t id, cLoadDelegate* delegate, bool withComic);
    void DelUseLoadDelegate(const cLoadDelegate* delegate);
    /// Hears no more of the load in progress.
    void abandon();

    /// Of the latest load, also once it has ended.
    eMapLoadType type() const { return m_type; }
    State state() const { return m_state; }
    /// The table of a section, stage or scene row; -1 for any other type.
    static int GetPropertyId(eMapLoadType type);

    bool OnBegin(cLoadDelegate* other, const nsTavixsuport::strResInfo& info) override;
    bool OnPress(unsigned percent, cLoadDelegate* other, const nsTavixsuport::strResInfo& info) override;
    bool OnSuccess(cLoadDelegate* other, const nsTavixsuport::strResInfo& info) override;
    bool OnError(cLoadDelegate* other, const nsTavixsuport::strResInfo& info, unsigned code) override;

private:
    void requestDependents();

    engine::Ref<nsTavixsuport::cLoad> m_request = engine::make<nsTavixsuport::cLoad>();
    cLoadDelegate* m_delegate = nullptr;
    State m_state = State::Loading;
    eMapLoadType m_type = eMapLoadType::None;
    uint32_t m_id = 0;
    bool m_dependentsDue = false;
    bool m_withComic = false;
};
