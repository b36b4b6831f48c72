/*
 * A repeating timer on the application object walks the stage's node tree and rewrites one text
 * file with what it finds. describe() appends a line() for each shown node that has an object
 * name, and describeNamedRects() puts the window's own line first. The timer's callback holds the
 * window by reference, so the window must exist whenever the event loop runs.
 */
#include "NamedRects.h"

#include "stage/display/Stage.h"
#include "stage/text/TextBox.h"
#include "stage/window/StageWindow.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QTimer>

namespace app {

namespace {

constexpr int REWRITE_INTERVAL_MS = 150;

QString number(qreal value)
{
    // One decimal with a point in every locale: 12.34 becomes "12.3".
    return QString::number(value, 'f', 1);
}

QString line(const QString& name, const QRectF& r, const QString& text)
{
    // One arg() call fills all six places at once, so a "%1" inside a name or a text is not
    // replaced.
    return QStringLiteral("%1\t%2 %3 %4 %5\t%6\n")
        .arg(name, number(r.x()), number(r.y()), number(r.width()), number(r.height()), text);
}

void describe(const stage::Node& node, const stage::Stage& stage, QString& out)
{
    // Ends the walk for the whole branch: a visible child of a hidden node is not listed.
    if (!node.visible())
        return;
    if (!node.objectName().isEmpty()) {
        QString text;
        if (const auto* box = qobject_cast<const stage::TextBox*>(&node))
            text = box->text().simplified();
        out += line(node.objectName(), node.bounds(&stage), text);
    }
    for (int i = 0; i < node.numChildren(); ++i)
        describe(*node.childAt(i), stage, out);
}

} // namespace

QString describeNamedRects(const stage::StageWindow& window)
{
    const stage::Stage& stage = window.stage();
    const QSizeF design = stage.designSize();
    QString out
        = line(QStringLiteral("window"), window.stageToWindow().mapRect(QRectF(QPointF(), design)),
            number(design.width()) + QLatin1Char(' ') + number(design.height()));
    describe(stage, stage, out);
    return out;
}

void startNamedRectsFromEnvironment(const stage::StageWindow& window)
{
    const QString path = qEnvironmentVariable("HUELOO_NAMED_RECTS");
    if (path.isEmpty())
        return;
    auto* timer = new QTimer(QCoreApplication::instance()); // owned by the application
    QObject::connect(timer, &QTimer::timeout, timer, [&window, path] {
        // Written whole and renamed, so a reader never sees half a list.
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(describeNamedRects(window).toUtf8());
            file.commit();
        }
    });
    timer->start(REWRITE_INTERVAL_MS);
}

} // namespace app
