/*
 * Sets up and tears down what an effect test needs: an empty effect table, a small animation pack,
 * a card and recorded callbacks. Tests add rows through `addRow`, or through the two helpers that
 * also write a description file, and then play them with `request`. The table, the packs and the
 * sound hooks belong to the process, so the destructor clears them for the next test.
 */
#include "tests/toolkit/effect/EffectTest.h"

#include "common/table/cTableLoadJsonHelper.h"
#include "common/text/StringFormat.h"
#include "tavixsupport/ui/effect/cAnimationPackLoader.h"

EffectTest::EffectTest() {
    // The table is loaded from its header row alone, so it has columns but no rows. `cellsOf` must
    // give its cells in this same order.
    const std::string header = R"j([["name(string)", "follow(string)", "screen(string)", "path(string64)", "loop(bool)",
        "behind(bool)", "type(int16)", "unused(int16)", "on(int16)", "anchor(int16)", "sound(string)", "delay",
        "chain(string)"]])j";
    nsCommon::cTableLoadJsonHelper loader;
    nsCommon::GetTableManager()->LoadPropertyTable(kMagicEffectTable, header.data(), header.size(), &loader);

    writeFlashPack();
    writeImage("content/effect/fx/red.png", 40, 20, kRed);
    writeImage("card.png", 100, 140);
    card = show(engine::Sprite::create("card.png"), kCardCorner);
}

// The effects go first, while the packs and the table they were made from still exist. The sound
// hooks are emptied because a test may have set lambdas that refer to its own locals.
EffectTest::~EffectTest() {
    effects->RemoveAll();
    cAnimationPackLoader::getInstance()->RemoveAllAnimations();
    nsCommon::TableManagerDestroy();
    GetMagicEffectSound() = {};
}

void EffectTest::writeFlashPack() const {
    engine::Image sheet(60, 20);
    // x / 20 picks the colour: 0 to 19 is red, 20 to 39 green, 40 to 59 blue, matching the three
    // rectangles of the plist.
    for (int x = 0; x < sheet.width(); ++x)
        for (int y = 0; y < sheet.height(); ++y) sheet.setPixel(x, y, std::array{kRed, kGreen, kBlue}[x / 20]);
    writeImage("content/effect/fx/flash/sheet.png", sheet);
    writeFile("content/effect/fx/flash/sheet.plist", R"(<plist><dict><key>frames</key><dict>
        <key>r</key><dict><key>frame</key><string>{{0,0},{20,20}}</string></dict>
        <key>g</key><dict><key>frame</key><string>{{20,0},{20,20}}</string></dict>
        <key>b</key><dict><key>frame</key><string>{{40,0},{20,20}}</string></dict></dict>
        <key>metadata</key><dict><key>textureFileName</key><string>sheet.png</string></dict></dict></plist>)");
    // The stray name, the upper-case TRUE and the endless delay are deliberate: tests depend on
    // how the loader takes them.
    writeFile(kFlashPack, R"(<pack><name>before any animation</name><plist>sheet.plist</plist>
        <animation><name>rgb</name><delay>0.1</delay><flipX>TRUE</flipX><flipY>true</flipY>
            <spriteFrame>r</spriteFrame><spriteFrame>g</spriteFrame><spriteFrame>b</spriteFrame></animation>
        <animation><name>endless</name><delay>inf</delay><spriteFrame>r</spriteFrame></animation></pack>)");
}

// Turns a row into the 13 text cells of the header. Flags and enums are written as integers, and
// an empty sound or chain as "0".
nsCommon::TextRow EffectTest::cellsOf(const stMagicEffectProperty& row) {
    const auto number = [](auto value) { return std::to_string(static_cast<int>(value)); };
    const auto saved = [](const std::string& text) { return text.empty() ? "0" : text; };
    return {row.name,
            "0",
            "0",
            row.resourcePath,
            number(row.loops),
            number(row.behindTarget),
            number(row.type),
            "0",
            number(row.targetAnchor),
            number(row.elementAnchor),
            saved(row.sound),
            number(row.soundDelayMs),
            saved(row.chainedEffect)};
}

void EffectTest::addRow(const stMagicEffectProperty& row) {
    // A failed ASSERT leaves only this helper, so the test itself would run on without the row.
    ASSERT_TRUE(nsCommon::GetTableManager()->GetPropertyTable(kMagicEffectTable)->AddProperty(cellsOf(row)));
}

// The name "lunge" gives the path "fx/lunge/main", which stands for the key "main" in
// content/effect/fx/lunge.json. The description becomes the inside of that key's array.
void EffectTest::addDescribed(const std::string& name, const std::string& description, stMagicEffectProperty row) {
    row.name = name;
    row.resourcePath = "fx/" + name + "/main";
    addRow(row);
    writeFile("content/effect/fx/" + name + ".json",
              nsCommon::StringFormat(R"({"main": [%s], "other": []})", description));
}

void EffectTest::addActionList(const std::string& name, const std::string& entries, stMagicEffectProperty row) {
    row.type = eMagicEffectType::ActionList;
    addDescribed(name, entries, row);
}

void EffectTest::addComposed(const std::string& name, const std::string& layers, stMagicEffectProperty row) {
    row.type = eMagicEffectType::Composed;
    addDescribed(name, layers, row);
}

stMagicParam EffectTest::request(const std::string& name) {
    stMagicParam request(name, card, kCardCorner, {300, 600});
    request.callCallback = [this] { heard += "call "; };
    request.endCallback = [this] { heard += "end "; };
    return request;
}

bool EffectTest::stepUntilOver() {
    return stepUntil([this] { return !effects->IsHaveMagicOnNode(card); });
}
