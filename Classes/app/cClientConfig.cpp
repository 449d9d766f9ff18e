/*
 * Loads the game's tables and the stored settings at start, applies the settings to the audio
 * engine and writes changed tables back. A table comes from the writable folder when its copy
 * there loads, and from the package otherwise. From then on its modify flag decides whether
 * SaveTable writes it. m_writableTables is set only when a reload has finished; until then
 * ReloadTable and SaveTable do nothing.
 */
#include "Classes/app/cClientConfig.h"

#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"
#include "common/table/cTableLoadJsonHelper.h"
#include "common/table/iTableManager.h"
#include "engine/audio/Audio.h"
#include "engine/io/FileSystem.h"
#include "engine/io/UserDefaults.h"
#include "engine/scene/Director.h"
#include "tavixsupport/file/cFileSupport.h"
#include "tavixsupport/ui/builder/NodeTools.h"
#include "tavixsupport/ui/effect/cAnimationPackLoader.h"
#include "tavixsupport/ui/effect/iMagicEffectManager.h"
#include "tavixsupport/ui/layout/cSGUIReaderEx.h"
#include "tavixsupport/web/iWebBinding.h"

using engine::Audio;
using nsCommon::cTableLoadJsonHelper;
using nsCommon::GetTableManager;

namespace {

// The same relative folder names the packaged tables and, put after the write path, the player's
// copies.
constexpr char kTableFolder[] = "content/table/";
constexpr char kEnumTable[] = "enum";

struct StoredFlag {
    bool stClientConfig::*field;
    const char* key;
    bool byDefault;
};

// The defaults apply while a key has not been stored, so a first start has both kinds of sound and
// push messages on, and auto fight off.
constexpr StoredFlag kStoredFlags[] = {
    {&stClientConfig::musicEffect, "music_effect_enable", true},
    {&stClientConfig::musicBackground, "music_background_enable", true},
    {&stClientConfig::pushMessage, "push_message_enable", true},
    {&stClientConfig::autoFight, "auto_fight_enable", false},
};

// The package is read when the writable enums are absent or do not load, and what it gave is then
// saved as the writable copy.
void loadEnums(cTableLoadJsonHelper& writable, cTableLoadJsonHelper& packaged) {
    if (writable.IsEnumExistIO(kEnumTable) && GetTableManager()->LoadEnum(kEnumTable, &writable)) return;
    if (GetTableManager()->LoadEnum(kEnumTable, &packaged)) GetTableManager()->SaveEnum(kEnumTable, &writable);
}

void loadTable(int number, cTableLoadJsonHelper& writable, cTableLoadJsonHelper& packaged) {
    auto& tables = *GetTableManager();
    const char* name = gameTable::kNames[number];
    if (!writable.IsTableExistIO(name) || !tables.LoadPropertyTable(number, name, &writable)) {
        // A table that did not load gets no copy: an empty one would hide it once the package is mended.
        if (!tables.LoadPropertyTable(number, name, &packaged)) return;
        // A copy that could not be written stays marked as changed, and is tried again.
        if (!tables.SavePropertyTable(number, name, &writable)) return;
    }
    // Reached only when the table in memory came from the writable copy or has just been saved to
    // it, so SaveTable can skip it until something changes it.
    tables.GetPropertyTable(number)->ClearModifyFlag();
}

}  // namespace

// Both callbacks capture this object, which is why the destructor replaces them with empty ones.
cClientConfig::cClientConfig() {
    GetMagicEffectSound() = {.play = [this](const std::string& file) { return PlayEffectMusic(file); },
                             .stop = [this](unsigned id) { StopEffectMusic(id); }};
}

cClientConfig::~cClientConfig() {
    // The save has to come first, because it needs the table manager that the last step destroys.
    SaveTable();
    cAnimationPackLoader::releaseInstance();
    GetMagicEffectManager()->RemoveAll();
    GetMagicEffectSound() = {};
    Audio::instance().shutDown();
    nsCommon::TableManagerDestroy();
}

bool cClientConfig::Init() {
    if (!ReloadTableProperty()) return false;

    stClientConfig stored;
    LoadClientConfig(stored);
    // These values were just read from the store, so they are applied without being written back.
    UpdateClientConfig(stored, false);

    GetWebBinding()->SetCloseButtonImage(g_GetUICommonName("BackBotton_normal.png"),
                                         g_GetUICommonName("BackBotton_selected.png"));
    cSGUIReaderEx::shareReader()->SetFontMap(g_Text("FontName_SongTypeface").c_str(), kGameFont);
    cSGUIReaderEx::shareReader()->SetFontMap(g_Text("FontName_Blackbody").c_str(), kPlainFont);
    return true;
}

// Settings

void cClientConfig::UpdateClientConfig(const stClientConfig& settings, bool save) {
    // The old and new settings are compared before m_settings is replaced, so the audio is touched
    // only by a real change. Music is paused, not stopped, when switched off, so that switching it
    // on can resume the same track.
    if (m_settings.musicEffect && !settings.musicEffect) Audio::instance().stopAllEffects();
    if (m_settings.musicBackground && !settings.musicBackground) Audio::instance().pauseMusic();
    if (!m_settings.musicBackground && settings.musicBackground) Audio::instance().resumeMusic();
    m_settings = settings;
    if (save) SaveClientConfig();
}

void cClientConfig::LoadClientConfig(stClientConfig& settings) {
    for (const StoredFlag& flag : kStoredFlags) {
        settings.*flag.field = engine::UserDefaults::instance().boolean(flag.key, flag.byDefault);
    }
}

void cClientConfig::SaveClientConfig() const {
    for (const StoredFlag& flag : kStoredFlags) {
        engine::UserDefaults::instance().setBoolean(flag.key, m_settings.*flag.field);
    }
}

// Sound

unsigned cClientConfig::PlayEffectMusic(const std::string& file) const {
    return IsPlayMuiscEffect() && !nsCommon::Is_string_null(file) ? Audio::instance().playEffect(file)
                                                                  : Audio::kNoEffect;
}

// Nothing needs stopping while effects are off, because UpdateClientConfig stopped them all when
// they were switched off.
void cClientConfig::StopEffectMusic(unsigned id) const {
    if (IsPlayMuiscEffect()) Audio::instance().stopEffect(id);
}

void cClientConfig::PlayBackGroundMusic(const std::string& file) const {
    if (IsPlayMuiscBackground() && !nsCommon::Is_string_null(file)) Audio::instance().playMusic(file);
}

void cClientConfig::StopBackGroundMusic() const {
    if (IsPlayMuiscBackground()) Audio::instance().stopMusic();
}

// Tables

void cClientConfig::ReserveTableCopies() {
    auto& files = engine::FileSystem::instance();
    files.reserve(std::string(kTableFolder) + kEnumTable + ".json");
    for (const char* name : gameTable::kNames) files.reserve(std::string(kTableFolder) + name + ".json");
}

bool cClientConfig::ReloadTableProperty() {
    ReserveTableCopies();
    // While the reload runs there is no helper, so neither a save nor a single reload can work
    // with the old one.
    m_writableTables.reset();
    const auto* files = nsTavixsuport::cFileSupport::GetInstance();
    const std::string folder = files->GetWritePath() + kTableFolder;
    // LoadTable saves packaged tables into this folder, so it is created beforehand.
    files->CreateTreeDir(folder);

    auto writable = std::make_unique<cTableLoadJsonHelper>(folder);
    cTableLoadJsonHelper packaged(kTableFolder);
    if (!LoadTable(*writable, packaged)) return false;
    m_writableTables = std::move(writable);
    return true;
}

// The number indexes kNames directly and must lie from 0 to kCount - 1. Only the writable copy is
// read here, without falling back to the package.
bool cClientConfig::ReloadTable(int number) {
    return m_writableTables &&
           GetTableManager()->LoadPropertyTable(number, gameTable::kNames[number], m_writableTables.get());
}

bool cClientConfig::LoadTable(cTableLoadJsonHelper& writable, cTableLoadJsonHelper& packaged) {
    // A table that does not load stays empty; the settings, the other tables and their saves go on without it.
    loadEnums(writable, packaged);
    for (int number = 0; number < gameTable::kCount; ++number) loadTable(number, writable, packaged);
    return true;
}

void cClientConfig::SaveTable() {
    // The destructor also saves, and may run when no tables were ever loaded.
    if (!m_writableTables) return;
    for (int number = 0; number < gameTable::kCount; ++number) {
        nsCommon::iPropertyTable* table = GetTableManager()->GetPropertyTable(number);
        if (!table || !table->GetModifyFlag()) continue;
        // The flag is cleared only after a successful write, so a table whose save failed is
        // written again by the next SaveTable.
        if (GetTableManager()->SavePropertyTable(number, gameTable::kNames[number], m_writableTables.get())) {
            table->ClearModifyFlag();
        }
    }
}

void cClientConfig::SaveScreenCapture(const std::string& path) {
    nsGlobalGuiFunc::GGF_SaveNodeToFile(engine::Director::instance().runningScene(), path);
}
