// Puts arbitrary "degrafa" documents on a live canvas on a stage and works on what they gave:
// every object selected, moved by the keys, by a drag and by offsets up to the largest the
// display holds, the picture flattened and filled, objects deleted, and undo and redo over all
// of it, with the stage drawn at the end. Whatever the document, that must end without a
// crash, a sanitizer report (an area beyond whole-number pixels among them) or a hang.
#include "GuiFuzzApplication.h"
#include "scrivel/ScrivelCanvas.h"
#include "scrivel/display/FigurePath.h"
#include "scrivel/tools/SelectionTool.h"
#include "stage/display/Stage.h"
#include "stage/time/Clock.h"

#include <QGuiApplication>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace {

void keyTap(stage::Stage& stage, stage::ManualClock& clock, int key)
{
    stage.keyDown(key);
    clock.advance(20);
    stage.keyUp(key);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString document
        = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString degrafa(QStringLiteral("degrafa"));

    stage::ManualClock clock;
    stage::Clock::setInstance(&clock);
    {
        stage::Stage stage(QSizeF(240, 200));
        auto* canvas = stage.addChild(std::make_unique<scrivel::ScrivelCanvas>(200, 150, 10));
        canvas->setPos(20, 30);
        scrivel::SelectionTool selection;
        canvas->setActiveTool(&selection);
        canvas->setObjectData(document, degrafa);

        scrivel::ScrivelObjectManager& objects = canvas->objectManager();
        objects.selectAll();
        keyTap(stage, clock, Qt::Key_Right);
        objects.moveSelectedObjects(7, -3);
        objects.moveSelectedObjects(scrivel::MAX_COORDINATE, -scrivel::MAX_COORDINATE);
        objects.finishMove();
        // A drag from wherever the first object lies.
        if (!objects.objectList().isEmpty()) {
            const QPointF from = objects.objectList().front()->bounds(&stage).center();
            stage.pointerDown(from);
            stage.pointerMove(from + QPointF(30, 20));
            stage.pointerUp(from + QPointF(30, 20));
        }
        canvas->drawing();
        canvas->fill({100, 75}, 0xFF3366CC, true);
        canvas->prevHistory();
        canvas->prevHistory();
        canvas->nextHistory();
        objects.selectAll();
        keyTap(stage, clock, Qt::Key_Delete);
        canvas->prevHistory();
        canvas->setObjectData(canvas->getObjectData(degrafa).value_or(QString()), degrafa);
        stage.grab();
        clock.advance(1000);
        stage.removeChildren();
    }
    stage::Clock::setInstance(nullptr);
    return 0;
}
