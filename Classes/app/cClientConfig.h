#pragma once

#include <memory>
#include <string>

#include "common/Singleton.h"

namespace nsCommon {
class cTableLoadJsonHelper;
}

/// The game's property tables, by their numbers in the table manager.
namespace gameTable {
enum : int {
    kMagicEffect,
    kMapSection,
    kMapStage,
    kMapScene,
    kNewbieGuide,
    kMapEffect,
    kFirstName,
    kSecondName,
    kCount
};

/// Their names, for files and for the download server.
inline constexpr const char* kNames[kCount] = {"magiceffect", "mapsection", "mapstage",  "mapscene",
                                               "newbieguild", "mapeffect",  "firstName", "secondName"};
}  // namespace gameTable

/// The player's settings.
struct stClientConfig {
    bool musicEffect = false;
    bool musicBackground = false;
    bool pushMessage = false;
    bool autoFight = false;
};

/// Keeps the player's settings and applies them to the sound; loads the game's tables and saves those that changed.
class cClientConfig : public Singleton<cClientConfig> {
public:
    cClientConfig();
    ~cClientConfig();

    /// False, with nothing else done, when a table does not load.
    bool Init();
    /// Keeps the player's copies of the tables under the writable root out of reach of downloads and of the crash
    /// guard. A file beside them, such as the whole section table, may still be downloaded there.
    static void ReserveTableCopies();

    const stClientConfig& GetClientConfig() const { return m_settings; }
    bool IsPlayMuiscEffect() const { return m_settings.musicEffect; }
    bool IsPlayMuiscBackground() const { return m_settings.musicBackground; }
    bool IsPushMessage() const { return m_settings.pushMessage; }
    void UpdateClientConfig(const stClientConfig& settings, bool save);
    static void LoadClientConfig(stClientConfig& settings);
    void SaveClientConfig() const;

    /// These four do nothing while their kind of sound is off, or for the names "" and "0".
    unsigned PlayEffectMusic(const std::string& file) const;
    void StopEffectMusic(unsigned id) const;
    void PlayBackGroundMusic(const std::string& file) const;
    void StopBackGroundMusic() const;

    bool ReloadTableProperty();
    /// Reads one table again from its writable copy, which a developer may have edited meanwhile.
    bool ReloadTable(int number);
    /// A writable copy that loads wins, since downloaded rows live there; else the packaged table becomes that copy.
    static bool LoadTable(nsCommon::cTableLoadJsonHelper& writable, nsCommon::cTableLoadJsonHelper& packaged);
    void SaveTable();
    void AppToBackground() { SaveTable(); }

    /// Writes a picture of the running scene.
    static void SaveScreenCapture(const std::string& path);

private:
    stClientConfig m_settings;
    std::unique_ptr<nsCommon::cTableLoadJsonHelper> m_writableTables;
};
