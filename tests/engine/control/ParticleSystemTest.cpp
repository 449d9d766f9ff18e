/*
 * Runs particle systems from generated plist files and checks how many particles live and where
 * they are drawn. emitter writes the plist and its picture, then shows the system at (100, 100),
 * and the tests step time onwards from there.
 */
#include "engine/scene/ParticleSystem.h"

#include "tests/support/EngineTest.h"

using engine::ParticleSystem;

namespace {

class ParticleSystemTest : public EngineTest {
protected:
    ParticleSystem* emitter(std::map<std::string, float> settings) {
        // insert leaves keys that are already present alone, so what a test passes wins over these
        // defaults.
        settings.insert({{"particleCount", 30}, {"life", 1}, {"startSize", 20}});
        settings.insert({{"finishSize", -1}, {"startRed", 1}, {"finishRed", 1}});
        settings.insert({{"startAlpha", 1}, {"finishAlpha", 1}});
        std::string plist = "<plist><dict><key>textureFileName</key><string>dot.png</string>";
        for (const auto& [key, value] : settings) {
            plist += "<key>" + key + "</key><real>" + std::to_string(value) + "</real>";
        }
        writeFile("fx/spark.plist", plist + "</dict></plist>");
        writeImage("fx/dot.png", 8, 8);
        return show(ParticleSystem::create("fx/spark.plist"), {100, 100});
    }
};

TEST_F(ParticleSystemTest, ParticlesFlyAsDescribedAndStayBehindAMovingEmitter) {
    ParticleSystem* system = emitter({{"angle", 90}, {"speed", 200}});
    stepSeconds(2);
    // Two seconds exceed the life of 1, so births and deaths balance at the full count.
    EXPECT_NEAR(system->particleCount(), 30, 1);

    system->setPosition(400, 100);
    step();
    // At speed 200 and life 1 particles climb from y 100 to 300 at most, so 250 is covered and 330
    // is not, even with half the size of 20 added. They stay at x 100, though the emitter has
    // moved to 400.
    EXPECT_THAT(pixelAt({100, 250}), IsColor(kRed));
    EXPECT_THAT(pixelAt({100, 330}), IsColor(kBlack));
    EXPECT_THAT(pixelAt({400, 250}), IsColor(kBlack));
}

TEST_F(ParticleSystemTest, ATimedEmitterDiesOut) {
    ParticleSystem* system = emitter({{"duration", 0.5f}});
    stepSeconds(0.75f);
    // 30 particles in one second of life make 30 births a second, so half a second gives 15. None
    // is older than 0.75 yet, and all are past 1 a second later.
    EXPECT_NEAR(system->particleCount(), 15, 1);
    stepSeconds(1);
    EXPECT_EQ(system->particleCount(), 0u);
}

TEST_F(ParticleSystemTest, AMissingFileGivesNull) {
    EXPECT_EQ(ParticleSystem::create("fx/none.plist"), nullptr);
    EXPECT_THAT(takeMissing(), testing::ElementsAre("file fx/none.plist"));
}

}  // namespace
