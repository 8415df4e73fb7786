#pragma once
// A headless engine on a manual clock, with scenes registered by the test, and every singleton
// slot emptied before and after so tests do not see each other's instances.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "game/launch/SingletonRegistry.h"

class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() {
        singleton_registry::ResetAll();
        auto clock = std::make_unique<engine::ManualClock>();
        clock_ = clock.get();
        engine_ = std::make_unique<engine::Engine>(std::move(clock));
    }
    ~EngineFixture() override {
        engine_.reset();
        singleton_registry::ResetAll();
    }

    engine::Engine& Engine() { return *engine_; }
    engine::ManualClock& Clock() { return *clock_; }

    void RegisterScene(const std::string& name, std::function<void(engine::Scene&)> builder) {
        engine_->Scenes().Register(name, std::move(builder));
    }
    // Loads in single mode and runs a frame, so the previous scene's objects are gone.
    void LoadScene(const std::string& name) {
        ASSERT_TRUE(engine_->Scenes().LoadScene(name));
        engine_->RunFrame();
    }

private:
    std::unique_ptr<engine::Engine> engine_;
    engine::ManualClock* clock_ = nullptr;
};
