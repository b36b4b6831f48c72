// The canvas's linear undo and redo history: a bounded list of snapshots, oldest first, and the
// position of the one the canvas shows. The canvas owns one and delegates its history members
// to it. The history reaches the raster through the canvas's raster edit (its Raster), which
// commits into it, and asks the canvas (its Host) to make a snapshot of the raster and the
// objects, to show a snapshot's objects, and to announce "historyLengthChange".
// Besides the raster's strokes and operations, each finished change of the objects (a text
// typed, a move, a deletion, a restyle) is a step of its own, so that no undo loses what no
// redo brings back.
//
// Invariants while history is on (maxLength() > 0): the list holds 1 to maxLength() snapshots,
// except right after clear(), when it is empty until the next write; after a write the position
// is the newest snapshot's index; otherwise the position is always a valid index.
#pragma once

#include "scrivel/CanvasHistoryPoint.h"

#include <memory>
#include <optional>
#include <vector>

namespace scrivel {

class CanvasHistory {
public:
    // The raster side of the snapshots: what the raster shows, and what was written into it
    // since it last showed the snapshot at the position.
    class Raster {
    public:
        virtual const stage::Image& image() const = 0;
        // The rectangle outside which the raster still equals the snapshot it last showed or
        // was taken into (empty: everywhere), or none when that is not known.
        virtual std::optional<QRect> changedSinceSnapshot() const = 0;
        // The raster has just been taken into the newest snapshot.
        virtual void inStepWithSnapshot() = 0;
        // Makes the raster show `snapshot`, writing only what differs from `shown`, the one it
        // showed or was taken into before (none: not known).
        virtual void showSnapshot(
            const CanvasHistoryPoint& snapshot, const CanvasHistoryPoint* shown)
            = 0;

    protected:
        ~Raster() = default;
    };

    class Host {
    public:
        // A snapshot of the present canvas: `raster` and the objects. `previous` is the
        // snapshot the canvas showed or wrote last (none after a clear), for sharing what did
        // not change, and `changed` bounds what the raster changed since. Never null.
        virtual std::unique_ptr<CanvasHistoryPoint> takeSnapshot(const stage::Image& raster,
            const CanvasHistoryPoint* previous, const std::optional<QRect>& changed)
            = 0;
        // Makes the canvas show the objects of `snapshot`; the raster already shows it. Gives
        // the document of the snapshot's objects as the canvas rebuilt them.
        virtual QString showSnapshot(const CanvasHistoryPoint& snapshot) = 0;
        // The document of the objects the canvas shows now.
        virtual QString objectData() const = 0;
        // Dispatches "historyLengthChange".
        virtual void historyLengthChanged() = 0;

    protected:
        ~Host() = default;
    };

    explicit CanvasHistory(Host& host);
    // The raster the snapshots are taken of and shown in; set before the first write, and
    // cleared (none) when that raster goes.
    void setRaster(Raster* raster) { _raster = raster; }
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

private:
    void dropAfter(std::size_t index);
    void dropOldest();
    void dropAll();
    void show(unsigned position);

    Host& _host;
    Raster* _raster = nullptr;
    std::vector<std::unique_ptr<CanvasHistoryPoint>> _points;
    unsigned _maxLength = 0;
    unsigned _position = 0;
    bool _showing = false;
    // The document of the objects as the snapshot at the position gave them, to tell a change
    // of the objects from a document that a rebuild writes a little differently.
    QString _shownObjects;
    QString _run; // the run that wrote the newest snapshot, while it is the one shown
    bool _runPending = false; // the run changed the objects since
};

} // namespace scrivel
