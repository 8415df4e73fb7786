#pragma once
// The launcher scene's launch driver: switches debug logging off, creates the long-lived
// managers, starts the analytics and ad services, loads the configuration and text tables, asks
// for the splash ad and hands over to the home scene when the splash closes or after 5 seconds,
// whichever comes first.
//
// InitCorvexPlugins is the second start-up step, run by the home scene's quiz controller to its
// end before the quiz starts:
//   co_await ThirdInit::InitCorvexPlugins();
#include "engine/core/Component.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Task.h"

class ThirdInit : public engine::Behaviour {
public:
    static constexpr float SPLASH_FALLBACK_SECONDS = 5.0f;

    // Hand-over trigger of the splash ad (and of the fallback timer).
    void OnAdClose();
    // The hand-over itself, once; later calls do nothing.
    void Init();

    bool HasHandedOver() const { return _isInit; }

    // Configuration and texts again, default ad preload, the remote configuration, the tutorial
    // flag and the "APP_LOAD_FINISH" report.
    static engine::Task InitCorvexPlugins();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task LaunchSequence();

    bool _isInit = false;
    engine::TimerHandle _fallbackTimer;
};
