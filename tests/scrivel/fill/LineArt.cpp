/*
 * Strokes the shapes on a temporary node and renders it once into a new image, whose pixels
 * outside the lines keep their transparent default.
 */
#include "scrivel/fill/LineArt.h"

#include "stage/display/Node.h"
#include "stage/display/RenderToImage.h"

namespace testsupport {

stage::Image lineArt()
{
    stage::Node art;
    stage::Graphics& g = art.graphics();
    g.lineStyle(3, 0x000000, 1);
    g.drawCircle(30, 30, 20);
    g.drawRect(65, 10, 40, 40);
    g.moveTo(40, 85);
    g.lineTo(60, 58);
    g.lineTo(80, 85);
    g.lineTo(40, 85);
    stage::Image image(lineArtWidth, lineArtHeight);
    stage::renderInto(image, art);
    return image;
}

} // namespace testsupport
