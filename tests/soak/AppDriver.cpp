#include "AppDriver.h"

#include "colouring/DCLS.h"
#include "shell/ShellLayout.h"
#include "stage/load/DataRoot.h"
#include "stage/text/Fonts.h"
#include "stage/text/TextBox.h"

#include <QCoreApplication>
#include <QEvent>

namespace soak {

namespace {

// The nodes of that name below `root`, depth first in tree order.
void collectNamed(const stage::Node& root, const QString& name, std::vector<stage::Node*>& found)
{
    for (int i = 0; i < root.numChildren(); ++i) {
        stage::Node* child = root.childAt(i);
        if (child->objectName() == name)
            found.push_back(child);
        collectNamed(*child, name, found);
    }
}

bool visibleUpToStage(const stage::Node& node)
{
    for (const stage::Node* n = &node; n; n = n->parentNode())
        if (!n->visible())
            return false;
    return node.stage() != nullptr;
}

} // namespace

AppDriver::AppDriver()
    : _stage(QSizeF(shell::layout::DESIGN_WIDTH, shell::layout::DESIGN_HEIGHT))
{
    // Everything the app keeps goes into folders of this run only.
    qputenv("HUELOO_HOME", _home.path().toUtf8());
    qputenv("HUELOO_PICTURES", _pictures.path().toUtf8());
    stage::Clock::setInstance(&_clock);
    stage::Loader::setInstance(&_loader);
    stage::registerEmbeddedFonts(stage::dataRoot() + QStringLiteral("/fonts"));
    colouring::registerColouringModule(_loader.modules());

    _main = _stage.make<shell::Main>();
    // The window paints every change as the app's window does, in few pixels to keep the run
    // short; taps go into the stage in its own units whatever the window's size.
    _window = std::make_unique<stage::StageWindow>(_stage);
    _window->resize(203, 461);
    _window->show();
}

AppDriver::~AppDriver()
{
    _window.reset();
    _stage.removeChildren();
    // Nodes the shell released for a later turn go now, while the clock and loader exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    stage::Loader::setInstance(nullptr);
    stage::Clock::setInstance(nullptr);
    qunsetenv("HUELOO_HOME");
    qunsetenv("HUELOO_PICTURES");
}

void AppDriver::turnEventLoop()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // No event loop runs around a test, so released nodes are delivered by hand, as the
    // app's own loop would delete them on its next turn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool AppDriver::waitFor(const std::function<bool()>& done, int maxTurns)
{
    for (int turn = 0; turn < maxTurns; ++turn) {
        if (done())
            return true;
        turnEventLoop();
        _clock.advance(stage::ManualClock::FRAME_MS);
    }
    return done();
}

void AppDriver::pass(int ms)
{
    _clock.advance(ms);
    turnEventLoop();
}

std::vector<stage::Node*> AppDriver::named(const QString& name) const
{
    std::vector<stage::Node*> found;
    collectNamed(_stage, name, found);
    return found;
}

std::vector<stage::Node*> AppDriver::shown(const QString& name) const
{
    std::vector<stage::Node*> found = named(name);
    const QRectF design(QPointF(), _stage.designSize());
    std::erase_if(found, [&](const stage::Node* node) {
        return !visibleUpToStage(*node) || !design.contains(centre(*node));
    });
    return found;
}

std::vector<stage::Node*> AppDriver::shown(const QString& name, const QString& text) const
{
    std::vector<stage::Node*> found = shown(name);
    std::erase_if(found, [&](const stage::Node* node) {
        const auto* box = qobject_cast<const stage::TextBox*>(node);
        return !box || box->text() != text;
    });
    return found;
}

QPointF AppDriver::centre(const stage::Node& node) const
{
    return node.bounds(&_stage).center();
}

void AppDriver::tap(QPointF at)
{
    _stage.pointerDown(at);
    _stage.pointerUp(at);
    pass(TAP_GAP_MS);
}

void AppDriver::drag(QPointF from, QPointF to, int steps, int stepMs, int holdMs)
{
    _stage.pointerDown(from);
    for (int i = 1; i <= steps; ++i) {
        _clock.advance(stepMs);
        _stage.pointerMove(from + (to - from) * i / steps);
    }
    _clock.advance(holdMs);
    _stage.pointerUp(to);
    pass(TAP_GAP_MS);
}

} // namespace soak
