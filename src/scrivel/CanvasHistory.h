// The canvas's linear undo and redo history: a bounded list of snapshots, oldest first, and the
// position of the one the canvas shows. The canvas owns one and delegates its history members
// to it; the history calls back into the canvas (its Host) to take a snapshot of the present
// canvas, to show a snapshot, and to announce "historyLengthChange". Besides the raster's
// strokes and operations, each finished change of the objects (a text typed, a move, a
// deletion, a restyle) is a step of its own, so that no undo loses what no redo brings back.
//
// Invariants while history is on (maxLength() > 0): the list holds 1 to maxLength() snapshots,
// except right after clear(), when it is empty until the next write; after a write the position
// is the newest snapshot's index; otherwise the position is always a valid index.
#pragma once

#include "scrivel/CanvasHistoryPoint.h"

#include <memory>
#include <vector>

namespace scrivel {

class CanvasHistory {
public:
    class Host {
    public:
        // A snapshot of the present canvas. `previous` is the snapshot the canvas showed or
        // wrote last (none after a clear), for sharing what did not change. Never null.
        virtual std::unique_ptr<CanvasHistoryPoint> takeSnapshot(const CanvasHistoryPoint* previous)
            = 0;
        // Makes the canvas show `snapshot`: its raster layer and its objects. Gives the
        // document of the snapshot's objects as the canvas rebuilt them.
        virtual QString showSnapshot(const CanvasHistoryPoint& snapshot) = 0;
        // The document of the objects the canvas shows now.
        virtual QString objectData() const = 0;
        // Dispatches "historyLengthChange".
        virtual void historyLengthChanged() = 0;

    protected:
        ~Host() = default;
    };

    explicit CanvasHistory(Host& host);
    CanvasHistory(const CanvasHistory&) = delete;
    CanvasHistory& operator=(const CanvasHistory&) = delete;
    ~CanvasHistory();

    // Sets the maximum length; 0 turns history off. When on, the first snapshot is written.
    void init(unsigned levels);
    // Appends a snapshot of the present canvas, dropping the redo branch and, when full, the
    // oldest snapshot. Does nothing while history is off.
    void write();
    // Undo and redo: step the position and restore; nothing happens (and nothing is sent) at
    // either end, on an empty list or while history is off.
    void prev();
    void next();
    // Drops every snapshot; the notification is sent even while history is off.
    void clear();
    // clear(), then a write of the present canvas while history is on.
    void reset();
    // A change of the objects has ended: writes a snapshot when the objects differ from those
    // of the snapshot the canvas showed or wrote last. Does nothing while a snapshot is being
    // shown (the step's own deletions and additions are no change) or history is off. A
    // change that names a `run` (a restyle of one selection, given step by step as a slider
    // moves) is written at once when it starts a run; the run's later changes are written
    // together, as one more snapshot, when the run ends: at endRun(), an undo or a redo, or
    // any other write, which holds them.
    void writeIfObjectsChanged(const QString& run = {});
    // Ends a run of changes, writing what it changed since its first.
    void endRun();

    bool on() const { return _maxLength > 0; }
    unsigned length() const { return static_cast<unsigned>(_points.size()); }
    unsigned maxLength() const { return _maxLength; }
    unsigned position() const { return _position; }
    // The snapshot at the position, or none (history off, or just cleared).
    const CanvasHistoryPoint* current() const;
    // Bytes of image data the snapshots hold together, each shared tile counted once.
    std::size_t imageBytes() const;
    // While the host shows a snapshot: the one the canvas showed or wrote before, which its
    // raster was in step with apart from what its raster edit has tracked since; none at
    // other times.
    const CanvasHistoryPoint* leaving() const { return _leaving; }

private:
    void dropAfter(std::size_t index);
    void dropOldest();
    void dropAll();
    void show(unsigned position);

    Host& _host;
    std::vector<std::unique_ptr<CanvasHistoryPoint>> _points;
    unsigned _maxLength = 0;
    unsigned _position = 0;
    const CanvasHistoryPoint* _leaving = nullptr;
    bool _showing = false;
    // The document of the objects as the snapshot at the position gave them, to tell a change
    // of the objects from a document that a rebuild writes a little differently.
    QString _shownObjects;
    QString _run; // the run that wrote the newest snapshot, while it is the one shown
    bool _runPending = false; // the run changed the objects since
};

} // namespace scrivel
