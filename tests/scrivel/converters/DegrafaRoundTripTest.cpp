/*
 * Writes random lists of brushes, lines, shapes and texts as "degrafa" documents, reads them back
 * and compares what the format is expected to keep. Generator turns a seed into a list, the
 * converter takes it to a document and back, and expectSurvivors compares the objects pairwise by
 * their place in the list, with withoutCurves working out the path a brush should return with. The
 * expected losses, such as curves in brushes, bold text and fractions of font sizes, are spelled
 * out there, so a change to what the format keeps has to be made there too. A second trip then has
 * to reproduce its document exactly.
 */
#include "DegrafaObjects.h"
#include "QtPrinters.h"
#include "scrivel/converters/DegrafaConverter.h"
#include "scrivel/values/BrushType.h"
#include "scrivel/values/LineType.h"
#include "scrivel/values/ShapeType.h"
#include "stage/text/Fonts.h"

#include <gtest/gtest.h>
#include <random>

using namespace scrivel;
using namespace degrafatest;

namespace {

// The draws come from one seeded engine, so a failing seed can be run again with the same build.
// Another compiler or standard library may make other lists from it, because the distributions'
// algorithms and the order in which call arguments are evaluated are left open by the language.
class Generator {
public:
    explicit Generator(unsigned seed)
        : _random(seed)
    {
    }

    ObjectList objects()
    {
        ObjectList list;
        // Zero is a possible count, so the empty list makes the trip too.
        const int count = pick(0, 12);
        for (int i = 0; i < count; ++i) {
            switch (pick(0, 3)) {
            case 0:
                // The commands passed here come without coordinates and do not last: fillPath
                // replaces them at once with a new list and the numbers that fit it.
                list.push_back(brush(oneOf(BRUSH_TYPES), static_cast<stage::Argb>(colour()),
                    alpha(), size(), size(), commands(), {}, point()));
                fillPath(*list.back());
                break;
            case 1:
                list.push_back(line(oneOf(LINE_TYPES), colour(), alpha(), size(), real(0, 500),
                    real(0, 500), {}, {}, point()));
                fillPath(*list.back());
                break;
            case 2:
                // A shape gets no random path, and expectSurvivors compares none for it, only its
                // type, style and size.
                list.push_back(shape(oneOf(SHAPE_TYPES),
                    {optionalColour(), optionalColour(), alpha(), alpha(), size()}, real(3, 700),
                    real(3, 700), point()));
                break;
            default:
                list.push_back(text(oneOf(_fonts), size(), static_cast<stage::Argb>(colour()),
                    optionalColour(), optionalColour(), words(), point()));
                maybeBold(*list.back());
                break;
            }
        }
        return list;
    }

private:
    inline static const QStringList BRUSH_TYPES {BrushType::ROUND, BrushType::SQUARE,
        BrushType::DIAMOND, BrushType::VERTICAL_LINE, BrushType::HORIZONTAL_LINE,
        BrushType::FORWARD_LINE, BrushType::BACKWARD_LINE};
    inline static const QStringList LINE_TYPES {
        LineType::SOLID, LineType::DASHED, LineType::DOTTED};
    inline static const QStringList SHAPE_TYPES {
        ShapeType::RECTANGLE, ShapeType::SQUARE, ShapeType::OVAL, ShapeType::CIRCLE};
    // Spaces (no-break ones too), every kind of line break and separator, percent signs,
    // escapes' look-alikes, markup and letters of other scripts, up to characters outside the
    // basic plane.
    inline static const QStringList PIECES {u"a"_qs, u"Hello"_qs, u" "_qs, u"  "_qs, u"\n"_qs,
        u"\r"_qs, u"\r\n"_qs, u"\u00A0"_qs, u"\u2028"_qs, u"\u2029"_qs, u"\t"_qs, u"%"_qs,
        u"100%"_qs, u"%41"_qs, u"%u0041"_qs, u"Żółć"_qs, u"Привет"_qs, u"日本語"_qs,
        u"\U0001F600"_qs, u"<b>&amp;\"'</b>"_qs, u"@*_+-./"_qs, u"#ff"_qs};
    // Joins zero to eight pieces, so empty texts occur. Pieces drawn next to each other also make
    // sequences that are not in the list, such as "100%" followed by "a".
    QString words()
    {
        QString result;
        for (int n = pick(0, 8); n > 0; --n) {
            result += oneOf(PIECES);
        }
        return result;
    }
    // Some texts are given a bold format afterwards, as the colouring screen may do.
    void maybeBold(ScrivelObject& object)
    {
        // The cast is unchecked, so the caller must pass a text object, as objects() does right
        // after adding one.
        auto& textObject = static_cast<TextObject&>(object);
        if (pick(0, 1) == 0) {
            return;
        }
        const auto settings = textObject.textSetting();
        // The bold flag is set on a copy that then replaces the old format, so the format the
        // settings held is not changed under anyone else who shares it.
        TextFormat bold = *settings->textFormat();
        bold.bold = true;
        settings->setTextFormat(std::make_shared<TextFormat>(bold));
        textObject.setTextSetting(settings);
    }
    // Both ends can be drawn, so pick(0, 2) == 0 holds one time in three. low must not be greater
    // than high.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_random); }
    double real(double low, double high)
    {
        return std::uniform_real_distribution<double>(low, high)(_random);
    }
    // The list must not be empty: a size of 0 would ask pick for a number between 0 and -1. For
    // the fonts, the test checks this before it makes a Generator.
    template <class List> typename List::value_type oneOf(const List& list)
    {
        return list.at(pick(0, static_cast<int>(list.size()) - 1));
    }
    // Few distinct values, so that styles are shared, and some arbitrary ones.
    qint32 colour()
    {
        return pick(0, 2) == 0 ? pick(0, 0xFFFFFF) : oneOf(QList {0, 0xFF0000, 0xFF});
    }
    // One time in four the colour is -1, which stands for no colour at all.
    qint32 optionalColour() { return pick(0, 3) == 0 ? -1 : colour(); }
    double alpha() { return pick(0, 2) == 0 ? real(0, 1) : oneOf(QList {0.0, 0.5, 1.0}); }
    double size() { return pick(0, 2) == 0 ? real(0.5, 60) : oneOf(QList {1.0, 2.0, 8.0}); }
    QPointF point()
    {
        // Half of the y values are whole numbers, so numbers with and without a fraction are both
        // written and read.
        return {real(-1000, 1000), pick(0, 1) == 0 ? real(-1000, 1000) : pick(0, 1180)};
    }

    std::vector<int> commands()
    {
        std::vector<int> list;
        for (int n = pick(0, 20); n > 0; --n) {
            // A path that is not empty starts with command 1, and any of the three kinds may
            // follow.
            list.push_back(list.empty() ? 1 : pick(1, 3));
        }
        return list;
    }

    void fillPath(ScrivelObject& object)
    {
        std::vector<int> list = commands();
        std::vector<double> data;
        for (const int command : list) {
            // Command 3 takes four numbers and the others two, so {1, 3, 2} gets 2 + 4 + 2 = 8.
            // withoutCurves relies on the same counts.
            for (int n = command == 3 ? 4 : 2; n > 0; --n) {
                data.push_back(pick(0, 1) == 0 ? real(-300, 300) : pick(0, 300));
            }
        }
        if (auto* brushObject = dynamic_cast<BrushObject*>(&object)) {
            auto definition = brushObject->brushDefinition();
            definition->setCommands(list);
            definition->setDrawingData(data);
            brushObject->setBrushDefinition(definition);
        } else if (auto* lineObject = dynamic_cast<LineObject*>(&object)) {
            auto definition = lineObject->lineDefinition();
            definition->setCommands(list);
            definition->setDrawingData(data);
            lineObject->setLineDefinition(definition);
        }
    }

    // Every draw moves the engine on, so one draw more or less in any helper changes what the
    // later objects of a seed look like.
    std::mt19937 _random;
    const std::vector<stage::Font> _fonts = stage::fontList(stage::FontSet::All);
};

template <class T> const T* as(const ObjectList& objects, std::size_t index)
{
    return dynamic_cast<const T*>(objects.at(index).get());
}

// Brush paths lose their curve-tos, with the coordinates that belong to them.
std::pair<std::vector<int>, std::vector<double>> withoutCurves(const BrushDefinition& brush)
{
    // With commands {1, 3, 2} and data {0,0, 1,1,2,2, 3,3} the result is {1, 2} and {0,0, 3,3}.
    // The data must hold exactly the numbers the commands call for, since the iterator is not
    // checked against the end.
    std::pair<std::vector<int>, std::vector<double>> path;
    auto next = brush.drawingData().cbegin();
    for (const int command : brush.commands()) {
        const int count = command == 3 ? 4 : 2;
        if (command != 3) {
            path.first.push_back(command);
            path.second.insert(path.second.end(), next, next + count);
        }
        // A dropped curve's numbers are stepped over as well, or the next command would take them
        // for its own.
        next += count;
    }
    return path;
}

// The written object decides which branch runs, and the read one must be of the same kind. A
// failed ASSERT leaves only this function, so the test goes on with the next pair.
void expectSurvivors(const ScrivelObject& written, const ScrivelObject& read)
{
    // Doubles are compared exactly, here and below, so the document has to carry enough digits to
    // give back the same value.
    EXPECT_EQ(read.x(), written.x());
    EXPECT_EQ(read.y(), written.y());
    if (const auto* brush = dynamic_cast<const BrushObject*>(&written)) {
        const auto* back = dynamic_cast<const BrushObject*>(&read);
        ASSERT_NE(back, nullptr);
        const BrushDefinition& w = *brush->brushDefinition();
        const BrushDefinition& r = *back->brushDefinition();
        EXPECT_EQ(r.type(), w.type());
        EXPECT_EQ(r.color(), w.color());
        EXPECT_EQ(r.alpha(), w.alpha());
        // Only a round brush keeps its size. A square one written with 2 is expected back with 8.
        EXPECT_EQ(r.size(), w.type() == BrushType::ROUND ? w.size() : 8.0);
        EXPECT_EQ(r.blur(), 0);
        const auto path = withoutCurves(w);
        EXPECT_EQ(r.commands(), path.first);
        EXPECT_EQ(r.drawingData(), path.second);
        EXPECT_EQ(r.position(), QPointF(written.x(), written.y()));
    } else if (const auto* line = dynamic_cast<const LineObject*>(&written)) {
        const auto* back = dynamic_cast<const LineObject*>(&read);
        ASSERT_NE(back, nullptr);
        const LineDefinition& w = *line->lineDefinition();
        const LineDefinition& r = *back->lineDefinition();
        EXPECT_EQ(r.type(), w.type());
        EXPECT_EQ(r.strokeColor(), w.strokeColor());
        EXPECT_EQ(r.strokeAlpha(), w.strokeAlpha());
        EXPECT_EQ(r.strokeSize(), w.strokeSize());
        EXPECT_EQ(r.width(), w.width());
        EXPECT_EQ(r.height(), w.height());
        // Lines keep their curves, so the path is compared as it was written.
        EXPECT_EQ(r.commands(), w.commands());
        EXPECT_EQ(r.drawingData(), w.drawingData());
    } else if (const auto* text = dynamic_cast<const TextObject*>(&written)) {
        const auto* back = dynamic_cast<const TextObject*>(&read);
        ASSERT_NE(back, nullptr);
        const TextSettings& w = *text->textSetting();
        const TextSettings& r = *back->textSetting();
        EXPECT_EQ(back->text(), text->text());
        EXPECT_EQ(r.font(), w.font());
        EXPECT_EQ(r.embeddedFont(), w.embeddedFont());
        EXPECT_EQ(r.textFormat()->font, w.font().name);
        // The fraction is cut off, not rounded: 12.7 is expected as 12.
        EXPECT_EQ(r.textFormat()->size, std::trunc(w.textFormat()->size));
        EXPECT_EQ(r.textFormat()->color, w.textFormat()->color);
        // Checked for texts that were made bold as well, since bold does not survive the trip.
        EXPECT_FALSE(r.textFormat()->bold);
        EXPECT_EQ(r.backgroundColor(), w.backgroundColor());
        EXPECT_EQ(r.borderColor(), w.borderColor());
    } else if (const auto* shape = dynamic_cast<const ShapeObject*>(&written)) {
        const auto* back = dynamic_cast<const ShapeObject*>(&read);
        ASSERT_NE(back, nullptr);
        const ShapeDefinition& w = *shape->shapeDefinition();
        const ShapeDefinition& r = *back->shapeDefinition();
        // The style of an absent stroke or fill comes back as fixed values. A shape without a
        // stroke that had alpha 0.5 and size 2 returns with 1.0 and 8.0, and one without a fill
        // returns with a fill alpha of 0.
        const bool stroked = w.strokeColor() != -1;
        const bool filled = w.fillColor() != -1;
        EXPECT_EQ(r.type(), w.type());
        EXPECT_EQ(r.strokeColor(), w.strokeColor());
        EXPECT_EQ(r.fillColor(), w.fillColor());
        EXPECT_EQ(r.strokeAlpha(), stroked ? w.strokeAlpha() : 1.0);
        EXPECT_EQ(r.fillAlpha(), filled ? w.fillAlpha() : 0.0);
        EXPECT_EQ(r.strokeSize(), stroked ? w.strokeSize() : 8.0);
        EXPECT_EQ(r.width(), w.width());
        EXPECT_EQ(r.height(), w.height());
    }
}

TEST(DegrafaRoundTrip, GeneratedListsComeBackWithWhatTheFormatKeeps)
{
    ASSERT_FALSE(stage::fontList(stage::FontSet::All).empty());
    for (unsigned seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE(seed);
        const ObjectList written = Generator(seed).objects();
        const QString document = DegrafaConverter::to(pointers(written));
        const ObjectList read = DegrafaConverter::from(document);
        // Must stop the test when the counts differ, because the loop below indexes both lists
        // with the same i.
        ASSERT_EQ(read.size(), written.size()) << document.toStdString();
        for (std::size_t i = 0; i < written.size(); ++i) {
            SCOPED_TRACE(i);
            expectSurvivors(*written[i], *read[i]);
        }
        // What one trip keeps, every later trip keeps exactly.
        const QString again = DegrafaConverter::to(pointers(read));
        // The comparison starts from the document of the objects already read, not from the first
        // one, which was written from objects that still had what the format drops.
        EXPECT_EQ(DegrafaConverter::to(pointers(DegrafaConverter::from(again))), again);
    }
}

} // namespace
