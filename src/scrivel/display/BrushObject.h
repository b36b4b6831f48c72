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

    // The held definition itself; writing one stores it and draws it again. A null one is
    // refused and the held one stays (the constructor, given none, holds an empty one).
    const std::shared_ptr<BrushDefinition>& brushDefinition() const { return _definition; }
    void setBrushDefinition(std::shared_ptr<BrushDefinition> brushDefinition);

    std::optional<QVariant> setting(const QString& param) const override;
    void changeSetting(const QString& param, const QVariant& value) override;
    void writeDegrafa(degrafa::DocumentWriter& writer, const QString& index) const override;

private:
    void render();

    std::shared_ptr<BrushDefinition> _definition;
};

} // namespace scrivel
