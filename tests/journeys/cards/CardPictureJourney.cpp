/*
 * Checks which picture file a card ends up showing, from the placeholder during a download to the
 * pixels drawn from a compressed texture, and how card faces turn in a row. Sprites are compared
 * with the texture cache by file, so a test waits for a download and then asks which texture the
 * sprite holds. Some tests change how time waits for the network or what the device reports, and
 * set it back for what follows.
 */
#include "Classes/model/GameData.h"
#include "Classes/view/cards/CardDetailPage.h"
#include "Classes/view/cards/CardPagePanel.h"
#include "Classes/view/cards/cCardContentView.h"
#include "Classes/view/cards/cCardSprite.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TextureCompression.h"
#include "engine/scene/ColorLayer.h"
#include "tavixsupport/resource/cResourceManager.h"
#include "tavixsupport/ui/effect/iMagicEffectManager.h"
#include "tests/journeys/cards/OwnCards.h"
#include "tests/peers/Device.h"
#include "tests/support/journey/ContentPoint.h"
#include "tests/support/journey/Journey.h"

namespace {

using CardPictures = Journey;
using testing::ElementsAre;

constexpr int kDownloadedKind = 703;

// The cache is searched by file name and the texture objects are compared. The first check keeps a
// sprite without a texture from matching a file that is not in the cache.
bool shows(const engine::Sprite* sprite, const std::string& file) {
    return sprite->texture() && sprite->texture() == engine::TextureCache::instance().find(file);
}

/// 128 x 128 of red, above an alpha mask that is opaque on the left and clear on the right.
std::string halfClearRedPkm() {
    // The length is given because the header contains zero bytes, at which a plain literal would
    // end. The picture is 128 wide and 256 high: the colour half and, under it, the mask.
    std::string file("PKM 10\0\0\0\x80\x01\0\0\x80\x01\0", 16);
    // ETC1 stores blocks of 4 x 4 pixels in 8 bytes each, so 64 rows of 32 blocks make 256 x 128
    // pixels. Rows 0 to 31 are the colour. Below them, the first 16 columns of the mask are opaque
    // and the rest are clear.
    for (int row = 0; row < 64; ++row) {
        for (int column = 0; column < 32; ++column) {
            file += row < 32 || column < 16 ? '\xff' : '\0';
            file.append(7, '\0');
        }
    }
    return file;
}

TEST_F(CardPictures, AMissingPictureGoesFromPlaceholderToReal) {
    logIn();
    tap("roleBtn");

    // The grid has fetched the small picture by now; the large one is another file.
    server().inject({sandbox::Fault::Kind::Delay, "703_big"});
    // The delayed download would otherwise hold the clock, and the placeholder could not be
    // watched while it is up.
    setTimeWaitsForNetwork(false);
    show(CardDetailPage::create(&ownCard(kDownloadedKind)));
    waitForText("Iron Crocodile");
    wait(0.3f);
    // The reference keeps the sprite alive over the waits. It is this same sprite that must change
    // its texture when the file arrives.
    const engine::Ref<cCardSprite> picture = screen::find<cCardSprite>();
    EXPECT_TRUE(shows(picture, "content/ui/card/card_png/role/load_big.png"));
    EXPECT_TRUE(GetMagicEffectManager()->IsHaveMagicOnNode(picture));
    saveScreen("card-placeholder");

    server().clearFaults();
    setTimeWaitsForNetwork(true);
    waitFor([&] { return shows(picture, "content/card/card_png/role/703_big.png"); }, "the real picture");
    wait(0.1f);
    EXPECT_FALSE(GetMagicEffectManager()->IsHaveMagicOnNode(picture));
    saveScreen("card-downloaded");
}

TEST_F(CardPictures, AnEtc1DeviceTakesAZipAllTheWayToPixels) {
    sandbox::Options options = sandbox::Options::forTests();
    options.downloadDir = tempFolder() / "mirror";
    // The mirror offers the picture only as a zip, so it has to be fetched, unpacked and decoded
    // before the sprite can show it.
    test::DeviceFiles::put(options.downloadDir + "/content/card/card_etc/treasure/5000_small.zip",
                           test::zipOf({{"5000_small.pkm", halfClearRedPkm()}}));
    const sandbox::Sandbox mirror(options);
    engine::setReportsTextureCompression(true);
    logIn();
    nsTavixsuport::g_GetResouceManager()->SetDownloadURL(mirror.downloadUrl(), nsTavixsuport::eResType::File);

    // Blue lies behind the picture, so the clear half can be told from the opaque one by its
    // pixels.
    show(engine::ColorLayer::create(kBlue));
    cCardSprite* picture = show(cCardSprite::Create(5000, eCardForm::SmallTreasure), {0, 0});
    waitFor([&] { return shows(picture, "content/card/card_etc/treasure/5000_small.pkm"); }, "the ETC1 picture");
    wait(0.1f);
    // The picture is 128 wide from the left edge, so x 30 falls in the opaque half and x 100 in
    // the clear one.
    EXPECT_THAT(pixelAt(ContentPoint{30, 64}), IsColor(kRed, 4));
    EXPECT_THAT(pixelAt(ContentPoint{100, 64}), IsColor(kBlue, 4));

    picture->SetShowGray(true);
    // Red alone makes a grey of about 0.3 x 255 = 77. The clear half has to stay clear in grey
    // too.
    EXPECT_THAT(pixelAt(ContentPoint{30, 64}), IsColor({77, 77, 77, 255}, 4));
    EXPECT_THAT(pixelAt(ContentPoint{100, 64}), IsColor(kBlue, 4));
    // Even on a device that reports the format, this card is still taken from its PNG.
    EXPECT_TRUE(shows(cCardSprite::Create(101, eCardForm::Card), "content/card/card_png/role/101.png"));
    // The device is the process's: the journeys after this one play on one without the format.
    engine::setReportsTextureCompression(false);
}

TEST_F(CardPictures, ChangingThePictureOrTheBackgroundLeavesNothingBehind) {
    logIn();
    cCardSprite* picture = show(cCardSprite::Create(kDownloadedKind, eCardForm::Avatar, eCardBGForm::Square));
    // The sprite is set up again before the first picture need have arrived; once all has settled,
    // only the second may be seen.
    picture->Init(101, eCardForm::Head, eCardBGForm::Selected);
    settle();
    wait(0.1f);
    EXPECT_TRUE(shows(picture, "content/card/card_png/role/101_head.png"));
    EXPECT_EQ(picture->childCount(), 2) << "one background, one frame, and no loading effect";
    EXPECT_FALSE(picture->ChangeCardBG(eCardBGForm{6}));
    picture->ChangeCardBG(eCardBGForm::None);
    EXPECT_EQ(picture->childCount(), 0);

    // Without a card picture, the background becomes the sprite's own texture instead of a child.
    const cCardSprite* slot = cCardSprite::Create(kNoCardPicture, eCardForm::HalfTreasure, eCardBGForm::Normal);
    EXPECT_TRUE(shows(slot, "content/ui/card/card_png/treasure/normalBg.png"));
    EXPECT_EQ(slot->boundingBox().size, engine::Size(128, 128));
    EXPECT_EQ(cCardSprite::Create(101, eCardForm{29}), nullptr);
}

TEST_F(CardPictures, TheRowStopsAtItsEndsUnderTheFingerButWrapsByItself) {
    logIn();
    const auto& bag = g_GetCardBag()->GetAllCard();
    const auto marked = engine::make<stCard>(*bag[2]);
    // The marked card is placed between the other two and never reported as shown, so the row has
    // to leave it out.
    marked->marked = 1;
    std::vector<int> shown;
    auto* row = CardPagePanel::create(
        {bag[0], marked, bag[1]}, [&](int id) { shown.push_back(id); }, true, true);
    row->setPosition({320, 660});
    show(engine::ColorLayer::create({30, 24, 50, 255}));
    auto* layer = show(engine::create<engine::WidgetLayer>());
    layer->addWidget(row);
    for (const bool stars : {true, false}) {
        auto* face = cCardContentView::create(bag[1], eCardForm::Card, stars);
        face->setPosition({stars ? 120.f : 340.f, 100});
        layer->addWidget(face);
    }
    saveScreen("card-faces");

    const auto swipe = [&](float distance) {
        drag(ContentPoint{320, 660}, ContentPoint{320 + distance, 660});
        wait(0.3f);
    };
    swipe(100);
    // A drag of 20 is too short to turn the row, and the one before it pulled back from the first
    // card.
    swipe(-20);
    EXPECT_THAT(shown, ElementsAre());
    swipe(-100);
    // The row is at its last card by now, so this swipe reports nothing and does not wrap.
    swipe(-100);
    EXPECT_THAT(shown, ElementsAre(bag[1]->playerCardId));

    press(ContentPoint{320, 660});
    wait(6);
    EXPECT_EQ(shown.size(), 1u) << "a resting finger holds the row";
    release(ContentPoint{320, 660});
    // Once the finger is lifted, the row turns by itself and goes from the last card round to the
    // first.
    wait(5);
    EXPECT_THAT(shown, ElementsAre(bag[1]->playerCardId, bag[0]->playerCardId));
    // The face that was turned away must be removed, leaving one child.
    EXPECT_EQ(row->children().size(), 1u);
}

}  // namespace
