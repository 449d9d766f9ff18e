/*
 * Loads one secret shop offer over its present values, and tells which goods types count as cards.
 */
#include "Classes/model/giftbag/tagSecretShop.h"

namespace {

constexpr int kCardGoods = 2;
constexpr int kCardPieceGoods = 8;

}  // namespace

bool g_IsCardGoods(int type) {
    return type == kCardGoods || type == kCardPieceGoods;
}

void tagSecretShopData::Load(Json json) {
    json.read("objType", objType);
    json.read("objIcon", objIcon);
    json.read("objQuality", objQuality);
    // Read as an integer first, then widened; without the key the old amount stands.
    if (int num = 0; json.read("objNum", num)) objNum = static_cast<float>(num);
    json.read("objName", objName);
    // Needs `objType` read beforehand: type 8 takes its id from "objCardId", the others from
    // "objId".
    json.read(objType == kCardPieceGoods ? "objCardId" : "objId", objId);
    json.read("status", status);
    json.read("changeType", changeType);
    json.read("changeNum", changeNum);
    json.read("changeIcon", changeIcon);
    json.read("sandId", sandId);
    json.read("remainNum", remainNum);
    json.read("type", type);
}
