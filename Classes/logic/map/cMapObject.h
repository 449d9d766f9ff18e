#pragma once

#include <map>
#include <utility>

#include "Classes/logic/map/MapTypes.h"
#include "common/json/Json.h"

/// The treasures and figures of a scene by cell. Those removed since the last confirmed point can be put back.
class cMapObject {
public:
    using Objects = std::map<int, strObjectInfo>;

    /// The size is read anew at each use, and must outlive the store.
    explicit cMapObject(const strMapInfo& map) : m_map(map) {}

    void Init();
    /// Between `Init` and `Start`, takes a map info's "role" and "treasure". Without "role" it takes neither.
    bool AddObject(Json info);
    bool Start();
    void Clear();

    const Objects& objects(eObjectType type) const { return m_kinds[static_cast<size_t>(type)].standing; }
    /// Puts an object on a cell, in place of any of its kind there.
    void AddMapObject(eObjectType type, int index, strObjectInfo info);
    /// Takes an object off a cell, to be put back by `RecoverObject`.
    void EraseMapObject(eObjectType type, int index);
    /// Both kinds.
    void RemoveObject(int index);
    /// Starts giving the objects of one kind, one at a time; false when there are none.
    bool ObjectToBegin(eObjectType type);
    /// The next object's cell index and icon; both are -1 once every object has been given.
    std::pair<int, int64_t> GetObjectIDToNext(eObjectType type);
    void ClearRecordObjet();
    /// Puts the figures back, and the treasures too if asked.
    void RecoverObject(bool withTreasure);

private:
    enum class State { Empty, Prepared, Started };

    struct Kind {
        Objects standing;
        Objects removed;
        CellCursor cursor;
    };

    Kind& kind(eObjectType type) { return m_kinds[static_cast<size_t>(type)]; }
    void AddObject(Json list, eObjectType type);

    const strMapInfo& m_map;
    State m_state = State::Empty;
    std::array<Kind, 2> m_kinds;
};
