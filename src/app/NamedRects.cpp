/*
 * Walks the node tree depth first and writes a line for each visible node that has a name,
 * measured in the stage's coordinates. When the environment names a file, a repeating timer
 * rebuilds the whole list and replaces that file.
 */
#include "NamedRects.h"

#include "stage/display/Stage.h"
#include "stage/text/TextBox.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QTimer>

namespace app {

namespace {

constexpr int REWRITE_INTERVAL_MS = 150;

void describe(const stage::Node& node, const stage::Stage& stage, QString& out)
{
    // A hidden node drops its whole subtree, even children that are visible themselves.
    if (!node.visible())
        return;
    if (!node.objectName().isEmpty()) {
        const QRectF r = node.bounds(&stage);
        QString text;
        if (const auto* box = qobject_cast<const stage::TextBox*>(&node))
            text = box->text().simplified();
        out += QStringLiteral("%1\t%2 %3 %4 %5\t%6\n")
                   .arg(node.objectName())
                   .arg(r.x(), 0, 'f', 1)
                   .arg(r.y(), 0, 'f', 1)
                   .arg(r.width(), 0, 'f', 1)
                   .arg(r.height(), 0, 'f', 1)
                   .arg(text);
    }
    for (int i = 0; i < node.numChildren(); ++i)
        describe(*node.childAt(i), stage, out);
}

} // namespace

QString describeNamedRects(const stage::Stage& stage)
{
    QString out;
    describe(stage, stage, out);
    return out;
}

void startNamedRectsFromEnvironment(const stage::Stage& stage)
{
    const QString path = qEnvironmentVariable("HUELOO_NAMED_RECTS");
    if (path.isEmpty())
        return;
    // The timer keeps a reference to the stage, which must therefore stay alive while the event
    // loop runs.
    auto* timer = new QTimer(QCoreApplication::instance()); // owned by the application
    QObject::connect(timer, &QTimer::timeout, timer, [&stage, path] {
        // Written whole and renamed, so a reader never sees half a list.
        QSaveFile file(path);
        // If the file can't be opened, this round is skipped and the next timeout tries again.
        if (file.open(QIODevice::WriteOnly)) {
            file.write(describeNamedRects(stage).toUtf8());
            file.commit();
        }
    });
    timer->start(REWRITE_INTERVAL_MS);
}

} // namespace app
