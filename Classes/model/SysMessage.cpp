#include "Classes/model/SysMessage.h"

#include "Classes/model/Records.h"

namespace {

/// More showings than anyone would sit through; it keeps a damaged count from using up the memory.
constexpr int kMostShowings = 1000;
/// Each showing scrolls by for some seconds, so more than this would not be shown in a day of play. A flood of
/// pushes beyond it loses its least urgent showings instead of filling the memory.
constexpr size_t kMostWaiting = 1000;
/// The ticker draws its line as one picture. At its font a thousand letters are some 11,000 points wide, near the
/// widest picture that many devices can draw, and take minutes to scroll by; a text is cut past that, which also keeps
/// what the waiting showings hold to about a megabyte.
constexpr size_t kLongestText = 1024;

/// Cut where a character begins, so that no half of one is left at the end.
void cutToLongest(std::string& text) {
    if (text.size() <= kLongestText) return;
    size_t end = kLongestText;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
}

}  // namespace

bool SysMessage::UpdateData(Json json) {
    json.read("id", id);
    json.read("type", type);
    json.read("context", context);
    cutToLongest(context);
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
    // A list read whole keeps the server's order, so it is sorted once before anything is placed in it.
    if (!std::ranges::is_sorted(messages, compare)) sortData();
    for (const Json element : json["msg"]) {
        const SysMessage message(element);
        if (!findRecord(messages, &SysMessage::id, message.id)) insertInOrder(message);
    }
    return true;
}

void SysMessageList::sortData() {
    std::ranges::stable_sort(messages, compare);
}

void SysMessageList::append(const SysMessage& message) {
    messages.insert(messages.end(), std::clamp(message.count, 1, kMostShowings), message);
    dropLeastUrgent();
}

// Where a sort after appending would put it, behind those of its type that wait already, without sorting the rest.
void SysMessageList::insertInOrder(const SysMessage& message) {
    const auto place = std::ranges::upper_bound(messages, message, compare);
    messages.insert(place, std::clamp(message.count, 1, kMostShowings), message);
    dropLeastUrgent();
}

// The next showing is at the end, so the front holds those that would be shown last.
void SysMessageList::dropLeastUrgent() {
    if (messages.size() > kMostWaiting) messages.erase(messages.begin(), messages.end() - kMostWaiting);
}
