// A stage with one text box on it, and helpers that drive it the way a user does: through the
// stage's key and pointer entry points.
#pragma once

#include "stage/display/Stage.h"
#include "stage/text/Fonts.h"
#include "stage/text/TextBox.h"
#include "support/ShippedData.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace texttest {

inline void registerShippedFonts()
{
    ASSERT_GE(testsupport::registerShippedFonts(), 2)
        << testsupport::shippedDataPath(QStringLiteral("fonts")).toStdString();
}

// Paints `node` alone on white, at one pixel per unit, with its top-left at (pad, pad).
inline QImage renderNode(const stage::Node& node, QSize size, int pad = 0)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(pad - node.x(), pad - node.y());
    node.render(painter);
    return image;
}

// Counts the emissions of one signal, as long as it lives.
class SignalCount {
public:
    template <class Sender, class Signal> SignalCount(Sender* sender, Signal signal)
    {
        QObject::connect(sender, signal, &_context, [this] { ++_count; });
    }
    int count() const { return _count; }

private:
    QObject _context;
    int _count = 0;
};

class TextBoxTest : public ::testing::Test {
public:
    TextBoxTest()
        : stage(QSizeF(400, 300))
        , box(stage.make<stage::TextBox>())
    {
        box->setPos(10, 20);
        box->setEditable(true);
        box->setMultiline(true);
        box->setAutoSize(true);
        box->setDefaultTextFormat({QString(), 16, 0x000000, false});
    }

    // Types `text` one key at a time, as a keyboard sends it.
    void type(const QString& text)
    {
        for (QChar c : text) {
            const int key = c == '\n' ? int(Qt::Key_Return) : int(c.toUpper().unicode());
            stage.keyDown(key, QString(c));
            stage.keyUp(key);
        }
    }

    void key(int code, Qt::KeyboardModifiers modifiers = {})
    {
        stage.keyDown(code, {}, modifiers);
        stage.keyUp(code, modifiers);
    }

    void focus() { stage.setFocus(box); }

    // A stage point on the first line of the box, `x` units into its text.
    QPointF onFirstLine(qreal x) const { return {box->x() + 2 + x, box->y() + 2 + 8}; }

    stage::Stage stage;
    stage::TextBox* box;
};

} // namespace texttest

namespace stage {
// Readable failures for formats.
inline void PrintTo(const TextFormat& format, std::ostream* out)
{
    *out << "{\"" << format.font.toStdString() << "\", " << format.size << ", 0x" << std::hex
         << format.color << std::dec << ", " << (format.bold ? "bold" : "normal") << "}";
}
} // namespace stage
