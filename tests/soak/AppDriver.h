// The whole app in this process, built as src/app/main.cpp builds it (the compiled-in data, the
// file loader with the colouring module registered, the embedded fonts, the shell on a stage
// and a window that repaints what changes, offscreen), driven the way a finger drives it:
// presses, moves and releases into the stage, with time moved on by a manual clock. Loads
// arrive by turning the event loop. The store (HUELOO_HOME) and the pictures folder
// (HUELOO_PICTURES) are fresh temporary folders for the driver's life. The soak test owns it.
#pragma once

#include "shell/Main.h"
#include "stage/display/Stage.h"
#include "stage/load/FileLoader.h"
#include "stage/time/Clock.h"
#include "stage/window/StageWindow.h"

#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

namespace soak {

class AppDriver {
public:
    // A pause after every tap and stroke, long enough that the next press is never taken for
    // the second half of a double tap.
    static constexpr int TAP_GAP_MS = stage::Stage::DOUBLE_TAP_MS + 50;

    AppDriver();
    ~AppDriver();
    AppDriver(const AppDriver&) = delete;
    AppDriver& operator=(const AppDriver&) = delete;

    shell::Main& main() const { return *_main; }
    stage::Stage& stage() { return _stage; }
    QString picturesFolder() const { return _pictures.path(); }
    QString homeFolder() const { return _home.path(); }

    // Turns the event loop (loads, repaints, released nodes) and moves the clock on a frame at
    // a time until `done` holds; false if it still does not after `maxTurns` turns.
    bool waitFor(const std::function<bool()>& done, int maxTurns = 3000);
    // Lets `ms` of time pass, then turns the event loop once.
    void pass(int ms);

    // Every element of that name on the stage, shown or not, in tree order.
    std::vector<stage::Node*> named(const QString& name) const;
    // The shown elements of that name (with that text, if one is given) whose centre lies in
    // the design area, in tree order: what a child can see and touch.
    std::vector<stage::Node*> shown(const QString& name) const;
    std::vector<stage::Node*> shown(const QString& name, const QString& text) const;
    QPointF centre(const stage::Node& node) const;

    // A press and a release at one place, then TAP_GAP_MS.
    void tap(QPointF at);
    void tap(const stage::Node& node) { tap(centre(node)); }
    // A press at `from`, `steps` moves to `to` with `stepMs` between them, `holdMs` of
    // standing still, and the release; then TAP_GAP_MS.
    void drag(QPointF from, QPointF to, int steps, int stepMs, int holdMs = 0);

private:
    void turnEventLoop();

    QTemporaryDir _home;
    QTemporaryDir _pictures;
    stage::ManualClock _clock;
    stage::FileLoader _loader;
    stage::Stage _stage;
    std::unique_ptr<stage::StageWindow> _window;
    shell::Main* _main = nullptr;
};

} // namespace soak
