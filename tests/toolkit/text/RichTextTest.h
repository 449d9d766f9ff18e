/*
 * Provides the fixture for the rich text tests: it writes font and format tables and pictures,
 * then has the two global managers read them. Tests therefore start with the formats already
 * loaded.
 */
#pragma once

#include "tavixsupport/ui/text/TextFormats.h"
#include "tavixsupport/ui/text/cFontAttributeManager.h"
#include "tavixsupport/ui/text/cTextFormatManager.h"
#include "tests/support/EngineTest.h"

/// Loads a few text formats, of which "m" has characters of one width, and the pictures that a text box uses.
class RichTextTest : public EngineTest {
protected:
    RichTextTest() {
        writeFile("config/font_attribute.xml", R"(<Fonts>
            <FontAttribute><Name>big</Name><FontName>Arial</FontName><FontNum>1</FontNum></FontAttribute>
            <FontAttribute><Name>body</Name><FontNum>22.5</FontNum><FontColor>0xFFE000</FontColor></FontAttribute>
            <FontAttribute><Name>big</Name><FontNum>32</FontNum></FontAttribute>
            <FontAttribute><Name>mono</Name><FontName>Liberation Mono</FontName><FontNum>20</FontNum></FontAttribute>
        </Fonts>)");
        // "a" names no font and depends on standing after "m", from which it inherits the
        // fixed-width one. Keep the order of the entries.
        writeFile("config/textformat.xml", R"(<Formats>
            <Textformat><key>icon</key><FontAttributeName>mono</FontAttributeName></Textformat>
            <Textformat><key>b</key><FontAttributeName>big</FontAttributeName></Textformat>
            <Textformat><key>m</key><FontAttributeName>mono</FontAttributeName><TextColor>FFFFFF</TextColor></Textformat>
            <Textformat><key>a</key><TextColor>40A0FF</TextColor></Textformat>
            <Textformat><key>x</key><FontAttributeName>unknown</FontAttributeName></Textformat>
        </Formats>)");
        writeImage("gem.png", 40, 80, kGreen);
        writeImage("common/layerbg_2.png", 12, 12, {30, 30, 50, 255});
        writeImage("common/selectbg.png", 12, 12, kBlue);
        // The fonts must be loaded first, since the formats refer to them by name. A constructor
        // cannot use ASSERT, hence EXPECT.
        cFontAttributeManager::GetInstance()->Ini();
        EXPECT_TRUE(g_InitTextFormat());
    }
    // The manager is a singleton, so its formats would leak into the next test.
    ~RichTextTest() override { cTextFormatManager::GetInstance()->Release(); }
};
