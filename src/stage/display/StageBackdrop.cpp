#include "stage/display/Stage.h"

#include <QVariant>

namespace stage {

namespace {

// The screen's backdrop travels with its node, so that it comes and goes with the screen
// however the screen is shown, hidden, moved or dropped.
constexpr const char* BACKDROP_PROPERTY = "stageBackdrop";

// Depth first in drawing order: a later find is drawn over an earlier one.
void findShownBackdrop(const Node& node, const Node*& found)
{
    if (!node.visible())
        return;
    if (node.property(BACKDROP_PROPERTY).isValid())
        found = &node;
    for (int i = 0; i < node.numChildren(); ++i)
        findShownBackdrop(*node.childAt(i), found);
}

} // namespace

void Stage::setBackdrop(Node& screen, const Backdrop& backdrop)
{
    screen.setProperty(BACKDROP_PROPERTY, QVariant::fromValue(backdrop));
    screen.invalidate();
}

Backdrop Stage::backdrop() const
{
    const Node* screen = nullptr;
    findShownBackdrop(*this, screen);
    if (!screen)
        return {{0, _background}};
    Backdrop bands = screen->property(BACKDROP_PROPERTY).value<Backdrop>();
    const QTransform toStage = screen->globalTransform();
    for (BackdropBand& band : bands)
        band.top = toStage.map(QPointF(0, band.top)).y();
    if (bands.empty())
        bands.push_back({0, _background});
    return bands;
}

} // namespace stage
