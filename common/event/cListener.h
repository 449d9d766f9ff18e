#pragma once

#include <vector>

namespace nsCommon {

class cListener;

/// Base of an object that is listed in a registry for as long as it lives.
class iListen {
public:
    explicit iListen(cListener* registry = nullptr);
    iListen(const iListen& other) : iListen(other.m_listener) {}
    /// Moves to the other's registry.
    iListen& operator=(const iListen& other);
    virtual ~iListen();

    /// Forgets the registry without leaving it.
    void ClearListener() { m_listener = nullptr; }

private:
    cListener* m_listener;
};

/// A registry of listeners in the order of registering. Either side may be destroyed first.
class cListener {
public:
    cListener() = default;
    cListener(const cListener&) = delete;
    cListener& operator=(const cListener&) = delete;
    virtual ~cListener() { ClearListen(); }

    /// False for null. A listener is listed once, however often it registers.
    virtual bool RegisterListen(iListen* listen);
    virtual bool UnregisterListen(iListen* listen);
    void ClearListen();

    unsigned GetListenCount() const { return static_cast<unsigned>(m_listens.size()); }
    iListen* GetListen(unsigned index) const { return index < m_listens.size() ? m_listens[index] : nullptr; }

private:
    std::vector<iListen*> m_listens;
};

}  // namespace nsCommon
