/*
 * Runs a load in up to two requests: first a row or the section table, then, once a section, stage
 * or scene row has arrived, the rows and files that it names. Ini sets up the state and sends the
 * first request; OnSuccess either sends the second or ends the load. The state stays readable
 * afterwards for callers that poll it instead of passing a delegate.
 */
#include "Classes/logic/map/cMapLoad.h"

#include "Classes/logic/map/MapTables.h"
#include "Classes/util/ErrorLog.h"
#include "common/text/StringFormat.h"

using nsTavixsuport::kNoTable;
using nsTavixsuport::strResInfo;

namespace {

constexpr char kSectionTableFile[] = "content/table/mapsection.iex";

/// Rows and files that are fetched together.
struct Batch {
    // Parallel lists: each name is a row key in the table at the same position, or a file path
    // where that table is kNoTable.
    std::vector<int> tables;
    std::vector<std::string> names;

    void add(int table, std::string name) {
        tables.push_back(table);
        names.push_back(std::move(name));
    }
};

Batch sectionDependents(uint32_t id, bool withComic) {
    Batch batch;
    const auto section = MapSectionRow::find(id);
    if (!section) return batch;
    for (const std::string& key : section->stageKeys) batch.add(MapStageRow::kTable, key);
    if (withComic) {
        for (const std::string& page : section->comicPages()) batch.add(kNoTable, page);
    }
    return batch;
}

Batch stageDependents(uint32_t id) {
    Batch batch;
    if (const auto stage = MapStageRow::find(id)) {
        for (const std::string& key : stage->sceneKeys) batch.add(MapSceneRow::kTable, key);
    }
    return batch;
}

Batch sceneDependents(uint32_t id) {
    Batch batch;
    const auto scene = MapSceneRow::find(id);
    if (!scene) return batch;
    // The stage's row comes along with the scene: 0x20101 also asks for key "201" of the stage
    // table.
    batch.add(MapStageRow::kTable, mapRowKey(MapIds::GetStageId(id)));
    for (const std::string& image : scene->images) batch.add(kNoTable, g_GetMapImageName(image));
    for (const std::string& tileset : scene->tilesets) batch.add(kNoTable, g_GetMapTsxName(tileset));
    batch.add(kNoTable, g_GetMapGroundName(scene->config.ground));
    batch.add(kNoTable, g_GetMapRouteName(scene->config.route));
    batch.add(kNoTable, g_GetMapObjectName(scene->config.objects));
    return batch;
}

/// The effect rows are kept apart from the three tables of the map's organisation.
int tableOf(eMapLoadType type) {
    return type == eMapLoadType::Effect ? MapEffectRow::kTable : cMapLoad::GetPropertyId(type);
}

}  // namespace

bool cMapLoad::Ini(eMapLoadType type, uint32_t id, cLoadDelegate* delegate, bool withComic) {
    const bool wholeTable = type == eMapLoadType::SectionTable;
    // A refusal here leaves the load in progress as it was; a request that is not accepted further
    // down abandons it.
    if (type >= eMapLoadType::None || (id == mapId::kNone && !wholeTable)) return false;

    // The fields are set before the request goes out, because its callbacks may run inside the
    // call below and read them.
    m_delegate = delegate;
    m_withComic = withComic;
    m_state = State::Loading;
    m_type = type;
    m_id = id;
    m_dependentsDue = !wholeTable && type != eMapLoadType::Effect;
    const bool accepted = wholeTable ? m_request->LoadStatue(this, std::string(kSectionTableFile))
                                     : m_request->LoadTableStatue(this, tableOf(type), mapRowKey(id));
    if (!accepted) abandon();
    return accepted;
}

void cMapLoad::DelUseLoadDelegate(const cLoadDelegate* delegate) {
    // The comparison keeps a delegate that has been replaced from silencing the present one. The
    // load itself goes on and still moves m_state.
    if (m_delegate == delegate) m_delegate = nullptr;
}

void cMapLoad::abandon() {
    m_delegate = nullptr;
    m_state = State::Loading;
    m_type = eMapLoadType::None;
    m_request->SetDelegate(nullptr);
}

int cMapLoad::GetPropertyId(eMapLoadType type) {
    switch (type) {
        case eMapLoadType::Section: return MapSectionRow::kTable;
        case eMapLoadType::Stage: return MapStageRow::kTable;
        case eMapLoadType::Scene: return MapSceneRow::kTable;
        default: return kNoTable;
    }
}

bool cMapLoad::OnBegin(cLoadDelegate* other, const strResInfo& info) {
    if (m_state != State::Loading) return true;
    m_state = State::Downloading;
    if (m_delegate) m_delegate->OnBegin(other, info);
    return true;
}

bool cMapLoad::OnPress(unsigned percent, cLoadDelegate* other, const strResInfo& info) {
    if (m_delegate) m_delegate->OnPress(percent, other, info);
    return true;
}

bool cMapLoad::OnSuccess(cLoadDelegate* other, const strResInfo& info) {
    // The flag falls before the second request is sent, since that request may succeed at once and
    // re-enter this method, which must then end the load.
    if (std::exchange(m_dependentsDue, false)) {
        requestDependents();
        return true;
    }
    m_state = State::Done;
    // State and m_delegate are settled before the callback, as it may call Ini again; changing
    // them afterwards would spoil the new load.
    if (cLoadDelegate* waiting = std::exchange(m_delegate, nullptr)) waiting->OnSuccess(other, info);
    return true;
}

bool cMapLoad::OnError(cLoadDelegate* other, const strResInfo& info, unsigned) {
    g_PrintLog(nsCommon::StringFormat("load error name:%s, id:%d", info.name, info.tableId));
    m_state = State::Failed;
    if (cLoadDelegate* waiting = std::exchange(m_delegate, nullptr)) waiting->OnError(other, info, 0);
    return true;
}

void cMapLoad::requestDependents() {
    // m_dependentsDue is raised for sections, stages and scenes alone, so the last arm means a
    // scene.
    const Batch batch = m_type == eMapLoadType::Section ? sectionDependents(m_id, m_withComic)
                        : m_type == eMapLoadType::Stage ? stageDependents(m_id)
                                                        : sceneDependents(m_id);
    m_request->LoadStatue(this, batch.tables, batch.names);
}
