// The app's start: its name and icon for the desktop, the colouring module in the module
// registry, the stage, the window that shows it (at `--size WxH`, or the size it had last time,
// which gives the stage its design area), the data root (the compiled-in data unless
// `--data DIR`), the embedded fonts, and the shell. The app ends when its window closes or is
// destroyed, and remembers the window's size.
// `--screenshot OUT.png` lets the first loads settle, plays the taps that `--tap X,Y` lists (in
// design units) and writes what the window shows, for scripts/screenshot.
// HUELOO_NAMED_RECTS=FILE keeps FILE listing the shown named elements, for tests/e2e.
#include "shell/Main.h"

#include "NamedRects.h"
#include "WindowSize.h"
#include "colouring/DCLS.h"
#include "stage/display/DesignArea.h"
#include "stage/load/DataRoot.h"
#include "stage/load/Loader.h"
#include "stage/platform/Application.h"
#include "stage/platform/PictureStore.h"
#include "stage/platform/SoundService.h"
#include "stage/store/Store.h"
#include "stage/text/Fonts.h"
#include "stage/window/StageWindow.h"

#include <QCommandLineParser>
#include <QDirIterator>
#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QTimer>
#include <memory>

namespace {

// Runs the event loop for `ms`, so that loads, timers and tweens move on.
void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // A QApplication where printing is built in: Qt's print dialog needs one.
    const std::unique_ptr<QGuiApplication> app = stage::makeApplication(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Hueloo"));
    // The desktop's launcher entry and icon theme know the app by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.hueloo.colouring"));
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icons/hicolor"), {QStringLiteral("*.png")}, QDir::Files,
        QDirIterator::Subdirectories);
    while (sizes.hasNext())
        icon.addFile(sizes.next());
    QGuiApplication::setWindowIcon(icon);

    QCommandLineParser options;
    options.addHelpOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
        QStringLiteral("Write what the window shows to <png> and quit."), QStringLiteral("png"));
    const QCommandLineOption size(QStringLiteral("size"),
        QStringLiteral("Window size, e.g. 450x800 or 1920x1080."), QStringLiteral("WxH"));
    const QCommandLineOption tap(QStringLiteral("tap"),
        QStringLiteral("With --screenshot: tap at X,Y (design units) first; may repeat."),
        QStringLiteral("X,Y"));
    options.addOptions({screenshot, size, stage::dataRootOption(), tap});
    options.process(*app);
    if (!stage::applyDataRootArguments(QCoreApplication::arguments())) {
        qWarning("--data needs a folder");
        return 2;
    }
    stage::registerEmbeddedFonts(stage::dataRoot() + QStringLiteral("/fonts"));
    // The sounds are read from the data root now, so the first tap does not wait for them.
    stage::SoundService::instance();
    // The kept pictures are listed now, so that My pictures and the page picker open at once.
    stage::PictureStore::instance();

    colouring::registerColouringModule(stage::Loader::instance().modules());
    stage::Stage stage(stage::PORTRAIT_DESIGN_SIZE);
    // Screenshots show the first window of a fresh start, whatever the last run left.
    const bool rendering = options.isSet(screenshot);
    const std::optional<QSize> chosen = app::parseWindowSize(options.value(size));
    if (options.isSet(size) && !chosen)
        qWarning("--size needs WIDTHxHEIGHT, such as 1920x1080");
    const std::optional<QSize> remembered = chosen || rendering
        ? std::nullopt
        : app::rememberedWindowSize(stage::Store::defaultFolder());
    // The window comes first: its size gives the stage the design area the shell is built in.
    stage::StageWindow window(stage, chosen.value_or(remembered.value_or(QSize())));
    if (chosen)
        window.resize(*chosen);
    stage.make<shell::Main>();
    window.show();
    app::startNamedRectsFromEnvironment(window);

    if (options.isSet(screenshot)) {
        settle(1500);
        for (const QString& point : options.values(tap)) {
            const QStringList xy = point.split(QLatin1Char(','));
            if (xy.size() != 2)
                continue;
            const QPointF at(xy[0].toDouble(), xy[1].toDouble());
            stage.pointerDown(at);
            stage.pointerUp(at);
            settle(3500);
        }
        const QString file = options.value(screenshot);
        if (!window.grabContent().save(file, "PNG")) {
            qWarning("Could not write %s", qPrintable(file));
            return 1;
        }
        return 0;
    }
    // Without its window the app could neither show nor ask anything: it ends. (quit() would
    // first ask the window to close, which the leave question may refuse.)
    QObject::connect(&window, &stage::StageWindow::nativeWindowDestroyed, app.get(),
        [] { QCoreApplication::exit(0); });
    const int status = QGuiApplication::exec();
    app::rememberWindowSize(window, stage::Store::defaultFolder());
    return status;
}
