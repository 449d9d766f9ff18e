/*
 * Writes the routing data into a request's tag as a JSON object, and reads it back from there.
 */
#include "Classes/net/RoutingTag.h"

#include "common/json/Json.h"

std::string ComposeTag(eHttpServices service, unsigned kind, const std::string& param) {
    JsonDocument tag = JsonDocument::object();
    tag.set("Server", service).set("Method", kind);
    if (!param.empty()) tag.set("param", param);
    return tag.print();
}

bool SplitTag(eHttpServices& service, unsigned& kind, std::string* param, std::string_view tag) {
    const JsonDocument document = JsonDocument::parse(tag);
    // Leaving before the first assignment is what keeps the caller's values untouched.
    if (document.root().isNull()) return false;
    service = static_cast<eHttpServices>(document["Server"].integer());
    document.root().read("Method", kind);
    if (param) *param = document["param"].text();
    return true;
}
