// A print service for tests: it shows no dialog and prints nothing, but keeps each picture it
// was asked to print and answers as the test says the user did (confirmed, cancelled, or a
// failure), in a later turn as the real one does. Whether printing is available is the test's
// choice. The test owns it and installs it with PrintService::setInstance().
#pragma once

#include "stage/platform/PrintService.h"

#include <vector>

namespace stage {

class PrintRecorder : public PrintService {
public:
    bool available() const override { return _available; }
    void print(const Image& picture, const QString& title, QObject* receiver = nullptr,
        Done done = {}) override;

    void setAvailable(bool available) { _available = available; }
    // What the next dialogs answer; Printed at first.
    void setAnswer(PrintOutcome answer) { _answer = answer; }

    struct Request {
        Image picture;
        QString title;
    };
    // Every request made while printing was available, oldest first.
    const std::vector<Request>& requests() const { return _requests; }

private:
    bool _available = true;
    PrintOutcome _answer = PrintOutcome::Printed;
    std::vector<Request> _requests;
};

} // namespace stage
