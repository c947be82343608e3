#pragma once

#include "run/run.h"

// The sliders a run reads, as plain numbers a test sets and may move between ticks.
struct RunSliders
{
    run::BodySettings body1 {0, 0, 0};
    run::BodySettings body2 {0, 0, 0};
    int finalTime = 0;

    run::Run makeRun()
    {
        return run::Run(
            [this](model::Body body) { return body == model::Body::One ? body1 : body2; },
            [this] { return finalTime; });
    }
};
