// A rectangle, square, oval or circle kept as a movable object: its ShapeDefinition drawn into
// the mark container. The canvas makes one from ShapeTool's definition at the end of an
// object-layer drag; the vector-data reader makes one per shape group.
#pragma once

#include "scrivel/display/GeometryObject.h"
#include "scrivel/display/ShapeDefinition.h"

namespace scrivel {

class ShapeObject : public GeometryObject {
    Q_OBJECT
public:
    explicit ShapeObject(std::shared_ptr<ShapeDefinition> shapeDefinition);

    // The held definition itself; writing one stores it and draws it again. A null one is
    // refused and the held one stays (the constructor, given none, holds an empty one).
    const std::shared_ptr<ShapeDefinition>& shapeDefinition() const { return _definition; }
    void setShapeDefinition(std::shared_ptr<ShapeDefinition> shapeDefinition);

    std::optional<QVariant> setting(const QString& param) const override;
    void changeSetting(const QString& param, const QVariant& value) override;
    void writeDegrafa(degrafa::DocumentWriter& writer, const QString& index) const override;

private:
    void render();

    std::shared_ptr<ShapeDefinition> _definition;
};

} // namespace scrivel
