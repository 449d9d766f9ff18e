#include "Classes/model/SysMessage.h"

#include "Classes/model/Records.h"

namespace {

/// More showings than anyone would sit through; it keeps a damaged count from using up the memory.
constexpr int kMostShowings = 1000;

}  // namespace

bool SysMessage::UpdateData(Json json) {
    json.read("id", id);
    json.read("type", type);
    json.read("context", context);
    json.read("count", count);
    json.read("speed", speed);
    return !json.isNull();
}

bool SysMessageList::UpdateData(Json json) {
    if (json.isNull()) return false;
    messages.clear();
    for (const Json element : json["msg"]) append(SysMessage(element));
    return true;
}

bool SysMessageList::addData(Json json) {
    if (json.isNull()) return false;
    for (const Json element : json["msg"]) {
        const SysMessage message(element);
        if (!findRecord(messages, &SysMessage::id, message.id)) append(message);
    }
    sortData();
    return true;
}

void SysMessageList::sortData() {
    std::ranges::stable_sort(messages, compare);
}

void SysMessageList::append(const SysMessage& message) {
    messages.insert(messages.end(), std::clamp(message.count, 1, kMostShowings), message);
}
