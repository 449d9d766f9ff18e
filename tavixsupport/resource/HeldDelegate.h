#pragma once

#include "engine/core/Ref.h"
#include "tavixsupport/resource/cLoadDelegate.h"

namespace nsTavixsuport {

/// A load delegate, possibly null, kept alive through the counted object that it also is.
class HeldDelegate {
public:
    HeldDelegate(cLoadDelegate* delegate = nullptr)
        : m_delegate(delegate), m_owner(dynamic_cast<engine::Object*>(delegate)) {}

    cLoadDelegate* get() const { return m_delegate; }
    cLoadDelegate* operator->() const { return m_delegate; }
    explicit operator bool() const { return m_delegate != nullptr; }
    bool operator==(const cLoadDelegate* delegate) const { return m_delegate == delegate; }

private:
    cLoadDelegate* m_delegate;
    engine::Ref<engine::Object> m_owner;
};

}  // namespace nsTavixsuport
