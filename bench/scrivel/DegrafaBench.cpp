// Writing and reading the "degrafa" document of 200 mixed objects: brush strokes of 40 points,
// lines, shapes of all four types with shared and separate styles, and texts.
#include "scrivel/converters/DegrafaConverter.h"
#include "scrivel/display/BrushObject.h"
#include "scrivel/display/LineObject.h"
#include "scrivel/display/ShapeObject.h"
#include "scrivel/display/TextObject.h"
#include "scrivel/values/BrushType.h"
#include "scrivel/values/LineType.h"
#include "scrivel/values/ShapeType.h"
#include "support/GuiApplication.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace scrivel;

using ObjectList = std::vector<std::unique_ptr<ScrivelObject>>;

// The index alone decides the object, so every run builds the same document: i % 4 picks brush,
// line, shape or text, 50 of each in 200.
std::unique_ptr<ScrivelObject> mixedObject(int i)
{
    const QPointF at(i * 3.5, 1180 - i * 5.25);
    // Repeats every seven objects and peaks at 6 * 0x224466 = 0xCD9A64, so it stays within 24
    // bits.
    const int colour = (i % 7) * 0x224466;
    switch (i % 4) {
    case 0: {
        std::vector<int> commands;
        std::vector<double> data;
        // Each command goes with one x, y pair: 40 commands, 80 numbers.
        for (int n = 0; n < 40; ++n) {
            commands.push_back(n == 0 ? 1 : 2);
            data.push_back(100 + 50 * std::cos(n * 0.3));
            data.push_back(80 + 40 * std::sin(n * 0.37));
        }
        return std::make_unique<BrushObject>(
            std::make_shared<BrushDefinition>(i % 8 == 0 ? BrushType::ROUND : BrushType::SQUARE,
                static_cast<stage::Argb>(colour), 0.75, 2 + i % 5, 0, commands, data, at));
    }
    case 1:
        return std::make_unique<LineObject>(
            std::make_shared<LineDefinition>(LineType::SOLID, colour, 1, 2, 120.5, 33.25,
                std::vector<int> {1, 2}, std::vector<double> {0, 0, 120.5, 33.25}, at));
    case 2: {
        static const QString types[]
            = {ShapeType::RECTANGLE, ShapeType::OVAL, ShapeType::SQUARE, ShapeType::CIRCLE};
        // i / 4 counts the shapes: 2, 6, 10 and 14 give types 0 to 3, and 18 starts again. i % 8
        // == 2 holds for every other shape, so rectangles and squares get -1, ovals and circles
        // 0xFFCC00.
        return std::make_unique<ShapeObject>(std::make_shared<ShapeDefinition>(types[i / 4 % 4],
            colour, i % 8 == 2 ? -1 : 0xFFCC00, 1, 0.5, 3, 64, 48, std::vector<int> {2, 2, 2, 2},
            std::vector<double> {64, 0, 64, 48, 0, 48, 0, 0}, at));
    }
    default: {
        TextFormat format;
        format.size = 16 + i % 5 * 4;
        format.color = static_cast<stage::Argb>(colour);
        auto text = std::make_unique<TextObject>(
            TextSettings(stage::fontList().front(), format, i % 8 == 3 ? 0xFFFFFF : -1, -1));
        // The % before a space is no place marker, so arg() replaces only %1.
        text->setText(QStringLiteral("Text number %1,\nwith 100% of its letters: Żółw").arg(i));
        return text;
    }
    }
}

ObjectList mixedObjects()
{
    // Must come before the first text object, which needs the font list: Qt's fonts need the
    // application object.
    bench::ensureGuiApplication();
    ObjectList objects;
    for (int i = 0; i < 200; ++i) {
        objects.push_back(mixedObject(i));
        // The same point as in mixedObject(), which passes it to the other kinds but not to texts.
        objects.back()->setPos(i * 3.5, 1180 - i * 5.25);
    }
    return objects;
}

// The pointers are borrowed: the list is valid only while the given objects live.
QList<ScrivelObject*> pointers(const ObjectList& objects)
{
    QList<ScrivelObject*> list;
    for (const auto& object : objects) {
        list.append(object.get());
    }
    return list;
}

void BM_DegrafaWrite(benchmark::State& state)
{
    const ObjectList objects = mixedObjects();
    const QList<ScrivelObject*> list = pointers(objects);
    for (auto _ : state) {
        QString document = DegrafaConverter::to(list);
        benchmark::DoNotOptimize(document.data());
    }
}
BENCHMARK(BM_DegrafaWrite)->Unit(benchmark::kMicrosecond);

void BM_DegrafaRead(benchmark::State& state)
{
    // The temporary objects live until the end of this statement, so their pointers hold
    // throughout the conversion.
    const QString document = DegrafaConverter::to(pointers(mixedObjects()));
    for (auto _ : state) {
        // The list dies at the end of each round, so destroying the objects is timed too.
        ObjectList objects = DegrafaConverter::from(document);
        benchmark::DoNotOptimize(objects.data());
    }
}
BENCHMARK(BM_DegrafaRead)->Unit(benchmark::kMicrosecond);

} // namespace
