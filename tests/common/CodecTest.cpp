#include <gmock/gmock.h>

#include <set>
#include <sstream>

#include "common/codec/Base64.h"
#include "common/codec/Crc32.h"
#include "common/codec/MD5.h"
#include "common/codec/RC4.h"
#include "common/codec/Random.h"
#include "common/codec/cGUID.h"

using namespace nsCommon;
using testing::ElementsAre;

TEST(Base64, TheVectorsOfRfc4648) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF", "+/8="}};
    for (const auto& [plain, encoded] : vectors) {
        std::string text = "old";
        Base64::encode(plain, text);
        EXPECT_EQ(text, encoded);
        Base64::decode(encoded, text);
        EXPECT_EQ(text, plain);
        EXPECT_EQ(Base64::decode_length(encoded), plain.size());
    }
}

TEST(Base64, LineBreaksAndStrayCharacters) {
    std::string text;
    Base64::encode(std::string(57, '\0'), text, true);
    EXPECT_EQ(text, std::string(76, 'A'));
    Base64::encode(std::string(58, '\0'), text, true);
    EXPECT_EQ(text, std::string(76, 'A') + "\nAA==");

    Base64::decode("Zm9v\r\n!m8=\nZ", text);
    EXPECT_EQ(text, "foo\x02o");

    std::vector<uint8_t> bytes;
    EXPECT_EQ(base64Decode("  Z m\n8=Zm9v", bytes), 2u);
    EXPECT_THAT(bytes, ElementsAre('f', 'o'));
    EXPECT_EQ(base64Decode("Zm9vY", bytes), 0u);
}

TEST(MD5, TheVectorsOfRfc1321) {
    EXPECT_EQ(MD5().toString(), "d41d8cd98f00b204e9800998ecf8427e");
    std::istringstream million(std::string(1000000, 'a'));
    EXPECT_EQ(MD5(million).toString(), "7707d6ae4e027c70eea2a935c2296f21");

    MD5 md5("message ");
    md5.update("digest");
    EXPECT_EQ(md5.toString(), "f96b697d7cb7938d525a2f31aaf161d0");
    md5.update("too late");
    EXPECT_EQ(md5.toString(), "f96b697d7cb7938d525a2f31aaf161d0");
    md5.reset();
    md5.update("abc");
    EXPECT_EQ(md5.toString(), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Crc32, StartsFromTheLibrarysOwnValue) {
    EXPECT_EQ(StringCrc32({}), 0x543210EDu);
    EXPECT_EQ(StringCrc32("123456789"), 0xD4D5902Bu);
    EXPECT_EQ(CCrc32Static::StringIgnoCrc32("ABCdef", 4), 0x3339EDF2u);
    EXPECT_EQ(CCrc32Static::FilePathCrc32("Art//UI\\a.png"), StringCrc32("art\\ui\\a.png"));
}

TEST(RC4, SuccessiveCallsContinueOneStream) {
    std::array<uint8_t, 9> bytes{'P', 'l', 'a', 'i', 'n', 't', 'e', 'x', 't'};
    RC4 cipher("Key", 3);
    cipher.rc4_encode(bytes.data(), 4);
    cipher.rc4_encode(bytes.data() + 4, 5);
    EXPECT_EQ(MD5::bytesToHexString(bytes.data(), bytes.size()), "bbf316e8d940af0ad3");
}

// Apart from the whole run: the fixed start shows only to the first use of the generator in a process, and the
// generator has no reset, as the game never wants one.
TEST(Random, StartsFixedAndKeepsToItsBounds) {
    EXPECT_EQ(RandomAUnsignedInt(), 2530958u);
    EXPECT_EQ(RandomAUnsignedInt(), 505918005u);

    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(RandomInt(-3, 3));
    EXPECT_THAT(seen, ElementsAre(-3, -2, -1, 0, 1, 2, 3));
    EXPECT_NE(RandomUnsignedInt(0, 0xFFFFFFFF), RandomUnsignedInt(0, 0xFFFFFFFF));
    EXPECT_THAT(RandomEnglish(200), testing::MatchesRegex("[a-zA-Z]{200}"));

    constexpr int kDraws = 10000;
    int withinOneDeviation = 0;
    for (int i = 0; i < kDraws; ++i) withinOneDeviation += std::abs(RandomGaussDouble(50, 10) - 50) <= 10;
    EXPECT_NEAR(withinOneDeviation, 0.683 * kDraws, 0.02 * kDraws);
}

TEST(Guid, ReadsAndWritesItsText) {
    cGUID guid;
    ASSERT_TRUE(guid.SetString("0000000adeadbeefzzzzzzzzFFFFFFFF"));
    EXPECT_EQ(guid, cGUID(10, 0xDEADBEEF, 0, 0xFFFFFFFF));
    EXPECT_EQ(guid.GetString(), "0000000ADEADBEEF00000000FFFFFFFF");
    EXPECT_FALSE(guid.SetString(std::string(20, '1')));
    EXPECT_TRUE(guid.Is0());
}
