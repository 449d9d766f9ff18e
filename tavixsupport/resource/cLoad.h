#pragma once

#include <set>
#include <string>
#include <vector>

#include "tavixsupport/resource/HeldDelegate.h"

namespace nsTavixsuport {

/// A group of resource requests that answers its delegate once: when all are present, or at the first failure.
/// The group passes itself as `other`, so the delegate finds its user pointer in other->GetUserData().
class cLoad : public engine::Object, public cLoadDelegate {
public:
    using Names = std::vector<std::string>;
    enum class Status { Idle, Requested, Failed, Downloading, Done };

    static cLoad* Create();

    // Each of these starts a group of its own.
    static bool s_LoadStatue(cLoadDelegate* delegate, const std::string& name, void* userData = nullptr);
    static bool s_LoadStatue(cLoadDelegate* delegate, const Names& names, void* userData = nullptr);
    static bool s_LoadStatue(cLoadDelegate* delegate, const std::vector<int>& tableIds, const Names& names,
                             void* userData = nullptr);
    static bool s_LoadTableStatue(cLoadDelegate* delegate, int tableId, const std::string& key,
                                  void* userData = nullptr);
    static bool s_LoadTableStatue(cLoadDelegate* delegate, int tableId, const Names& keys, void* userData = nullptr);

    // Each of these forgets the previous batch. False, with no answer to come, for an empty list.
    bool LoadStatue(cLoadDelegate* delegate, const std::string& name, void* userData = nullptr);
    bool LoadStatue(cLoadDelegate* delegate, const Names& names, void* userData = nullptr);
    /// names[i] is a row of table tableIds[i], or a file where that is kNoTable.
    bool LoadStatue(cLoadDelegate* delegate, const std::vector<int>& tableIds, const Names& names,
                    void* userData = nullptr);
    bool LoadTableStatue(cLoadDelegate* delegate, int tableId, const std::string& key, void* userData = nullptr);
    bool LoadTableStatue(cLoadDelegate* delegate, int tableId, const Names& keys, void* userData = nullptr);

    // Single members can be neither paused nor stopped.
    bool Pause(const std::string& /*name*/) { return false; }
    bool Pause(int /*tableId*/, const std::string& /*key*/) { return false; }
    bool Stop(const std::string& /*name*/) { return false; }
    bool Stop(int /*tableId*/, const std::string& /*key*/) { return false; }

    /// The delegate is kept alive until the answer. One that is replaced, by null too, hears nothing more.
    void SetDelegate(cLoadDelegate* delegate) { m_delegate = delegate; }
    Status GetStatus() const { return m_status; }

    bool OnLoad(cLoadDelegate* other, const strResInfo& info) override;
    bool OnBegin(cLoadDelegate* other, const strResInfo& info) override;
    bool OnError(cLoadDelegate* other, const strResInfo& info, unsigned code) override;
    bool OnSuccess(cLoadDelegate* other, const strResInfo& info) override;
    bool OnPress(unsigned percent, cLoadDelegate* other, const strResInfo& info) override;
    void* GetUserData() override { return m_userData; }
    bool IsErrorToReLoad() override { return m_reloadOnError; }
    bool SetErrorToReLoad(bool reload) override;

private:
    bool hasOpenMembers() const { return m_membersToAccept > 0 || !m_pendingKeys.empty(); }
    void dropDelegateUnlessRestarted();

    HeldDelegate m_delegate;
    Status m_status = Status::Idle;
    void* m_userData = nullptr;
    bool m_reloadOnError = false;
    size_t m_membersToAccept = 0;
    std::set<uint32_t> m_pendingKeys;
};

}  // namespace nsTavixsuport
