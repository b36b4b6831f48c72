// The colouring screen on a stage, fed a small page picture through a test loader, on a
// manual clock, with a document service that keeps what it is given.
#pragma once

#include "colouring/ColouringLayout.h"
#include "colouring/DCLS.h"
#include "stage/display/DesignArea.h"
#include "stage/display/Stage.h"
#include "stage/load/TestLoader.h"
#include "stage/platform/DocumentService.h"
#include "stage/services/MemoryPictureStore.h"
#include "stage/time/ClockFixture.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace colouring::test {

inline constexpr const char* PAGE = "menu/test/P1.png";

class Host : public stage::ModuleHost {
public:
    QString linkId() const override { return QString::fromLatin1(PAGE); }
    QString linkInfo() const override { return QStringLiteral("A cat on a mat"); }
    QString languageId() const override { return language; }
    QString pageList() const override { return QStringLiteral("sub1.xml"); }
    QString keptPictureId() const override { return kept; }
    QString language; // none: the screen stays English
    QString kept; // none: a new picture
};

class KeptDocuments : public stage::DocumentService {
public:
    struct Document {
        QByteArray bytes;
        QString title;
        QString mimeType;
    };
    void createDocument(const QByteArray& bytes, const QString& title, const QString& mimeType,
        QObject*, Done) override
    {
        documents.push_back({bytes, title, mimeType});
    }
    std::vector<Document> documents;
};

// A 360 x 420 page: a black frame around a square, on transparent pixels like the app's own
// line art (an opaque page would hide, under the overlay, all paint inside it); doubled to
// 720 x 840 on screen.
inline QImage pagePicture()
{
    QImage page(360, 420, QImage::Format_ARGB32);
    page.fill(Qt::transparent);
    QPainter painter(&page);
    painter.setPen(QPen(Qt::black, 4));
    painter.drawRect(40, 40, 280, 340);
    return page;
}

// The design areas of a 1920 x 1080 and of a 1280 x 720 window (the same), and of the widest
// and the squarest landscape windows.
inline const QSizeF WIDE = stage::designSizeFor(QSizeF(1920, 1080));
inline const QSizeF WIDEST(stage::LANDSCAPE_DESIGN_WIDTH, stage::LANDSCAPE_MIN_HEIGHT);
inline const QSizeF SQUAREST(stage::LANDSCAPE_DESIGN_WIDTH, stage::LANDSCAPE_MAX_HEIGHT);

class ScreenTest : public stage::test::ManualClockTest {
protected:
    explicit ScreenTest(const QImage& page = pagePicture(), const QString& language = {},
        QSizeF designSize = stage::PORTRAIT_DESIGN_SIZE)
        : stage(designSize)
    {
        host.language = language;
        stage::Loader::setInstance(&loader);
        stage::DocumentService::setInstance(&documents);
        stage::PictureStore::setInstance(&pictures);
        loader.addImage(QString::fromLatin1(PAGE), page);
        screen = stage.addChild(
            std::make_unique<DCLS>([] { return QDateTime(QDate(2024, 3, 7), QTime(9, 5, 2)); }));
        screen->init(host);
    }
    ~ScreenTest() override
    {
        stage.removeChildren();
        stage::DocumentService::setInstance(nullptr);
        stage::PictureStore::setInstance(nullptr);
        stage::Loader::setInstance(nullptr);
    }

    void load() { ASSERT_TRUE(loader.release(QString::fromLatin1(PAGE))); }
    template <class T> T* find(const char* name) const
    {
        return qobject_cast<T*>(screen->childByName(QString::fromLatin1(name)));
    }
    QPointF centreOf(const char* name) const
    {
        const stage::Node* node = screen->childByName(QString::fromLatin1(name));
        return node->bounds(&stage).center();
    }
    // A tap, then a pause long enough that the next one is not a double tap.
    void tap(QPointF at)
    {
        stage.pointerDown(at);
        stage.pointerUp(at);
        clock.advance(400);
    }
    void tap(const char* name) { tap(centreOf(name)); }
    // Two taps on one point with no pause between them; the caller decides what time passes.
    void doubleTap(QPointF at)
    {
        for (int i = 0; i < 2; ++i) {
            stage.pointerDown(at);
            stage.pointerUp(at);
        }
    }
    // A stroke in screen units.
    void stroke(QPointF from, QPointF to)
    {
        stage.pointerDown(from);
        stage.pointerMove((from + to) / 2);
        stage.pointerMove(to);
        stage.pointerUp(to);
        clock.advance(400);
    }
    scrivel::ScrivelCanvas& canvas() const { return *screen->drawingCanvas(); }
    // A tap of the text tool on empty page, the text typed, and a tap beside every text,
    // which ends the edit.
    void typeText(QPointF at, const QString& text)
    {
        tap("text_tool_mc");
        tap(at);
        for (QChar c : text)
            stage.keyDown(c.unicode(), QString(c));
        tap(QPointF(600, 1300));
        ASSERT_FALSE(canvas().objectManager().areObjectsBeingEdited());
    }
    // Screen units of a canvas pixel while the canvas stands at home.
    QPointF home(QPointF canvasPixel) const
    {
        const ColouringLayout& layout = screen->layout();
        return layout.canvasHome + canvasPixel * layout.canvasScale;
    }

    stage::TestLoader loader;
    KeptDocuments documents;
    stage::MemoryPictureStore pictures;
    Host host;
    stage::Stage stage;
    DCLS* screen;
};

} // namespace colouring::test
