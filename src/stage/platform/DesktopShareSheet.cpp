/*
 * Turns a list of share items into one clipboard entry: a pass over the list gathers the texts and
 * a pointer to an image, both go into a single QMimeData, and the outcome travels back through
 * reportLater().
 */
#include "stage/platform/DesktopShareSheet.h"

#include "stage/services/ReportLater.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringList>

namespace stage {

void DesktopShareSheet::share(const std::vector<ShareItem>& items, QObject* receiver, Done done)
{
    QStringList texts;
    const Image* image = nullptr;
    for (const ShareItem& item : items) {
        if (const auto* text = std::get_if<QString>(&item)) {
            texts.append(*text);
        } else if (const auto* picture = std::get_if<Image>(&item); !image && !picture->isNull()) {
            image = picture; // a clipboard holds one image
        }
    }
    // Without a QGuiApplication, as in a console program, there is no clipboard to ask for, so the
    // share ends as Failed.
    QClipboard* clipboard = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        ? QGuiApplication::clipboard()
        : nullptr;
    ShareOutcome outcome = ShareOutcome::Failed;
    if (clipboard && (image || !texts.isEmpty())) {
        // Setting clipboard data replaces what was there, so text and image have to share one
        // object.
        auto data = std::make_unique<QMimeData>();
        if (!texts.isEmpty()) {
            data->setText(texts.join(u'\n'));
        }
        if (image) {
            data->setImageData(image->qimage());
        }
        clipboard->setMimeData(data.release()); // the clipboard takes ownership
        outcome = ShareOutcome::Completed;
    }
    if (done) {
        reportLater(receiver, [done = std::move(done), outcome] { done(outcome); });
    }
}

} // namespace stage
