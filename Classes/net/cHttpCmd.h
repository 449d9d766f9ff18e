#pragma once

#include <array>
#include <memory>

#include "Classes/net/iHttpCmd.h"

namespace engine {
class Node;
}

/// The one command builder: encodes parameters, signs them and hands the body to the request queue.
class cHttpCmd : public iHttpCmd {
public:
    static cHttpCmd* GetInstance();
    /// Destroys the builder; the next one starts without addresses.
    static void Clean();

    /// The signed text that carries already encoded parameters.
    static std::string signedBody(std::string_view service, std::string_view method, std::string_view parameters);

    void begin(eHttpServices service, std::string_view method, UrlSlot slot);
    void setUrl(UrlSlot slot, const std::string& url);

    iHttpCmd* AddParam(std::string_view text) override { return append("String", text); }
    iHttpCmd* AddParam(int value) override { return append("Integer", std::to_string(value)); }
    iHttpCmd* AppendMap(std::string_view json) override { return append("Map", json); }
    iHttpCmd* AppendArrayString(std::string_view json) override { return append("Array!P!java.lang.String", json); }
    iHttpCmd* AppendArrayInt(std::string_view json) override { return append("Array!P!java.lang.Integer", json); }
    iHttpCmd* AppendListString(std::string_view json) override { return append("List!P!java.lang.String", json); }
    iHttpCmd* AppendListInt(std::string_view json) override { return append("List!P!java.lang.Integer", json); }
    iHttpCmd* AppendArrayString(std::span<const std::string> values) override;
    iHttpCmd* AppendArrayInt(std::span<const int> values) override;
    iHttpCmd* AppendListString(std::span<const std::string> values) override;
    iHttpCmd* AppendListInt(std::span<const int> values) override;
    bool Submit(const std::string& tag, const ReplyCallback& callback) override;

private:
    iHttpCmd* append(std::string_view type, std::string_view value);
    std::string* url(UrlSlot slot);

    static inline std::unique_ptr<cHttpCmd> m_pHttpCmd;

    eHttpServices m_service = eHttpServices::Login;
    std::string m_method;
    std::string m_parameters;
    bool m_holdsSeparator = false;
    UrlSlot m_slot = UrlSlot::Game;
    std::array<std::string, 5> m_urls;
};

/// Adapts a reply handler to the request queue's callback form.
engine::Callback<engine::Node*, void*> queueCallback(const ReplyCallback& callback);
