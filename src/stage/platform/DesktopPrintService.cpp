#include "stage/platform/DesktopPrintService.h"

#include "stage/services/ReportLater.h"

#include <QApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

namespace stage {

bool DesktopPrintService::available() const
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

void DesktopPrintService::print(
    const Image& picture, const QString& title, QObject* receiver, Done done)
{
    const auto report = [receiver, done](PrintOutcome outcome) {
        if (done) {
            reportLater(receiver, [done, outcome] { done(outcome); });
        }
    };
    if (!available() || picture.isNull()) {
        report(PrintOutcome::Failed);
        return;
    }
    // The dialog points at the printer until it is destroyed; the connection below, which
    // holds the printer, goes only after that.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setPageOrientation(QPageLayout::Portrait);
    printer->setDocName(title);
    auto* dialog = new QPrintDialog(printer.get()); // deletes itself when closed
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog->setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog->setOption(QAbstractPrintDialog::PrintSelection, false);
    QObject::connect(dialog, &QDialog::finished, dialog, [printer, picture, report](int result) {
        if (result != QDialog::Accepted) {
            report(PrintOutcome::Cancelled);
            return;
        }
        report(printFitted(*printer, picture) ? PrintOutcome::Printed : PrintOutcome::Failed);
    });
    dialog->open();
}

bool DesktopPrintService::printFitted(QPrinter& printer, const Image& picture)
{
    if (picture.isNull()) {
        return false;
    }
    // The largest rectangle centred on the paper that stays inside the printable area, so
    // that margins of different widths move nothing off centre.
    const QPointF centre = printer.paperRect(QPrinter::DevicePixel).center();
    // In the paper's coordinates.
    const QRectF printable = printer.pageRect(QPrinter::DevicePixel);
    const qreal halfWidth = std::min(centre.x() - printable.left(), printable.right() - centre.x());
    const qreal halfHeight
        = std::min(centre.y() - printable.top(), printable.bottom() - centre.y());
    if (halfWidth <= 0 || halfHeight <= 0) {
        return false;
    }
    const QSizeF fitted
        = QSizeF(picture.size()).scaled(2 * halfWidth, 2 * halfHeight, Qt::KeepAspectRatio);
    // The painter's origin is the printable area's corner.
    const QRectF target(
        centre - QPointF(fitted.width(), fitted.height()) / 2 - printable.topLeft(), fitted);
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture.qimage());
    return painter.end();
}

} // namespace stage
