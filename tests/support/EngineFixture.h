/*
 * Gives each test an engine of its own, as gtest makes a new fixture object per test, with helpers
 * to load a scene and step it.
 */
#pragma once
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"

namespace testsupport {

// A headless engine with one fixture scene built by the test.
class EngineFixture : public ::testing::Test {
protected:
    platform::Engine engine{platform::Engine::Options{}};

    platform::Scene& load(std::function<void(platform::Scene&)> build, const std::string& name = "Fixture") {
        // A second load under the same name runs the first build again; the one passed is ignored.
        if (!engine.scenes().has(name)) engine.scenes().add(name, std::move(build));
        EXPECT_TRUE(engine.scenes().loadNow(name));
        return *engine.scenes().running();
    }
    void frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }
};

}  // namespace testsupport
