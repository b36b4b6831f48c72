// Printing a picture: the platform's print dialog, then the picture whole on one page, fitted
// to it, centred, in portrait. Where the platform cannot print, available() is false and the
// app offers no printing. The app uses the platform's one instance (PrintService::instance());
// tests may install their own, such as a PrintRecorder.
#pragma once

#include "stage/pixels/Image.h"
#include "stage/services/Installable.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace stage {

enum class PrintOutcome { Printed, Cancelled, Failed };

class PrintService : public Installable<PrintService> {
public:
    using Done = std::function<void(PrintOutcome)>;
    virtual ~PrintService() = default;

    virtual bool available() const = 0;
    // Shows the print dialog and returns at once; `picture` is printed once the user confirms,
    // and cancelling prints nothing. `title` names the print job. The outcome reaches `done`
    // in a later turn of the event loop if `receiver` still exists; where printing is not
    // available, or the picture is empty, it is Failed and no dialog shows.
    virtual void print(
        const Image& picture, const QString& title, QObject* receiver = nullptr, Done done = {})
        = 0;

    static std::unique_ptr<PrintService> createDefault();
};

} // namespace stage
