// Flattening the canvas into one picture, which is what the colouring screen saves and shares
// and what the fill reads its region from: the content of the canvas's container, drawn at one
// image pixel per canvas pixel whatever the zoom and pan. The canvas calls it; the image it
// returns belongs to the caller.
#pragma once

#include "stage/display/Node.h"
#include "stage/pixels/Image.h"

namespace scrivel {

// The canvas's layers that flattening can leave out; any of them may be absent.
struct CanvasLayers {
    const stage::Node* container = nullptr;
    stage::Node* overlay = nullptr;
    stage::Node* underlay = nullptr;
    stage::Node* objectLayer = nullptr;
    QSize size;
};

struct FlattenSwitches {
    // A background of transparent white 0x00FFFFFF instead of an opaque white image.
    bool transparentBg = false;
    bool includeOverlay = true;
    bool includeUnderlay = true;
    bool includeObjectLayer = true;
};

// The container's content from the bottom up, each child with its own position and filters,
// into a new image of the canvas size. The overlay, underlay and object layer are shown as the
// switches say while drawing, and are all visible afterwards, whatever they were before.
stage::Image flattenCanvas(const CanvasLayers& layers, const FlattenSwitches& switches = {});

// Draws the children of `container` into `target` in the container's own coordinates (its
// transform left out), source over what is there. Returns the rectangle of pixels written.
QRect renderContent(stage::Image& target, const stage::Node& container);

} // namespace scrivel
