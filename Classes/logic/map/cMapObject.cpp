/*
 * Stores the objects of a scene by kind, each kind with one map for the standing objects and one
 * for the removed, both keyed by cell index. Init opens the store for loading and Start closes it
 * to `AddObject(Json)`; placing and erasing ask for no state. Erasing moves an entry to the
 * removed map, from which RecoverObject can bring it back until ClearRecordObjet drops it.
 */
#include "Classes/logic/map/cMapObject.h"

void cMapObject::Init() {
    if (m_state == State::Empty) m_state = State::Prepared;
}

bool cMapObject::Start() {
    if (m_state != State::Prepared) return false;
    m_state = State::Started;
    return true;
}

void cMapObject::Clear() {
    m_state = State::Empty;
    m_kinds = {};
}

bool cMapObject::AddObject(Json info) {
    if (m_state != State::Prepared || !info["role"].exists()) return false;
    AddObject(info["role"], eObjectType::Role);
    AddObject(info["treasure"], eObjectType::Treasure);
    return true;
}

void cMapObject::AddObject(Json list, eObjectType type) {
    // An element without an icon has that of the one before it.
    strObjectInfo object;
    for (const Json element : list) {
        element.read("icon", object.icon);
        const int index = m_map.GetIndex(element["x"].id(), element["y"].id());
        // Outside the scene there is no cell to stand on: kept under -1, such objects would replace one another.
        if (index != strMapInfo::kOutside) AddMapObject(type, index, object);
    }
}

void cMapObject::AddMapObject(eObjectType type, int index, strObjectInfo info) {
    kind(type).standing[index] = info;
}

void cMapObject::EraseMapObject(eObjectType type, int index) {
    Kind& each = kind(type);
    // Extracting from an empty cell gives an empty node, and inserting that does nothing. If the
    // cell already has a removed object, the earlier one is kept.
    each.removed.insert(each.standing.extract(index));
}

void cMapObject::RemoveObject(int index) {
    for (const eObjectType type : {eObjectType::Treasure, eObjectType::Role}) EraseMapObject(type, index);
}

bool cMapObject::ObjectToBegin(eObjectType type) {
    return kind(type).cursor.begin(kind(type).standing);
}

std::pair<int, int64_t> cMapObject::GetObjectIDToNext(eObjectType type) {
    const auto* object = kind(type).cursor.next(kind(type).standing);
    return object ? std::pair{object->first, int64_t{object->second.icon}}
                  : std::pair{strMapInfo::kOutside, int64_t{-1}};
}

void cMapObject::ClearRecordObjet() {
    for (Kind& each : m_kinds) each.removed.clear();
}

void cMapObject::RecoverObject(bool withTreasure) {
    // An object whose cell has been taken again is not merged, so the newer one stays. Whatever is
    // left over is then dropped, treasures included.
    const auto putBack = [](Kind& each) { each.standing.merge(each.removed); };
    putBack(kind(eObjectType::Role));
    if (withTreasure) putBack(kind(eObjectType::Treasure));
    ClearRecordObjet();
}
