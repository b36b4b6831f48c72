#include "stage/services/ReportLater.h"

#include <QMetaObject>

namespace stage {

void reportLater(QObject* receiver, std::function<void()> report)
{
    if (!receiver || !report) {
        return;
    }
    // A queued call bound to `receiver` is dropped by Qt if the receiver dies first.
    QMetaObject::invokeMethod(receiver, std::move(report), Qt::QueuedConnection);
}

} // namespace stage
