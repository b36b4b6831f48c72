#include "stage/display/ShownBackdrop.h"

#include "stage/display/Node.h"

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

void ShownBackdrop::set(Node& screen, const Backdrop& backdrop)
{
    screen.setProperty(BACKDROP_PROPERTY, QVariant::fromValue(backdrop));
}

Backdrop ShownBackdrop::bands(const Node& stage, Argb background) const
{
    if (_stale) {
        _screen = nullptr;
        findShownBackdrop(stage, _screen);
        _screenBands
            = _screen ? _screen->property(BACKDROP_PROPERTY).value<Backdrop>() : Backdrop();
        _stale = false;
    }
    if (!_screen)
        return {{0, background}};
    Backdrop bands = _screenBands;
    const QTransform toStage = _screen->globalTransform();
    for (BackdropBand& band : bands)
        band.top = toStage.map(QPointF(0, band.top)).y();
    if (bands.empty())
        bands.push_back({0, background});
    return bands;
}

} // namespace stage
