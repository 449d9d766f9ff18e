/*
 * Builds commands as text and posts them, using one shared builder. `GetCmd` resets it, the append
 * methods add typed values to one parameter string, and `Submit` signs that string and queues it.
 * Server addresses are kept from one command to the next until `Clean`. Replies come back through
 * `queueCallback`, which runs the handler inside `g_HandleAndAnnounce`.
 */
#include "Classes/net/cHttpCmd.h"

#include "Classes/model/GameData.h"
#include "Classes/net/NotificationWrapper.h"
#include "Classes/util/Texts.h"
#include "common/Singleton.h"
#include "common/codec/Base64.h"
#include "common/codec/MD5.h"
#include "engine/core/Log.h"
#include "tavixsupport/http/WWHttp.h"
#include "velmora/Settings.h"

namespace {

constexpr std::string_view kItemSeparator = "!DP!";
constexpr std::string_view kTypeSeparator = "!P!";

template <class Value>
std::string printArray(std::span<const Value> values) {
    JsonDocument array = JsonDocument::array();
    for (const Value& value : values) array.append(value);
    return array.print();
}

/// Joins the fields that are not empty.
std::string join(std::initializer_list<std::string_view> fields, char separator) {
    std::string text;
    for (const std::string_view field : fields) {
        // A command without parameters thus becomes service, method and digest, with no doubled
        // separator.
        if (field.empty()) continue;
        if (!text.empty()) text += separator;
        text += field;
    }
    return text;
}

/// Whether the value, between the separators that frame it, would add one: "!DP" or "P!x" do as well as "!DP!".
bool breaksFraming(std::string_view value) {
    std::string framed(kTypeSeparator);
    framed.append(value).append(kItemSeparator);
    // The search starts at 1 to pass over the leading separator. For the value "a!DP" the framed
    // text is "!P!a!DP!DP!": "!DP!" is found at 4 instead of 7, where the trailing one begins, so
    // the value is rejected.
    return framed.find(kTypeSeparator, 1) != std::string::npos ||
           framed.find(kItemSeparator) != framed.size() - kItemSeparator.size();
}

}  // namespace

cHttpCmd* cHttpCmd::GetInstance() {
    if (!m_pHttpCmd) m_pHttpCmd = std::make_unique<cHttpCmd>();
    return m_pHttpCmd.get();
}

void cHttpCmd::Clean() {
    m_pHttpCmd.reset();
}

std::string cHttpCmd::signedBody(std::string_view service, std::string_view method, std::string_view parameters) {
    // The digest is taken over the plain parameters, not their Base64 form, and the key goes into
    // the digest only, not into the body as text.
    nsCommon::MD5 digest(join({service, method, parameters, velmora::settings::kSigningKey}, '$'));
    std::string encoded;
    nsCommon::Base64::encode(parameters, encoded, /*lineBreaks=*/true);
    return join({service, method, encoded, nsCommon::StringToUpper(digest.toString())}, '&');
}

void cHttpCmd::begin(eHttpServices service, std::string_view method, UrlSlot slot) {
    m_service = service;
    m_method = method;
    m_slot = slot;
    // Parameters stay in the builder after `Submit`, so without this reset the next command would
    // carry them too.
    m_parameters.clear();
    m_holdsSeparator = false;
}

void cHttpCmd::setUrl(UrlSlot slot, const std::string& address) {
    if (std::string* stored = url(slot)) *stored = address;
}

iHttpCmd* cHttpCmd::AppendArrayString(std::span<const std::string> values) {
    return AppendArrayString(printArray(values));
}

iHttpCmd* cHttpCmd::AppendArrayInt(std::span<const int> values) {
    return AppendArrayInt(printArray(values));
}

iHttpCmd* cHttpCmd::AppendListString(std::span<const std::string> values) {
    return AppendListString(printArray(values));
}

iHttpCmd* cHttpCmd::AppendListInt(std::span<const int> values) {
    return AppendListInt(printArray(values));
}

bool cHttpCmd::Submit(const std::string& tag, const ReplyCallback& callback) {
    const std::string* address = url(m_slot);
    WWHttp* queue = Singleton<WWHttp>::getInstance();
    if (!address || !queue) return false;
    // The mark is checked only here because the append methods return the builder for chaining and
    // cannot report a failure.
    if (m_holdsSeparator) {
        // The format has no escapes: the server would read the rest of the text as further parameters.
        g_ShowToast("input_has_separator");
        return false;
    }
    queue->httpPost(tag, *address, signedBody(serviceName(m_service), m_method, m_parameters), queueCallback(callback));
    return true;
}

iHttpCmd* cHttpCmd::append(std::string_view type, std::string_view value) {
    // Once set, the mark stays until the next `begin`, so a later harmless value does not clear
    // it. JSON values are checked in the same way.
    m_holdsSeparator |= breaksFraming(value);
    if (!m_parameters.empty()) m_parameters += kItemSeparator;
    // The number 7 followed by the text abc gives "Integer!P!7!DP!String!P!abc".
    m_parameters.append(type).append(kTypeSeparator).append(value);
    return this;
}

std::string* cHttpCmd::url(UrlSlot slot) {
    // The slot is a plain number underneath, so a value cast from outside the enum is possible; it
    // is logged and gives null. The pointer leads into the builder and ends with it.
    const auto index = static_cast<std::size_t>(slot);
    if (index < m_urls.size()) return &m_urls[index];
    engine::log("URL TYPE ERROR!!!");
    return nullptr;
}

engine::Callback<engine::Node*, void*> queueCallback(const ReplyCallback& callback) {
    // The retained copy keeps the handler's target alive until the reply arrives.
    return [callback = callback.retaining()](engine::Node*, void* data) {
        const auto& received = *static_cast<const stHttpReply*>(data);
        // With an empty callback, the default of `Submit`, the reply is neither parsed nor
        // announced.
        if (callback) g_HandleAndAnnounce([&] { callback(Reply(received.tag, received.data)); });
    };
}

iHttpCmd* GetCmd(eHttpServices service, std::string_view method, UrlSlot slot) {
    cHttpCmd::GetInstance()->begin(service, method, slot);
    return cHttpCmd::GetInstance();
}

iHttpCmd* GetPlayerCmd(eHttpServices service, std::string_view method) {
    return GetCmd(service, method)->AddParam(g_GetPlayerId());
}

void SetGameServerUrl(UrlSlot slot, const std::string& url) {
    cHttpCmd::GetInstance()->setUrl(slot, url);
}

void CleanHttpCmd() {
    // Pointers from `GetCmd` are invalid after this, and the addresses have to be set again.
    cHttpCmd::Clean();
}
