// The life of objects on the canvas through its own entry points: what is taken off the object
// layer is gone everywhere, undo and redo show exactly the objects of the snapshot, objects are
// hit by their own shape only, empty texts go whenever their edit or selection ends, and text
// comes back as it was given.
#include "scrivel/canvas/CanvasFixture.h"
#include "scrivel/converters/DegrafaConverter.h"
#include "scrivel/display/LineObject.h"
#include "scrivel/display/TextObject.h"
#include "scrivel/tools/BrushTool.h"
#include "scrivel/tools/LineTool.h"
#include "scrivel/tools/SelectionTool.h"
#include "scrivel/tools/TextTool.h"
#include "scrivel/values/BrushType.h"
#include "stage/text/Fonts.h"
#include "support/ShippedData.h"

#include <QPointer>

namespace scrivel::test {
namespace {

const QString DEGRAFA(QStringLiteral("degrafa"));

class ObjectLifecycleTest : public CanvasTest {
protected:
    ObjectLifecycleTest()
        : CanvasTest(10)
    {
    }
    ~ObjectLifecycleTest() override { stage.removeChildren(); }

    // A tap of the text tool on empty canvas with nothing selected, and what it made.
    TextObject* newText(const QPointF& point)
    {
        canvas->setActiveTool(&textTool);
        canvas->objectManager().deselectAll();
        const int before = canvas->objectLayer().numChildren();
        tap(point);
        EXPECT_EQ(canvas->objectLayer().numChildren(), before + 1) << "no text was made";
        return qobject_cast<TextObject*>(canvas->objectLayer().childAt(before));
    }
    // Puts one text object holding `text` on the canvas the way object data brings it.
    TextObject* textFromData(const QString& text, const QPointF& at)
    {
        TextObject written(shippedTextSettings());
        written.setText(text);
        written.setPos(at.x(), at.y());
        canvas->setObjectData(DegrafaConverter::to({&written}), DEGRAFA);
        return qobject_cast<TextObject*>(
            canvas->objectLayer().childAt(canvas->objectLayer().numChildren() - 1));
    }
    // The objects that the canvas's object data holds, read back.
    std::vector<std::unique_ptr<ScrivelObject>> objectData() const
    {
        return DegrafaConverter::from(canvas->getObjectData(DEGRAFA).value_or(QString()));
    }
    std::vector<QString> textsInData() const
    {
        std::vector<QString> texts;
        for (const auto& object : objectData())
            if (const auto* text = qobject_cast<const TextObject*>(object.get()))
                texts.push_back(text->text());
        return texts;
    }
    // The manager lists exactly what the layer holds, and selects only from that.
    void expectListsMatchTheLayer() const
    {
        QList<ScrivelObject*> onLayer;
        for (int i = 0; i < canvas->objectLayer().numChildren(); ++i)
            onLayer.append(qobject_cast<ScrivelObject*>(canvas->objectLayer().childAt(i)));
        EXPECT_EQ(canvas->objectManager().objectList(), onLayer);
        for (ScrivelObject* selected : canvas->objectManager().selection())
            EXPECT_TRUE(onLayer.contains(selected));
    }

    TextTool textTool {std::make_shared<TextSettings>(shippedTextSettings())};
    SelectionTool selectionTool;
    BrushTool brushTool {6, 0x00AA00, 1, 0, QString(BrushType::ROUND)};
};

TEST_F(ObjectLifecycleTest, AnObjectTakenOffTheLayerByAnyCodeIsGoneEverywhere)
{
    const QList<ScrivelObject*> shapes
        = addShapes({QRectF(10, 10, 20, 20), QRectF(50, 10, 20, 20)});
    ASSERT_EQ(shapes.size(), 2);
    canvas->objectManager().setSelection(shapes);

    // Held by the code that took it, it is still alive, but no longer the canvas's.
    std::unique_ptr<stage::Node> taken = canvas->objectLayer().removeChild(shapes[0]);
    ASSERT_EQ(taken.get(), shapes[0]);
    EXPECT_EQ(canvas->objectManager().objectList(), QList<ScrivelObject*> {shapes[1]});
    EXPECT_EQ(canvas->objectManager().selection(), QList<ScrivelObject*> {shapes[1]});
    EXPECT_FALSE(shapes[0]->selected());
    canvas->objectManager().moveSelectedObjects(5, 5);
    EXPECT_EQ(taken->pos(), QPointF(10, 10)) << "moves reach it no more";
    EXPECT_EQ(shapes[1]->pos(), QPointF(55, 15));
    EXPECT_EQ(objectData().size(), 1u);
    EXPECT_TRUE(canvas->getScrivelObjectsAtPoint({15, 15}).isEmpty());
    expectListsMatchTheLayer();
}

TEST_F(ObjectLifecycleTest, UndoAndRedoShowExactlyTheObjectsOfTheSnapshot)
{
    canvas->fill({150, 80}, 0xFF0000FF); // snapshot 1: no objects
    TextObject* text = newText({40, 40});
    ASSERT_NE(text, nullptr);
    type(u"hi"_qs);
    tap({150, 20}); // ends the edit and deselects: snapshot 2, the text
    canvas->fill({150, 80}, 0xFF00FF00); // snapshot 3: the text
    canvas->fill({150, 80}, 0xFFFF0000); // snapshot 4: the text
    ASSERT_EQ(canvas->historyLength(), 5u);

    const struct {
        const char* name;
        void (ScrivelCanvas::*step)();
        bool edited;
        std::vector<QString> texts;
    } steps[] = {
        {"undo, the text edited: it stays, its copy left out", &ScrivelCanvas::prevHistory, true,
            {u"hi"_qs}},
        {"undo to a snapshot with the text", &ScrivelCanvas::prevHistory, false, {u"hi"_qs}},
        {"undo to a snapshot without it", &ScrivelCanvas::prevHistory, false, {}},
        {"redo to a snapshot with it", &ScrivelCanvas::nextHistory, false, {u"hi"_qs}},
        {"redo, the text edited", &ScrivelCanvas::nextHistory, true, {u"hi"_qs}},
        {"redo again, still edited", &ScrivelCanvas::nextHistory, true, {u"hi"_qs}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        for (ScrivelObject* object : canvas->objectManager().objectList())
            object->setEditing(s.edited);
        (canvas->*s.step)();
        EXPECT_EQ(textsInData(), s.texts);
        EXPECT_EQ(canvas->objectLayer().numChildren(), static_cast<int>(s.texts.size()));
        expectListsMatchTheLayer();
    }
    EXPECT_EQ(canvas->historyLength(), 5u) << "an edit that changed nothing is no step";
}

TEST_F(ObjectLifecycleTest, ASelectedObjectIsHitByItsOwnShapeNotByItsFrame)
{
    LineTool line(2, 0x000000, 1, QStringLiteral("solid"), {}, true);
    canvas->setActiveTool(&line);
    stroke({{30, 10}, {90, 70}});
    const auto* made = qobject_cast<LineObject*>(canvas->objectLayer().childAt(0));
    ASSERT_NE(made, nullptr);
    ASSERT_TRUE(made->selected()) << "a new object is selected, frame and all";
    const QRectF mark = made->markContainer().bounds(&canvas->objectLayer());

    ASSERT_EQ(canvas->getScrivelObjectsAtPoint({60, 40}).size(), 1);
    EXPECT_EQ(canvas->getScrivelObjectsAtPoint({60, 40}).front(), made);
    // The frame's corners lie some 42 pixels off the diagonal line.
    for (const QPointF& corner : {mark.topRight(), mark.bottomLeft()})
        EXPECT_TRUE(canvas->getScrivelObjectsAtPoint(corner).isEmpty())
            << corner.x() << "," << corner.y();

    // A band just around the line itself keeps it selected: the frame, half a pixel wider,
    // does not count, and a press on the frame's corner starts a band, not a drag.
    canvas->setActiveTool(&selectionTool);
    canvas->objectManager().setSelection({const_cast<LineObject*>(made)});
    const QPointF before = made->pos();
    stroke({mark.topLeft() - QPointF(0.25, 0.25), mark.bottomRight() + QPointF(0.25, 0.25)});
    ASSERT_EQ(canvas->objectManager().selection().size(), 1);
    EXPECT_EQ(canvas->objectManager().selection().front(), made);
    EXPECT_EQ(made->pos(), before);
}

TEST_F(ObjectLifecycleTest, AnEmptyTextGoesHoweverItsEditOrSelectionEnds)
{
    enum class End { PressOnAnotherText, ToolChange, SelectionToolAndBand, Rectangle, OwnEdit };
    const struct {
        const char* name;
        End end;
    } cases[] = {
        {"a press on another text", End::PressOnAnotherText},
        {"a change of tool", End::ToolChange},
        {"the selection tool, then a band elsewhere", End::SelectionToolAndBand},
        {"a deselection by rectangle while editing", End::Rectangle},
        {"the edit ended by the text itself", End::OwnEdit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextObject* kept = textFromData(u"kept"_qs, {20, 20});
        ASSERT_NE(kept, nullptr);
        // The empty text may be gone by the end, so it is followed through a guarded pointer.
        const QPointer<TextObject> empty = newText({40, 70});
        ASSERT_NE(empty, nullptr);
        ASSERT_TRUE(empty->editing());

        switch (c.end) {
        case End::PressOnAnotherText:
            tap(kept->pos() + QPointF(5, kept->bounds().height() / 2));
            break;
        case End::ToolChange:
            canvas->setActiveTool(&brushTool);
            break;
        case End::SelectionToolAndBand:
            canvas->setActiveTool(&selectionTool);
            stroke({{150, 60}, {190, 90}});
            break;
        case End::Rectangle:
            canvas->objectManager().setSelectionByRectangle(QRectF(150, 60, 40, 30));
            break;
        case End::OwnEdit:
            empty->setEditing(false);
            break;
        }
        EXPECT_TRUE(!empty || empty->parentNode() != &canvas->objectLayer())
            << "the empty text is off the layer";
        EXPECT_EQ(textsInData(), std::vector<QString> {u"kept"_qs});
        expectListsMatchTheLayer();

        canvas->objectManager().exitEditAll();
        canvas->objectManager().selectAll();
        canvas->objectManager().deleteSelected();
        ASSERT_EQ(canvas->objectLayer().numChildren(), 0);
    }
}

TEST_F(ObjectLifecycleTest, TextComesBackAsGivenThroughEditsDataAndHistory)
{
    const QString given = QString::fromUtf16(u"a\u00A0b\u2028c\u2029d\re\r\nf");
    TextObject* text = textFromData(given, {20, 20});
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), given);
    EXPECT_EQ(textsInData(), std::vector<QString> {given});

    // Typing at the end keeps everything before it.
    canvas->setActiveTool(&textTool);
    tap(text->pos() + QPointF(3, 5));
    ASSERT_TRUE(text->editing());
    stage.keyDown(Qt::Key_End, {}, Qt::ControlModifier);
    type(u"!"_qs);
    const QString typed = given + u"!"_qs;
    EXPECT_EQ(text->text(), typed);
    canvas->objectManager().exitEditAll();

    canvas->fill({150, 80}, 0xFF0000FF); // a snapshot with the typed text
    canvas->fill({150, 80}, 0xFF00FF00);
    for (void (ScrivelCanvas::*step)() :
        {&ScrivelCanvas::prevHistory, &ScrivelCanvas::nextHistory, &ScrivelCanvas::prevHistory}) {
        (canvas->*step)();
        EXPECT_EQ(textsInData(), std::vector<QString> {typed});
    }
}

} // namespace
} // namespace scrivel::test
