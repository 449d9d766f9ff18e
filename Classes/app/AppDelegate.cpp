#include "Classes/app/AppDelegate.h"

#include "Classes/app/Features.h"
#include "Classes/app/MainLogic.h"
#include "Classes/app/ServerConfig.h"
#include "Classes/app/cActionRecovery.h"
#include "Classes/app/cClientConfig.h"
#include "Classes/logic/login/cPlatformLogic.h"
#include "Classes/logic/login/cPushNotice.h"
#include "Classes/model/GameData.h"
#include "Classes/net/NotificationWrapper.h"
#include "Classes/util/UISetup.h"
#include "Classes/view/login/HelloWorld.h"
#include "common/event/cEventSet.h"
#include "common/text/ResourceLoader.h"
#include "engine/audio/Audio.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "engine/io/OpeningNote.h"
#include "engine/io/UserDefaults.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "tavixsupport/bridge/JavaBridge.h"
#include "tavixsupport/file/cFileSupport.h"
#include "tavixsupport/resource/cDownload.h"
#include "tavixsupport/resource/cResourceManager.h"
#include "tavixsupport/ui/layout/cSGUIReaderEx.h"

namespace {

constexpr engine::Size kLayoutSize{640, 960};
constexpr float kFrameInterval = 1.f / 60;

/// The smallest size of the window's shape that holds a layout, so that nothing is stretched.
engine::Size designSizeFor(engine::Size window) {
    if (window.width * kLayoutSize.height > window.height * kLayoutSize.width) {
        return {window.width * kLayoutSize.height / window.height, kLayoutSize.height};
    }
    return {kLayoutSize.width, window.height * kLayoutSize.width / window.width};
}

void subscribeToPurge() {
    nsCommon::GetStaticEventSet()->AddEvent(nsCommon::kPurgeEvent);
    nsCommon::GetStaticEventSet()->SubscribeEvent(nsCommon::kPurgeEvent, nsCommon::Subscriber(&AppPurgeClean));
    engine::Director::instance().setPurgeHook([] {
        nsCommon::cEventArgs args;
        nsCommon::GetStaticEventSet()->FireEvent(nsCommon::kPurgeEvent, args);
        nsCommon::ReleaseEventSet();
    });
}

/// A phone keeps the process after the game has exited, and starts the game in it again: what the last start left in
/// the game's own state goes first, while released singletons still answer null to the destructors.
void startAfresh() {
    static bool startedBefore = false;
    if (std::exchange(startedBefore, true) && !engine::renewAll()) {
        engine::log("AppDelegate: some of the last start's state is still held, and stays as it was");
    }
    ReopenSingletons();
    nsTavixsuport::g_GetResouceManager()->Restart();
}

/// What the client keeps for itself under the writable root: no download may replace it, and the crash guard, which
/// removes what its note names, must know all of it before it runs.
void reserveOwnFiles() {
    auto& files = engine::FileSystem::instance();
    files.reserve(engine::UserDefaults::kFileName);
    files.reserve(nsTavixsuport::cFileSupport::GetInstance()->GetLogFileName());
    files.reserve(nsTavixsuport::cDownload::GetVersionNowFile());
    cClientConfig::ReserveTableCopies();
}

bool isMusicOn() {
    const cClientConfig* config = cClientConfig::getInstance();
    return config && config->IsPlayMuiscBackground();
}

}  // namespace

bool AppDelegate::launch(const Options& options) {
    reserveOwnFiles();
    // A downloaded file that ended the last start as it opened would end this one too.
    engine::OpeningNote::setAsideUnfinished();
    startAfresh();
    subscribeToPurge();
    auto& view = engine::View::instance();
    view.setDesignSize(designSizeFor(view.frameSize()));
    engine::Director::instance().setFrameInterval(kFrameInterval);
    nsTavixsuport::cFileSupport::GetInstance()->Init();

    ServerConfig::getInstance()->getConfigFromFile(options.serverConfig);
    ServerConfig::getInstance()->Init();
    ResourceLoader::getInstance()->loadStringResource("config/strings.xml");
    cClientConfig::getInstance()->Init();
    g_IniInfo();

    engine::Director::instance().runScene(options.firstScene ? options.firstScene() : HelloWorld::scene());
    return true;
}

void AppDelegate::enterBackground() {
    engine::Director::instance().stopAnimation();
    if (isMusicOn()) engine::Audio::instance().pauseMusic();
    if (MainLogic* logic = MainLogic::getInstance()) logic->AppToBackground();
}

void AppDelegate::enterForeground() {
    engine::Director::instance().startAnimation();
    if (isMusicOn()) engine::Audio::instance().resumeMusic();
    if (MainLogic* logic = MainLogic::getInstance()) logic->AppToForeground();
}

std::string AppDelegate::handleHostCommand(const std::string& command, const std::string& payload) {
    if (command != "JNI_LOGIN_OUT") return notifyOrderNo(command, payload);
    MainLogic_LogOut();
    return {};
}

bool AppPurgeClean(const nsCommon::cEventArgs&) {
    features::release();
    cPlatformLogic::GetInstance()->ReleaseView();
    cSGUIReaderEx::purgeKxSGUIReader();
    cClientConfig::releaseInstance();
    ResourceLoader::cleanup();
    NotificationWrapper::cleanup();
    GameData::releaseInstance();
    MainLogic::releaseInstance();
    ServerConfig::releaseInstance();
    ReleasePushNoticeInstance();
    ReleaseActionRecovery();
    return true;
}
