/*
 * Turns resources into download requests, reply bodies into content, and names from the version
 * list into the files to fetch. The feature bits must be the same for a request and its reply,
 * since they decide both how the text is packed and how the body is unpacked. Names of cards are
 * expanded into picture paths through the table of families. When an update ends, the player is
 * told of a refusal and the table configuration is reloaded if something changed.
 */
#include "Classes/net/cDownloadLogic.h"

#include "Classes/app/cClientConfig.h"
#include "Classes/logic/cards/cCardLogic.h"
#include "Classes/net/cHttpCmd.h"
#include "Classes/util/Texts.h"
#include "Classes/view/cards/cCardSprite.h"
#include "engine/core/Immortal.h"
#include "engine/io/FileSystem.h"
#include "tavixsupport/file/cDataProcess.h"
#include "tavixsupport/file/cFileSupport.h"
#include "tavixsupport/resource/cResourceManager.h"
#include "tavixsupport/web/UrlCoding.h"

using namespace nsTavixsuport;

namespace {

constexpr char kCardRoot[] = "content/card/";

/// Card pictures of one kind: their subfolder, and the card forms from `firstForm` up to `endForm`.
struct CardFamily {
    const char* subfolder;
    eCardForm firstForm;
    eCardForm endForm;
};
constexpr CardFamily kCardFamilies[] = {{"role/", eCardForm::Card, eCardForm::TreasureCard},
                                        {"treasure/", eCardForm::TreasureCard, eCardForm::Title}};

// Matches the subfolder with a slash on both sides, so "content/card/role/12" belongs to the first
// family. Null for a name in neither subfolder, which leaves `DealUpdateData` without files.
const CardFamily* familyOf(const std::string& name) {
    for (const CardFamily& family : kCardFamilies) {
        if (name.find(std::string("/") + family.subfolder) != std::string::npos) return &family;
    }
    return nullptr;
}

/// The files on this device for one card picture or, with `everyForm`, for all the pictures of a card.
std::vector<std::string> cardFiles(const CardFamily& family, const std::string& stem, bool everyForm) {
    // The empty suffix stands for the stem as it is, and is the only one when a single picture is
    // wanted.
    std::vector<std::string> suffixes{""};
    if (everyForm) cCardSprite::GetCardSuffix(family.firstForm, family.endForm, suffixes);

    const cCardLogic& format = *cCardLogic::GetInstance();
    std::vector<std::string> files;
    for (const std::string& suffix : suffixes) {
        files.push_back(kCardRoot + format.GetCardMidFold() + family.subfolder + stem + suffix +
                        format.GetLoadCardExt());
    }
    return files;
}

/// What names the resource to the server.
std::optional<std::string> parametersOf(const strResInfo& resource) {
    if (resource.type == eResType::File) return resource.name;
    // The id indexes `kNames` below, so it is checked against both ends first. Without a result
    // here no request is made.
    if (resource.type != eResType::TableRow || resource.tableId < 0 || resource.tableId >= gameTable::kCount) {
        return std::nullopt;
    }
    // Table T and row R give "String!P!T!DP!String!P!R", the same form that `cHttpCmd` builds for
    // two text parameters.
    return std::string("String!P!") + gameTable::kNames[resource.tableId] + "!DP!String!P!" + resource.name;
}

}  // namespace

cDownloadLogic* cDownloadLogic::GetInstance() {
    return &engine::renewable<cDownloadLogic>();
}

engine::Ref<KxHttpRequestEx> cDownloadLogic::DealDownLoadPreData(strDownloadInfo* info, unsigned feature,
                                                                 bool lengthOnly) {
    auto text = parametersOf(info->resource);
    if (!text) return nullptr;
    // Signing comes before compression, so the signature covers the plain parameters and the
    // compressed text contains the whole signed body.
    if (feature & kFeatureSigned) text = cHttpCmd::signedBody("downloadService", "download", *text);

    auto request = engine::make<KxHttpRequestEx>();
    request->userData = info;
    request->url = g_GetResouceManager()->GetDownload()->GetDownloadURL(info->resource.type);
    // A length query is not posted, whatever the features: its text goes into the address, signed
    // if asked for but not compressed.
    if (!lengthOnly && (feature & (kFeatureSigned | kFeatureCompressed))) {
        request->kind = KxHttpRequestEx::Kind::Post;
        request->data = feature & kFeatureCompressed ? cDataProcess::CompressData(*text, cDataProcess::kZlib) : *text;
    } else {
        request->kind = lengthOnly ? KxHttpRequestEx::Kind::LengthOnly : KxHttpRequestEx::Kind::Get;
        // libcurl refuses an address with a blank, and that would be taken for a cut and resumed for ever.
        request->url += UrlEncode(*text);
    }
    return request;
}

std::optional<std::string> cDownloadLogic::DealDownLoadAftData(KxHttpResponseEx* reply, strDownloadInfo*,
                                                               unsigned feature) {
    if (!reply) return std::nullopt;
    // Only a failure with a definite status other than OK counts as a refusal. A transfer that
    // failed with status 0 or with OK still hands on the body it has.
    const bool refused = !reply->succeeded && reply->status > 0 && reply->status != engine::kHttpOk;
    if (refused) return std::nullopt;
    return feature & kFeatureCompressed ? cDataProcess::DecompressData(reply->body, cDataProcess::kZlib) : reply->body;
}

bool cDownloadLogic::DealUpdateData(const std::string& name, bool& upToDate, bool& advanceAnyway,
                                    std::vector<std::string>& files) {
    files.clear();
    upToDate = advanceAnyway = false;
    // This must stay ahead of the directory branch, which joins the name to the write path and
    // removes the tree there.
    if (!iDownload::IsStorableName(name)) return false;

    const cFileSupport& paths = *cFileSupport::GetInstance();
    if (paths.IsDirectory(name)) {
        paths.RemoveTreeDir(paths.GetWritePath() + name);
        // A directory has nothing to fetch, so the result is true with an empty list, and this
        // flag tells that apart from a download.
        upToDate = true;
        return true;
    }

    // A whole card counts as updated even if some of its pictures fail: they are fetched again when needed.
    const bool isWholeCard = paths.GetFileExt(name).empty();
    advanceAnyway = isWholeCard;
    // Outside the card folder a name stands for itself, and one without an extension gives no
    // files and so false. Inside it, a name with an extension gives one picture and a name without
    // gives the card's forms; the extension in the list comes from the device's format, not from
    // the name.
    if (name.find(kCardRoot) == std::string::npos) {
        if (!isWholeCard) files = {name};
    } else if (const CardFamily* family = familyOf(name)) {
        files = cardFiles(*family, paths.GetFileNameNotExt(name), isWholeCard);
    }
    return !files.empty();
}

void cDownloadLogic::DealUpdateEnd(bool changed) {
    // Otherwise the player would never learn why nothing new arrives.
    const iDownload& download = *g_GetResouceManager()->GetDownload();
    if (download.IsServerUnusable()) g_ShowToast("Download_Server_Unusable");
    if (download.IsUpdateRefusedForSize()) g_ShowToast("Download_Update_Too_Large");
    // The messages above come first because they are due even when nothing has changed.
    if (!changed) return;
    if (cClientConfig* config = cClientConfig::getInstance()) config->ReloadTableProperty();
}
