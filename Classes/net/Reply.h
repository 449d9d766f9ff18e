#pragma once

#include <string>

#include "Classes/net/RoutingTag.h"
#include "common/json/Json.h"
#include "engine/core/Callback.h"

/// A server's answer: the envelope {"errorCode": ..., "msg": ...} and the tag of the request.
///
///     void ShopLoading::onList(const Reply& reply) {
///         if (!reply.okOrShowError()) return;
///         m_list.UpdateData(reply.msg());
///     }
///
/// Its views last as long as the call; keep a `JsonDocument` copy of anything needed later.
class Reply {
public:
    Reply(std::string tag, std::string_view text) : m_tag(std::move(tag)), m_document(JsonDocument::parse(text)) {}

    /// False for text that is not JSON, and for JSON null.
    bool parsed() const { return !root().isNull(); }
    int errorCode() const { return root()["errorCode"].integer(); }
    bool ok() const { return parsed() && errorCode() == 0; }
    /// Like `ok`, and shows the server's text when it has refused.
    bool okOrShowError() const;
    /// Shows the server's text when it has refused.
    void showError() const;

    Json root() const { return m_document.root(); }
    Json msg() const { return root()["msg"]; }

    const std::string& tag() const { return m_tag; }
    /// What `ComposeTag` put into the tag.
    RoutingTag route() const;

private:
    std::string m_tag;
    JsonDocument m_document;
};

/// Receives the answer to a request. Its target is kept alive until then.
using ReplyCallback = engine::Callback<const Reply&>;
