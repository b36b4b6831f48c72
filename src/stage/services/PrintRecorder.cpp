/*
 * Keeps a request only if printing is available and the picture is not null; otherwise the outcome
 * is Failed.
 */
#include "stage/services/PrintRecorder.h"

#include "stage/services/ReportLater.h"

namespace stage {

void PrintRecorder::print(const Image& picture, const QString& title, QObject* receiver, Done done)
{
    PrintOutcome outcome = PrintOutcome::Failed;
    if (_available && !picture.isNull()) {
        _requests.push_back({picture, title});
        outcome = _answer;
    }
    // The outcome is captured now, so a later setAnswer() does not alter it.
    if (done) {
        reportLater(receiver, [done = std::move(done), outcome] { done(outcome); });
    }
}

} // namespace stage
