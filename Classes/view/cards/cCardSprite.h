#pragma once

#include <string>
#include <vector>

#include "Classes/logic/cards/CardForms.h"
#include "engine/scene/Sprite.h"
#include "tavixsupport/resource/cLoadDelegate.h"

/// The picture of a card, a prop or a title. One that is not on the device shows a placeholder while it downloads.
class cCardSprite : public engine::Sprite, public nsTavixsuport::cLoadDelegate {
public:
    static constexpr int kBackgroundTag = 11;
    static constexpr int kFrameTag = 12;

    /// Null for a number that is no form.
    static cCardSprite* Create(uint32_t id, eCardForm form, eCardBGForm bg = eCardBGForm::None);
    /// May be called again to show another picture.
    bool Init(uint32_t id, eCardForm form, eCardBGForm bg);

    uint32_t GetPictureId() const { return m_id; }
    eCardForm GetForm() const { return m_form; }
    bool ChangeCardBG(eCardBGForm bg);
    void SetShowGray(bool gray);
    bool IsShowGray() const { return m_gray; }

    /// The path of a file on the device. Without one it is empty, and `downloadName` says what to fetch.
    static std::string GetCardName(uint32_t id, eCardForm form, eCardType type, bool checkPresent = true,
                                   std::string* downloadName = nullptr);
    static engine::Rect GetCardTextureRect(eCardForm form);
    /// The distinct suffixes of the forms from `from` up to, but without, `to`.
    static bool GetCardSuffix(eCardForm from, eCardForm to, std::vector<std::string>& out);

    bool OnBegin(cLoadDelegate* other, const nsTavixsuport::strResInfo& info) override;
    bool OnSuccess(cLoadDelegate* other, const nsTavixsuport::strResInfo& info) override;
    /// The placeholder stays, but no longer says that the picture is on its way.
    bool OnError(cLoadDelegate* other, const nsTavixsuport::strResInfo& info, unsigned code) override;

private:
    bool showFile(const std::string& file);
    void addSurround(eCardBGForm bg, eCardType type, int zOrder, int tag);
    void removeSurrounds();
    void stopWaiting();

    eCardForm m_form = eCardForm::Card;
    uint32_t m_id = kNoCardPicture;
    bool m_gray = false;
    /// The download that this sprite waits for; one for an earlier picture may still be under way.
    std::string m_awaited;
};
