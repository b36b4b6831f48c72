// Printing on a desktop, through Qt Print Support: Qt's print dialog, shown without a nested
// event loop (the stage keeps its one event thread running and the dialog blocks input to the
// window while it is open), then the picture painted onto the chosen printer. The dialog is a
// widget, so printing is available only while the app runs a QApplication.
#pragma once

#include "stage/platform/PrintService.h"

class QPrinter;

namespace stage {

class DesktopPrintService : public PrintService {
public:
    bool available() const override;
    void print(const Image& picture, const QString& title, QObject* receiver = nullptr,
        Done done = {}) override;

    // Prints `picture` on one page of `printer` as a confirmed dialog does: as large as the
    // printable area allows, centred on the paper, never cut. False if nothing was printed.
    static bool printFitted(QPrinter& printer, const Image& picture);
};

} // namespace stage
