// A module is a screen that the app loads by name through the loader and owns from then on,
// a fresh instance for every load (the colouring screen is one). It is a display node, so its
// owner places it in the tree; the owner then hands itself to init() as the module's host.
#pragma once

#include "stage/display/Node.h"
#include "stage/pixels/Image.h"

#include <QString>
#include <functional>

namespace stage {

// What a module may read from the one who loaded it.
class ModuleHost {
public:
    virtual ~ModuleHost() = default;
    // The relative data path of the thing to work on (for the colouring screen, the page).
    virtual QString linkId() const = 0;
    // A text that goes with it, for the module to keep.
    virtual QString linkInfo() const = 0;
    // The list the thing to work on comes from (for the colouring screen, the page list, such
    // as "sub3.xml"), for the module to keep with its work; none if the host names none.
    virtual QString pageList() const { return {}; }
    // The id of the language the child chose ("1" English to "7" Russian), for the module's
    // own texts; a host that names none leaves the module in English.
    virtual QString languageId() const { return {}; }
    // The kept picture (My pictures) to colour on, by its id in the picture store; none for a
    // new picture of the page.
    virtual QString keptPictureId() const { return {}; }
    // Whether the grown-ups allow printing (the parents' corner).
    virtual bool printingAllowed() const { return false; }
    // Asks the grown-up's check and runs `passed` once it is answered rightly, unless
    // `receiver` is gone by then; a host without a check never runs it.
    virtual void askGrownUp(QObject* /*receiver*/, std::function<void()> /*passed*/) { }
};

// Something that can flatten what it shows into one image, which then belongs to the caller.
class DrawingSource {
public:
    virtual ~DrawingSource() = default;
    virtual Image drawing() = 0;
};

// Work a module holds that leaving it would lose, and the way to keep it. The owner asks before
// it drops the module, so that nothing is lost without asking and nothing is stored unasked.
class UnsavedWork {
public:
    using Saved = std::function<void(bool stored)>;
    virtual ~UnsavedWork() = default;
    // Whether the work changed since the module started or since it was last stored.
    virtual bool hasUnsavedChanges() const = 0;
    // Stores the work; `done` hears in a later turn of the event loop whether it was stored,
    // unless `receiver` is gone by then.
    virtual void saveChanges(QObject* receiver, Saved done) = 0;
};

class Module : public Node {
    Q_OBJECT
public:
    // Called once, right after the owner has placed the module. The host outlives the module.
    virtual void init(ModuleHost& host) = 0;
    // The module's drawing, or null while it has none (before its content has arrived).
    virtual DrawingSource* canvas() const = 0;
    // The module's work that leaving would lose, or null for a module that keeps none; the
    // owner then drops it at once.
    virtual UnsavedWork* unsavedWork() { return nullptr; }
};

} // namespace stage
