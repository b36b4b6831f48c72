// A picture kept from an earlier session comes back as the canvas's starting point: its paint,
// its objects, and a history that begins there.
#include "scrivel/ScrivelCanvas.h"
#include "scrivel/values/FormatType.h"

#include <QXmlStreamReader>

namespace scrivel {

bool ScrivelCanvas::isObjectData(const QString& xml, const QString& format)
{
    if (format != FormatType::DEGRAFA)
        return false;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

bool ScrivelCanvas::restorePicture(const stage::Image& raster, const QString& objectData)
{
    if (!isObjectData(objectData, FormatType::DEGRAFA))
        return false;
    RasterEdit& edit = operationEdit();
    // With the old snapshots gone first, the one the commit writes shares nothing with them
    // and is the only one.
    _history.clear();
    // The objects change inside the transaction, so that its one snapshot holds them too.
    edit.open();
    _objectManager->selectAll();
    _objectManager->deleteSelected();
    setObjectData(objectData, FormatType::DEGRAFA);
    edit.commit([&raster](stage::Image& layer) {
        layer.fill(0x00FFFFFF);
        layer.copyPixels(raster, raster.rect(), QPoint(0, 0));
        return layer.rect();
    });
    return true;
}

} // namespace scrivel
