/*
 * Declares the usage events in two forms: a class whose event methods hold no state, and the free
 * functions that they forward to, which build and send the commands.
 */
#pragma once

#include <map>
#include <string>

using UMAttributes = std::map<std::string, std::string>;

/// Usage events for the host's analytics service. Each call is one bridge command; nothing is buffered.
class UMAnalytics {
public:
    void RecordEvent(const std::string& name);
    // The value is appended to the name with "_" in a single payload.
    void RecordEventValue(const std::string& name, const std::string& value);
    void RecordEventAttributes(const std::string& name, const UMAttributes& attributes);
    void BeginEvent(const std::string& name);
    void EndEvent(const std::string& name);
    // Takes the label before the attributes, whereas AndroidUmengKVEventBegin takes it after them.
    void BeginEventAttributes(const std::string& name, const std::string& label, const UMAttributes& attributes);
    // Sends only name and label, so both must repeat those of the begin call for the two payloads
    // to correspond.
    void EndEventAttributes(const std::string& name, const std::string& label);

    // The host sees to these three by itself.
    void Init(const std::string& /*appKey*/) {}
    void ChecckUpdate(const std::string& /*title*/, const std::string& /*cancel*/, const std::string& /*confirm*/) {}
    void OnlineConfigCallback(const std::string& /*config*/) {}
};

// Never null; the same object at each call, owned by the function.
UMAnalytics* GetUMAnalytics();

void AndroidUmengEventString(const std::string& name);
void AndroidUmengEventString(const std::string& name, const std::string& value);
void AndroidUmengEventBeginString(const std::string& name);
void AndroidUmengEventBeginString(const std::string& name, const std::string& value);
void AndroidUmengEventEndString(const std::string& name);
void AndroidUmengEventEndString(const std::string& name, const std::string& value);
// Logs the payload before sending it. Attribute values go out without quotes, in the key order of
// the map.
void AndroidUmengEventHashMap(const std::string& name, const UMAttributes& attributes);
void AndroidUmengKVEventBegin(const std::string& name, const UMAttributes& attributes, const std::string& label);
void AndroidUmengKVEventEnd(const std::string& name, const std::string& label);
