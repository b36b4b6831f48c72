#include "DemoScene.h"
#include "stage/window/StageWindow.h"

#include <QCommandLineParser>
#include <QGuiApplication>

int main(int argc, char** argv)
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Hueloo"));

    QCommandLineParser options;
    options.addHelpOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
        QStringLiteral("Write what the window shows to <png> and quit."), QStringLiteral("png"));
    const QCommandLineOption size(QStringLiteral("size"),
        QStringLiteral("Window size, e.g. 450x800."), QStringLiteral("WxH"));
    options.addOption(screenshot);
    options.addOption(size);
    options.process(app);

    std::unique_ptr<stage::Stage> stage = makeDemoStage();
    stage::StageWindow window(*stage);
    if (options.isSet(size)) {
        const QStringList parts = options.value(size).split(QLatin1Char('x'));
        if (parts.size() == 2 && parts[0].toInt() > 0 && parts[1].toInt() > 0)
            window.resize(parts[0].toInt(), parts[1].toInt());
    }
    window.show();

    if (options.isSet(screenshot)) {
        QCoreApplication::processEvents();
        const QString file = options.value(screenshot);
        if (!window.grabContent().save(file, "PNG")) {
            qWarning("Could not write %s", qPrintable(file));
            return 1;
        }
        return 0;
    }
    return QGuiApplication::exec();
}
