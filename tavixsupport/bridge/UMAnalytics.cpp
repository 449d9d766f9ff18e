/*
 * Turns usage events into bridge commands. The class methods forward to the free functions, which
 * pack name, value, attributes and label into one payload joined by "_" and send it through
 * RequestAsync. No callback is passed, so an event leaves the bridge's pending callback empty.
 */
#include "tavixsupport/bridge/UMAnalytics.h"

#include "engine/core/Log.h"
#include "tavixsupport/bridge/JavaBridge.h"

namespace {

/// Looks like JSON, but the host expects the values unquoted.
std::string attributeText(const UMAttributes& attributes) {
    std::string pairs;
    // The map yields its keys in sorted order, so equal attributes give equal text: level=3 and
    // mode=hard become {"level":3,"mode":hard}, and an empty map becomes {}. Nothing is escaped,
    // so quotes and commas reach the host as they are.
    for (const auto& [key, value] : attributes) {
        if (!pairs.empty()) pairs += ',';
        pairs += '"' + key + "\":" + value;
    }
    return '{' + pairs + '}';
}

void logAndSend(const std::string& command, const std::string& payload) {
    // The payload is an argument and not the format, so a percent sign in an attribute is printed
    // as it stands.
    engine::log("%s", payload.c_str());
    RequestAsync(command, payload);
}

}  // namespace

void UMAnalytics::RecordEvent(const std::string& name) {
    AndroidUmengEventString(name);
}

void UMAnalytics::RecordEventValue(const std::string& name, const std::string& value) {
    AndroidUmengEventString(name, value);
}

void UMAnalytics::RecordEventAttributes(const std::string& name, const UMAttributes& attributes) {
    AndroidUmengEventHashMap(name, attributes);
}

void UMAnalytics::BeginEvent(const std::string& name) {
    AndroidUmengEventBeginString(name);
}

void UMAnalytics::EndEvent(const std::string& name) {
    AndroidUmengEventEndString(name);
}

void UMAnalytics::BeginEventAttributes(const std::string& name, const std::string& label,
                                       const UMAttributes& attributes) {
    // The label moves behind the attributes here, to match the parameter order of the free
    // function.
    AndroidUmengKVEventBegin(name, attributes, label);
}

void UMAnalytics::EndEventAttributes(const std::string& name, const std::string& label) {
    AndroidUmengKVEventEnd(name, label);
}

UMAnalytics* GetUMAnalytics() {
    // Built at the first call and shared from then on; callers must not delete it.
    static UMAnalytics analytics;
    return &analytics;
}

void AndroidUmengEventString(const std::string& name) {
    RequestAsync("JNI_UMENG_EVENT_STRING1", name);
}

void AndroidUmengEventString(const std::string& name, const std::string& value) {
    // "buy" and "gold" travel as "buy_gold". The separator is not escaped, so "a_b" with "c" gives
    // the same text as "a" with "b_c".
    RequestAsync("JNI_UMENG_EVENT_STRING2", name + "_" + value);
}

void AndroidUmengEventBeginString(const std::string& name) {
    RequestAsync("JNI_UMENG_EVENT_BEGIN1", name);
}

void AndroidUmengEventBeginString(const std::string& name, const std::string& value) {
    RequestAsync("JNI_UMENG_EVENT_BEGIN2", name + "_" + value);
}

void AndroidUmengEventEndString(const std::string& name) {
    RequestAsync("JNI_UMENG_EVENT_END1", name);
}

void AndroidUmengEventEndString(const std::string& name, const std::string& value) {
    RequestAsync("JNI_UMENG_EVENT_END2", name + "_" + value);
}

void AndroidUmengEventHashMap(const std::string& name, const UMAttributes& attributes) {
    logAndSend("JNI_UMENG_EVENT_MAP", name + "_" + attributeText(attributes));
}

void AndroidUmengKVEventBegin(const std::string& name, const UMAttributes& attributes, const std::string& label) {
    // The attributes sit between name and label: "fight_{"level":3}_boss".
    logAndSend("JNI_UMENG_KV_EVENT_BEGIN", name + "_" + attributeText(attributes) + "_" + label);
}

void AndroidUmengKVEventEnd(const std::string& name, const std::string& label) {
    RequestAsync("JNI_UMENG_KV_EVENT_END", name + "_" + label);
}
