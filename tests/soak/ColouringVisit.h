// What a child does on one page of the colouring screen in the soak, each action checked for
// its effect: picking a fill colour from the fill picker's grid; brush drags and fill-bucket
// taps on the canvas (the first stroke and the first fill land on the blank band below the
// page picture, where each must change pixels); undo and redo, each of which must bring back
// the raster layer exactly as it was after that step; and saving, whose new file must hold the
// flattened picture. Everything is found by its layout name and touched through the stage.
#pragma once

#include "AppDriver.h"

#include <QPointF>
#include <cstddef>
#include <random>
#include <vector>

namespace scrivel {
class ScrivelCanvas;
}

namespace soak {

// What the soak has done so far, summed over all pages.
struct Tally {
    int strokes = 0;
    int fills = 0;
    int undos = 0;
    int redos = 0;
    int saves = 0;
};

class ColouringVisit {
public:
    // `page` (counted from 0 over the whole run) seeds where the actions land.
    ColouringVisit(AppDriver& app, int page, Tally& tally);

    // Each of these fails the test fatally (gtest) when its effect is missing.
    void findCanvas();
    void chooseFillColour();
    // `actions` strokes and fills (at least two: the band stroke and the band fill first).
    void colour(int actions);
    // `undos` steps back, then `redos` steps forward again; fewer than the actions made.
    void undoAndRedo(int undos, int redos);
    void save();

private:
    QPointF onStage(QPointF canvasPixel) const;
    void chooseTool(const char* button);
    void stroke(QPointF from, QPointF to);
    void fill(QPointF at);
    void tapButton(const char* name);
    std::size_t rasterHash() const;

    AppDriver& _app;
    int _page;
    Tally& _tally;
    std::minstd_rand _random;
    scrivel::ScrivelCanvas* _canvas = nullptr;
    stage::Node* _container = nullptr;
    stage::Argb _fillColour = 0;
    QPointF _bandFill;
    // The raster layer's hash before the first action and after each, and where in that list
    // the canvas stands now.
    std::vector<std::size_t> _steps;
    std::size_t _position = 0;
};

} // namespace soak
