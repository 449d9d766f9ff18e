#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "Classes/net/Reply.h"
#include "Classes/net/eHttpServices.h"

/// Which server a command goes to.
enum class UrlSlot : uint16_t { Game = 0, Sdk = 2, ServerList = 3, PushToken = 4 };

/// Builds one command from its parameters, in the order of the server's method:
///
///     GetCmd(eHttpServices::Shop, "shop")->AddParam(g_GetPlayerId())->AddParam(goodId)
///         ->Submit("TAG_shop", {this, &ShopLoading::onBought});
class iHttpCmd {
public:
    virtual ~iHttpCmd() = default;

    virtual iHttpCmd* AddParam(std::string_view text) = 0;
    virtual iHttpCmd* AddParam(int value) = 0;
    // The text forms take JSON that is ready to send.
    virtual iHttpCmd* AppendMap(std::string_view json) = 0;
    virtual iHttpCmd* AppendArrayString(std::string_view json) = 0;
    virtual iHttpCmd* AppendArrayString(std::span<const std::string> values) = 0;
    virtual iHttpCmd* AppendArrayInt(std::string_view json) = 0;
    virtual iHttpCmd* AppendArrayInt(std::span<const int> values) = 0;
    virtual iHttpCmd* AppendListString(std::string_view json) = 0;
    virtual iHttpCmd* AppendListString(std::span<const std::string> values) = 0;
    virtual iHttpCmd* AppendListInt(std::string_view json) = 0;
    virtual iHttpCmd* AppendListInt(std::span<const int> values) = 0;

    /// Signs and queues the command. False, and no reply will come, when it cannot be sent as it is.
    virtual bool Submit(const std::string& tag, const ReplyCallback& callback = {}) = 0;
};

/// Starts a command on the shared builder. Submit it before starting another.
iHttpCmd* GetCmd(eHttpServices service, std::string_view method, UrlSlot slot = UrlSlot::Game);
/// Starts a game command whose first parameter is the logged-in player's id, as nearly all are.
iHttpCmd* GetPlayerCmd(eHttpServices service, std::string_view method);

void SetGameServerUrl(UrlSlot slot, const std::string& url);
void CleanHttpCmd();
