// A small scene that shows what the stage can do until the app's own screens arrive: vector
// shapes, a bitmap, a glow, a button that reacts to taps and a pad to draw on. The caller owns
// the stage it returns.
#pragma once

#include "stage/display/Stage.h"

#include <memory>

std::unique_ptr<stage::Stage> makeDemoStage();
