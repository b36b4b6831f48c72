// A brush stroke kept as a movable object: its BrushDefinition drawn into the mark container,
// blurred when the definition asks for it. The canvas makes one from BrushTool's definition at
// the end of an object-layer stroke; the vector-data reader makes one per brush group.
#pragma once

#include "scrivel/display/BrushDefinition.h"
#include "scrivel/display/GeometryObject.h"

namespace scrivel {

class BrushObject : public GeometryObject {
    Q_OBJECT
public:
    explicit BrushObject(std::shared_ptr<BrushDefinition> brushDefinition);

    // The held definition itself; writing one stores it and draws it again.
    const std::shared_ptr<BrushDefinition>& brushDefinition() const { return _definition; }
    void setBrushDefinition(std::shared_ptr<BrushDefinition> brushDefinition);

private:
    void render();

    std::shared_ptr<BrushDefinition> _definition;
};

} // namespace scrivel
