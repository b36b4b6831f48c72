// A straight line kept as a movable object: its LineDefinition drawn into the mark container.
// The canvas makes one from LineTool's definition at the end of an object-layer drag; the
// vector-data reader makes one per line group.
#pragma once

#include "scrivel/display/GeometryObject.h"
#include "scrivel/display/LineDefinition.h"

namespace scrivel {

class LineObject : public GeometryObject {
    Q_OBJECT
public:
    explicit LineObject(std::shared_ptr<LineDefinition> lineDefinition);

    // The held definition itself; writing one stores it and draws it again. A null one is
    // refused and the held one stays (the constructor, given none, holds an empty one).
    const std::shared_ptr<LineDefinition>& lineDefinition() const { return _definition; }
    void setLineDefinition(std::shared_ptr<LineDefinition> lineDefinition);

    std::optional<QVariant> setting(const QString& param) const override;
    void changeSetting(const QString& param, const QVariant& value) override;
    void writeDegrafa(degrafa::DocumentWriter& writer, const QString& index) const override;

private:
    void render();

    std::shared_ptr<LineDefinition> _definition;
};

} // namespace scrivel
