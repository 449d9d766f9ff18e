#pragma once

#include <map>
#include <optional>
#include <utility>

#include "Classes/logic/map/MapTypes.h"
#include "common/json/Json.h"

/// The cells of a scene's route, sorted into those ahead, walked and missed, and the hero's place among them.
/// Everything since the last point that the server confirmed can be undone.
class cMapRoute {
public:
    using Cells = std::map<int, strRouteNodeInfo>;

    /// The size is read anew at each use, and must outlive the route.
    explicit cMapRoute(const strMapInfo& map) : m_map(map) {}

    // Preparing. These leave a route that has started as it is.

    void Init();
    /// Keeps the server's record of the way so far, for `Start` to replay.
    bool SetPathInfo(Json path);
    /// Reads the layer "route" of a tile map.
    bool AddRouteInfo(const std::string& file);
    /// Map edits. Like every change since the last confirmed point, `RecoverRoute` undoes them.
    void AddMapRoute(eRouteType type, int index, strRouteNodeInfo node);
    void EraseMapRoute(eRouteType type, int index);
    void InsertMapRoute(eRouteType type, Cells::const_iterator first, Cells::const_iterator last);
    /// False when that is not a cell of the route.
    bool Start(engine::Point cell);
    void Clear();

    // Walking

    bool WalkToFront();
    bool WalkToPos(engine::Point cell);
    /// At a fork, what only the other exits lead to is missed from now on. False for a direction that is no exit.
    bool SelChangeDir(eRouteDir dir);

    /// Makes the present state the one that `RecoverRoute` returns to.
    // The whole state is kept: a confirmed cell at (0, 0) is a cell like any other, not a sign that none was kept.
    void ClearRecordRoute() { m_confirmed = m_now; }
    /// Goes back to the last confirmed point. A route that has reached its end stays ended.
    void RecoverRoute();

    /// Starts giving the cells of one kind, one at a time; false when there are none.
    bool RouteToBegin(eRouteType type);
    /// The next cell's index and type; both are -1 once every cell has been given.
    std::pair<int, int> GetRouteIDToNext(eRouteType type);

    const Cells& cells(eRouteType type) const;
    engine::Point position() const { return m_now.position; }
    uint32_t exits() const { return m_exits; }
    bool isOnPlainPath() const { return m_state == State::Started && m_now.cell.type == strRouteNodeInfo::kPath; }
    bool isAtEnd() const { return m_now.cell.type == strRouteNodeInfo::kEnd; }
    int GetRouteDirCout() const;
    eRouteDir GetDefaultRouteDir() const { return GetDefaultRouteDir(m_exits); }

    /// The lowest direction of a set of exits.
    static eRouteDir GetDefaultRouteDir(uint32_t exits);
    /// `None` for anything but the bit of one direction.
    static eRouteDir GetRouteDir(uint32_t bit);

private:
    enum class State { Empty, Prepared, Started, Ended };

    struct Progress {
        Cells ahead;
        Cells walked;
        Cells missed;
        engine::Point position;
        strRouteNodeInfo cell;
    };

    std::optional<engine::Point> FindNext(const Cells& cells, engine::Point from, strRouteNodeInfo node,
                                          eRouteDir dir) const;
    void FindCanArrive(engine::Point from, Cells& candidates);
    void stepOnto(engine::Point cell);
    Cells& editable(eRouteType type);
    void findExits();
    void replay(Json path);

    const strMapInfo& m_map;
    State m_state = State::Empty;
    Progress m_now;
    Progress m_confirmed;
    uint32_t m_exits = 0;
    JsonDocument m_path;
    std::array<CellCursor, 3> m_cursors;
};
