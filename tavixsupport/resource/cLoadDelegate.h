#pragma once

#include <cstdint>
#include <string>

namespace nsTavixsuport {

enum class eResType : unsigned { File = 0, TableRow = 1, Unset = 2 };

/// The table id that stands for "a file, not a row".
constexpr int kNoTable = -1;

/// Names a file or one row of a property table.
struct strResInfo {
    eResType type = eResType::Unset;
    std::string name;  ///< a relative path, or a row key
    int tableId = kNoTable;

    /// What identifies the resource in every queue and list.
    uint32_t key() const;
};

/// Whatever waits for a resource. It must also be an engine::Object: it is kept alive until it has its answer.
class cLoadDelegate {
public:
    virtual ~cLoadDelegate() = default;

    /// False refuses the request.
    virtual bool OnLoad(cLoadDelegate* /*other*/, const strResInfo&) { return true; }
    /// The resource is missing and has been queued.
    virtual bool OnBegin(cLoadDelegate* /*other*/, const strResInfo&) { return true; }
    /// `code` is the HTTP status, or -1.
    virtual bool OnError(cLoadDelegate* other, const strResInfo& info, unsigned code) = 0;
    /// The resource is present. This may come before the request returns.
    virtual bool OnSuccess(cLoadDelegate* other, const strResInfo& info) = 0;
    virtual bool OnPress(unsigned /*percent*/, cLoadDelegate* /*other*/, const strResInfo&) { return true; }

    virtual void* GetUserData() { return nullptr; }
    virtual bool IsErrorToReLoad() { return false; }
    virtual bool SetErrorToReLoad(bool) { return false; }
};

}  // namespace nsTavixsuport
