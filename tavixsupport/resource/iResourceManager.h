#pragma once

#include <string>
#include <vector>

#include "tavixsupport/resource/cLoadDelegate.h"

namespace nsTavixsuport {

class iDownload;

/// Where the game asks for files and table rows that may not be on the device yet.
/// Every accepted request ends with one OnSuccess or OnError: at once when the resource is present.
class iResourceManager {
public:
    using Names = std::vector<std::string>;

    virtual ~iResourceManager() = default;

    virtual uint32_t GetResKey(const strResInfo& info) const = 0;
    virtual bool HaveResouce(const std::string& name) const = 0;
    virtual bool HaveTableItem(int tableId, const std::string& key) const = 0;

    virtual bool LoadTableItem(cLoadDelegate* delegate, int tableId, const std::string& key) = 0;
    virtual bool LoadRescouce(cLoadDelegate* delegate, const std::string& name) = 0;
    // The list forms request each element by itself. They fail only for an empty list or an invalid delegate.
    virtual bool LoadTableItem(cLoadDelegate* delegate, int tableId, const Names& keys) = 0;
    virtual bool LoadRescouce(cLoadDelegate* delegate, const Names& names) = 0;
    /// names[i] is a row of table tableIds[i], or a file where that is kNoTable.
    virtual bool LoadRescouce(cLoadDelegate* delegate, const std::vector<int>& tableIds, const Names& names) = 0;

    /// Starts the version update.
    virtual bool UpdateRes() = 0;
    virtual bool IsUpdateing() const = 0;
    /// The engine has no resource manager of its own to hand out.
    virtual void* GetTavixResouceManager() const { return nullptr; }
    virtual iDownload* GetDownload() const = 0;
    virtual bool SetDownloadURL(const std::string& url, eResType type) = 0;

    virtual bool IsValidLoadDelegate(cLoadDelegate*) const { return true; }
    /// Counting by hand, where a HeldDelegate will not do.
    virtual bool RetainLoadDelegate(cLoadDelegate*) { return true; }
    virtual bool ReleaseLoadDelegate(cLoadDelegate*) { return true; }
};

}  // namespace nsTavixsuport
