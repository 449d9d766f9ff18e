#include "tavixsupport/resource/iDownload.h"

#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "tavixsupport/resource/cDownloadHttp.h"

namespace nsTavixsuport {

unsigned iDownload::GetDownloadFeature(const strResInfo& info) {
    if (info.name.empty()) return 0;
    if (info.type == eResType::TableRow) return kFeatureSigned | kFeatureCompressed;
    if (info.name.ends_with(".ver")) return kFeatureFile | kFeatureVersionList;
    if (info.name.ends_with(".zip")) return kFeatureFile | kFeatureArchive;
    return kFeatureFile;
}

bool iDownload::CanSaveToFileMidway(unsigned feature) {
    return !(feature & (kFeatureSigned | kFeatureCompressed)) && (feature & (kFeatureFile | kFeatureArchive));
}

bool iDownload::IsStorableName(std::string_view name) {
    return engine::FileSystem::instance().isStorable(name);
}

bool iDownload::IsStorableNameOrSay(std::string_view name) {
    if (IsStorableName(name)) return true;
    engine::log("Download: the server's name \"%s\" cannot be stored as it stands, and nothing is written under it",
                engine::printableName(name).c_str());
    return false;
}

engine::Ref<iDownload> CreateDownload(eDownloadWay way) {
    if (way != eDownloadWay::Http) return nullptr;
    return engine::make<cDownloadHttp>();
}

bool DestroyDownload(engine::Ref<iDownload>* download) {
    if (!download || !*download) return false;
    (*download)->Release();
    download->reset();
    return true;
}

}  // namespace nsTavixsuport
