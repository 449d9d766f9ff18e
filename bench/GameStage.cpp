/*
 * Fills the game's global state with files, texts, configuration and cards for a benchmark, and
 * clears it again at the end. Stages must follow one another and not overlap, as the destructor
 * releases the data that a second one would be using.
 */
#include "bench/GameStage.h"

#include "Classes/app/cClientConfig.h"
#include "Classes/model/GameData.h"
#include "Classes/util/UISetup.h"
#include "common/text/ResourceLoader.h"
#include "engine/io/FileSystem.h"
#include "tavixsupport/file/cFileSupport.h"
#include "tavixsupport/ui/effect/cAnimationPackLoader.h"
#include "tavixsupport/ui/effect/iMagicEffectManager.h"
#include "velmora/Settings.h"

namespace bench {

GameStage::GameStage(int cardCount) {
    const std::string pack = velmora::settings::kPackDir;
    // Set before the texts and the configuration are loaded, since these are named relative to the
    // package.
    engine::FileSystem::instance().setPackagedRoot(pack + "/package");
    nsTavixsuport::cFileSupport::GetInstance()->Init();
    ResourceLoader::getInstance()->loadStringResource("config/strings.xml");
    cClientConfig::getInstance()->Init();
    cClientConfig::getInstance()->UpdateClientConfig({}, false);
    g_IniInfo();

    const JsonDocument kinds = JsonDocument::load(pack + "/world/cards.json");
    for (int index = 0; index < cardCount; ++index) {
        const auto card = engine::make<stCard>();
        // Starts at 1, because a deployment marks an empty slot with 0.
        card->playerCardId = index + 1;
        // The kinds repeat when there are more cards than kinds: with 3 kinds, index 3 takes the
        // first again.
        card->cardId = card->icon = kinds[index % kinds.root().size()]["id"].integer();
        card->isHero = index == 0;
        card->level = card->star = 1;
        card->maxStar = 5;
        g_GetCardBag()->AddCard(card);
    }
}

GameStage::~GameStage() {
    GetMagicEffectManager()->RemoveAll();
    cAnimationPackLoader::getInstance()->RemoveAllAnimations();
    GameData::releaseInstance();
}

}  // namespace bench
