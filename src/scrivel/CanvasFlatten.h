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

// The part `area` (canvas pixels) of the same picture, as an image of the area's size: what the
// fill reads when it only needs the surroundings of the pressed pixel.
stage::Image flattenArea(
    const CanvasLayers& layers, const FlattenSwitches& switches, const QRect& area);

// The same part on a transparent background, its pixels left premultiplied (in an Image's
// storage, read as they are): two pixels are equal there exactly when they are equal made
// straight, which is all a flood fill asks, so the fill is spared making every pixel straight.
stage::Image flattenAreaPremultiplied(
    const CanvasLayers& layers, const FlattenSwitches& switches, const QRect& area);

// The part `area` of one layer of the container (a child such as the overlay) alone, drawn
// as the flattened picture draws it, premultiplied on a transparent background: what the fill
// reads to tell where the page's outline lies around a press.
stage::Image layerAreaPremultiplied(const stage::Node& layer, const QRect& area);

} // namespace scrivel
