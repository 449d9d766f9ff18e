/*
 * Walks the hero along a route whose cells move between three maps: ahead, walked and missed.
 * AddRouteInfo fills the cells ahead from a tile layer, Start steps onto the first and replays the
 * stored path, and each step then moves one cell to walked and works out the exits anew. Choosing
 * an exit at a fork keeps what it leads to and moves the rest to missed. The maps, position and
 * current cell can be restored as a whole; the state and the exits lie outside that copy.
 */
#include "Classes/logic/map/cMapRoute.h"

#include <bit>

#include "tavixsupport/ui/tilemap/KxTMXTiledMapEx.h"

using engine::Point;

namespace {

/// The cells of one kind, as changeable as the progress that holds them.
template <typename Progress>
auto& cellsOf(Progress& progress, eRouteType type) {
    return type == eRouteType::Ahead ? progress.ahead : type == eRouteType::Walked ? progress.walked : progress.missed;
}

}  // namespace

void cMapRoute::Init() {
    if (m_state == State::Empty) m_state = State::Prepared;
}

void cMapRoute::Clear() {
    m_state = State::Empty;
    m_now = m_confirmed = {};
    m_exits = 0;
    m_path = {};
    m_cursors = {};
}

bool cMapRoute::SetPathInfo(Json path) {
    if (path.exists()) m_path = JsonDocument(path);
    return path.exists();
}

bool cMapRoute::AddRouteInfo(const std::string& file) {
    if (m_state != State::Prepared) return true;
    const auto* map = nsTavixsuport::KxTMXTiledMapEx::create(file);
    const auto* layer = map ? map->layerNamed("route") : nullptr;
    if (!layer || layer->tiles().empty()) return false;

    for (int y = 0; y < layer->layerSize().height; ++y) {
        for (int x = 0; x < layer->layerSize().width; ++x) {
            const uint32_t gid = layer->tileGIDAt({x, y});
            // A gid of 0 marks an empty tile. The others become types counted from 1 within the
            // tileset: with a first gid of 101, gid 103 gives type 3.
            if (gid != 0)
                AddMapRoute(eRouteType::Ahead, m_map.GetIndex({x, y}), {gid - layer->tileset()->firstGid + 1});
        }
    }
    return true;
}

void cMapRoute::AddMapRoute(eRouteType type, int index, strRouteNodeInfo node) {
    // A cell outside the scene has no index of its own; all of them stored under -1 would be one cell, and no step
    // could reach it.
    if (index != strMapInfo::kOutside) editable(type)[index] = node;
}

void cMapRoute::EraseMapRoute(eRouteType type, int index) {
    editable(type).erase(index);
}

void cMapRoute::InsertMapRoute(eRouteType type, Cells::const_iterator first, Cells::const_iterator last) {
    // Unlike AddMapRoute, this keeps a cell that the map already holds under the same index.
    editable(type).insert(first, last);
}

bool cMapRoute::Start(Point cell) {
    if (m_state != State::Prepared) return true;
    m_now.position = cell;
    if (!m_now.ahead.contains(m_map.GetIndex(cell))) return false;

    // Set before stepOnto, which changes it to Ended if the first cell is the end. The replay
    // needs Started too, or no step would be taken.
    m_state = State::Started;
    stepOnto(cell);
    ClearRecordRoute();
    // The exchange empties m_path, so a record is replayed once; the temporary lives until replay
    // returns.
    replay(std::exchange(m_path, {}).root());
    return true;
}

void cMapRoute::replay(Json path) {
    // Kept across turns, so a turn that leaves out a field has the value of the one before it. The
    // id is an exit bit, not a direction number: 4 means direction 2.
    Point fork;
    uint32_t exit = 0;
    for (const Json turn : path["turn"]) {
        turn.read("x", fork.x);
        turn.read("y", fork.y);
        turn.read("id", exit);
        WalkToPos(fork);
        SelChangeDir(GetRouteDir(exit));
    }
    if (const Json last = path["pos"]; last.isObject()) WalkToPos({last["x"].integer(), last["y"].integer()});
}

bool cMapRoute::WalkToFront() {
    if (m_state != State::Started) return false;
    const auto next = FindNext(m_now.ahead, m_now.position, m_now.cell, GetDefaultRouteDir());
    if (next) stepOnto(*next);
    return next.has_value();
}

bool cMapRoute::WalkToPos(Point cell) {
    // Ends even if the cell is never met, as each step uses up a cell ahead. Steps taken before a
    // failure are not undone.
    while (m_now.position != cell) {
        if (!WalkToFront()) return false;
    }
    return true;
}

void cMapRoute::stepOnto(Point cell) {
    // The cell must be among those ahead, since an empty node has no mapped value; both callers
    // check this first. The node is read before it is moved away.
    auto taken = m_now.ahead.extract(m_map.GetIndex(cell));
    m_now.cell = taken.mapped();
    m_now.position = cell;
    m_now.walked.insert(std::move(taken));
    findExits();
    if (isAtEnd()) m_state = State::Ended;
}

void cMapRoute::findExits() {
    m_exits = 0;
    for (const eRouteDir dir : kRouteDirs) {
        if (!FindNext(m_now.ahead, m_now.position, m_now.cell, dir)) continue;
        // A plain cell has one exit, the first neighbour ahead in the order of kRouteDirs. A cell
        // that lists exits keeps those that also have a cell ahead: type 5 with neighbours in
        // directions 0 and 1 gives 1.
        if (!m_now.cell.listsExits()) {
            m_exits = exitBit(dir);
            return;
        }
        m_exits |= m_now.cell.type & exitBit(dir);
    }
}

bool cMapRoute::SelChangeDir(eRouteDir dir) {
    if (m_state != State::Started || !(m_exits & exitBit(dir))) return false;
    // With a single exit there is nothing to give up. At a fork, all cells ahead become
    // candidates, FindCanArrive moves the reachable ones back, and what remains is missed.
    if (m_exits != exitBit(dir)) {
        Cells unreached = std::exchange(m_now.ahead, {});
        FindCanArrive(strMapInfo::GetNearPointByDir(m_now.position, dir), unreached);
        InsertMapRoute(eRouteType::Missed, unreached.begin(), unreached.end());
    }
    m_exits = exitBit(dir);
    return true;
}

/// Moves the cell, and all that it leads to, from the candidates to the cells ahead.
void cMapRoute::FindCanArrive(Point from, Cells& candidates) {
    std::vector<Point> open{from};
    while (!open.empty()) {
        const Point cell = open.back();
        open.pop_back();
        // Extraction also marks a cell as visited, so loops in the route end here, as do
        // neighbours that are no candidates.
        auto taken = candidates.extract(m_map.GetIndex(cell));
        if (!taken) continue;
        const strRouteNodeInfo node = taken.mapped();
        m_now.ahead.insert(std::move(taken));

        if (node.listsExits()) {
            for (const eRouteDir dir : kRouteDirs) {
                if (node.type & exitBit(dir)) open.push_back(strMapInfo::GetNearPointByDir(cell, dir));
            }
        } else if (node.type < strRouteNodeInfo::kEnd) {
            // A plain cell leads on to one neighbour only, looked for among the candidates so that
            // the search does not turn back.
            if (const auto next = FindNext(candidates, cell, node, eRouteDir::None)) open.push_back(*next);
        }
    }
}

std::optional<Point> cMapRoute::FindNext(const Cells& cells, Point from, strRouteNodeInfo node, eRouteDir dir) const {
    if (node.type == strRouteNodeInfo::kEnd) return std::nullopt;
    for (const eRouteDir tried : kRouteDirs) {
        const Point next = strMapInfo::GetNearPointByDir(from, tried);
        if ((dir == tried || dir == eRouteDir::None) && cells.contains(m_map.GetIndex(next))) return next;
    }
    return std::nullopt;
}

void cMapRoute::RecoverRoute() {
    m_now = m_confirmed;
    // The exits are not part of the restored progress and would still be those of the abandoned
    // position.
    findExits();
}

bool cMapRoute::RouteToBegin(eRouteType type) {
    return m_cursors[static_cast<size_t>(type)].begin(cells(type));
}

std::pair<int, int> cMapRoute::GetRouteIDToNext(eRouteType type) {
    const auto* cell = m_cursors[static_cast<size_t>(type)].next(cells(type));
    return cell ? std::pair{cell->first, static_cast<int>(cell->second.type)} : std::pair{strMapInfo::kOutside, -1};
}

const cMapRoute::Cells& cMapRoute::cells(eRouteType type) const {
    return cellsOf(m_now, type);
}

cMapRoute::Cells& cMapRoute::editable(eRouteType type) {
    return cellsOf(m_now, type);
}

int cMapRoute::GetRouteDirCout() const {
    return std::popcount(m_exits);
}

eRouteDir cMapRoute::GetDefaultRouteDir(uint32_t exits) {
    // An empty set has 32 trailing zeros, which the cap turns into None; a set of 6 gives
    // direction 1.
    return std::min(static_cast<eRouteDir>(std::countr_zero(exits)), eRouteDir::None);
}

eRouteDir cMapRoute::GetRouteDir(uint32_t bit) {
    return std::has_single_bit(bit) ? GetDefaultRouteDir(bit) : eRouteDir::None;
}
