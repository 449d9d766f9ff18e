#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "desktop/Options.h"
#include "desktop/Window.h"
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/io/FileSystem.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace {

int fail(const std::string& reason) {
    std::cerr << "velmora: " << reason << '\n';
    return EXIT_FAILURE;
}

// TODO(#7): start the game in place of this scene.
engine::Scene* titleScene() {
    using namespace engine::actions;
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::GradientLayer::create({44, 30, 84}, {12, 10, 28}));

    engine::Label* title = engine::Label::create("Velmora", "Arial", 96);
    title->setColor({244, 206, 110});
    title->setPosition(scene->contentSize().center());
    title->setScale(0);
    title->runAction(easeBackOut(scaleTo(0.5f, 1)));
    scene->addChild(title);
    return scene;
}

int play(const desktop::Options& options) {
    engine::FileSystem::instance().setWritableRoot(options.dataDir);
    if (access(options.dataDir.c_str(), W_OK) != 0) return fail("cannot write to " + options.dataDir);

    std::string error;
    const auto window = desktop::Window::open(options, error);
    if (!window) return fail(error);

    engine::Director::instance().runScene(titleScene());
    window->run(options.frames);

    const bool saved = options.screenshot.empty() || window->capture().save(options.screenshot);
    engine::Director::instance().purge();
    engine::Audio::instance().shutDown();
    return saved ? EXIT_SUCCESS : fail("cannot write " + options.screenshot);
}

}  // namespace

int main(int argc, char** argv) {
    const desktop::ParsedOptions parsed = desktop::parseOptions(argc, argv, std::cout, std::cerr);
    return parsed.options ? play(*parsed.options) : parsed.exitCode;
}
