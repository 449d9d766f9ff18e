#include "Classes/model/Destiny.h"

#include "Classes/model/Records.h"
#include "common/text/StringUtils.h"

namespace {

/// Far more types than the tree has; it keeps a damaged count from using up the memory.
constexpr int kMostTypes = 1000;
/// Far more than the points of a type's board; a longer list is cut.
constexpr size_t kMostDestinies = 100;
/// What a type that "typeStart" leaves out counts as.
constexpr int kFinished = 1;

}  // namespace

bool Destiny::UpdateData(Json json) {
    if (json.isNull()) return false;
    json.read("id", id);
    json.read("status", status);
    if (!json["des"].isString()) return true;

    // Empty fields keep their places, so that "10::5" gives no attack rather than an attack of 5.
    const std::vector<std::string> tokens = nsCommon::StringSplit(json["des"].text(), ":");
    int unused = 0;
    std::size_t next = 0;
    for (int* field : {&hp, &atk, &agi, &def, &mag, &unused, &pointCost, &goldCost}) {
        *field = next < tokens.size() ? nsCommon::StringToInt(tokens[next++]) : 0;
    }
    return true;
}

bool DestinyList::UpdateData(Json array) {
    if (array.isNull()) return false;
    destinies = loadRecords<Destiny>(array, kMostDestinies, "destinies of a type");
    return true;
}

Destiny* DestinyList::findById(int id) {
    return findRecord(destinies, &Destiny::id, id);
}

void DestinyList::putDestiny(int id, int status) {
    for (Destiny& destiny : destinies) {
        if (destiny.id == id) destiny.status = status;
    }
}

bool PlayerDestiny::UpdateData(Json json) {
    m_typeStatus.clear();
    m_lists.clear();
    if (json.isNull()) return false;
    json.read("destinyNum", destinyNum);
    json.read("mapfirstNum", mapfirstNum);
    json.read("mapNum", mapNum);
    json.read("desHp", desHp);
    json.read("desAtk", desAtk);
    json.read("desMag", desMag);
    json.read("desDef", desDef);
    json.read("desAgi", desAgi);

    const Json info = json["info"];
    info.read("type", typeCount);
    for (int type = 1; type <= std::min(typeCount, kMostTypes); ++type) {
        const std::string key = std::to_string(type);
        m_typeStatus[type] = info["typeStart"][key].integer(kFinished);
        m_lists.emplace(type, info[key]);
    }
    return true;
}

int PlayerDestiny::getTypeStatus(int type) const {
    const auto found = m_typeStatus.find(type);
    return found == m_typeStatus.end() ? -1 : found->second;
}

DestinyList* PlayerDestiny::getDestinyList(int type) {
    const auto found = m_lists.find(type);
    return found == m_lists.end() ? nullptr : &found->second;
}
