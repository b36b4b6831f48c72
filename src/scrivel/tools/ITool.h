// What the canvas needs of every tool it drives: where the tool's work ends up (layerType), how
// the pointer drives it (renderType), and the hooks of a gesture. The canvas's tool loop calls
// press() and, as long as the gesture runs, move() and release(), or abandon() when the gesture
// is dropped; each tool does its own work there. The colouring screen owns the tools and hands
// the active one to the canvas.
#pragma once

#include "scrivel/tools/ToolContext.h"

#include <QString>

namespace scrivel {

// What a press starts: nothing more, a wait for the release, or moves followed by the release.
enum class ToolGesture { None, AwaitRelease, Track };

class ITool {
public:
    virtual ~ITool() = default;
    // LayerType::OBJECT_LAYER or LayerType::DRAWING_LAYER.
    virtual QString layerType() const = 0;
    // One of the ToolRenderType constants.
    virtual QString renderType() const = 0;

    // The tool has just become the canvas's active tool, with the objects taking input.
    virtual void chosen(ToolContext&) { }
    virtual ToolGesture press(ToolContext&, const ToolInput&) { return ToolGesture::None; }
    virtual void move(ToolContext&, const ToolInput&) { }
    // The end of the gesture; the tool commits its work here.
    virtual void release(ToolContext&, const ToolInput&) { }
    // The gesture ends without its work: the tool takes back what it showed and keeps nothing.
    virtual void abandon(ToolContext&) { }
};

} // namespace scrivel
