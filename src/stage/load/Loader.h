// Asynchronous loads of data files: texts, pictures and modules. Every load reports exactly
// once, arrival or failure, on the event thread in a later turn of the event loop, never
// inside the call that asked; a load that its owner cancelled, or whose receiver has been
// destroyed, reports to nobody. The app uses FileLoader; tests install a TestLoader, which
// holds completions until the test releases them.
#pragma once

#include "stage/load/ModuleRegistry.h"
#include "stage/pixels/Image.h"
#include "stage/services/Installable.h"

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

namespace stage {

using LoadId = std::uint64_t; // 0 is never a valid load

struct LoadError {
    enum class Reason {
        Missing, // no such file (or outside the data root), or no such module
        Unreadable, // the file is there but could not be read or decoded
    };
    QString path;
    Reason reason;
};

class Loader : public QObject, public Installable<Loader> {
    Q_OBJECT
public:
    using TextArrived = std::function<void(const QString& text)>;
    using ImageArrived = std::function<void(Image image)>;
    using ModuleArrived = std::function<void(std::unique_ptr<Module> module)>;
    using Failed = std::function<void(const LoadError& error)>;

    ~Loader() override;

    // Each load names a data path relative to the data root (for a module, its registered
    // name) and the receiver whose life bounds the load: once it is gone, nothing is called.
    // Texts are read as UTF-8; pictures are decoded from any format Qt reads (PNG, JPEG).
    LoadId loadText(
        const QString& path, QObject* receiver, TextArrived arrived, Failed failed = {});
    // A picture arrives at `scale` times its own size, smoothly scaled; a vector picture (SVG)
    // is drawn at that size in the first place, which costs far less than drawing it whole.
    LoadId loadImage(const QString& path, QObject* receiver, ImageArrived arrived,
        Failed failed = {}, qreal scale = 1);
    LoadId loadModule(
        const QString& name, QObject* receiver, ModuleArrived arrived, Failed failed = {});

    // Drops a load so that it reports to nobody; unknown or finished loads are ignored.
    void cancel(LoadId id);
    // Drops every load that `receiver` asked for.
    void cancelAll(const QObject* receiver);
    bool isPending(LoadId id) const;

    ModuleRegistry& modules() { return _modules; }

    static std::unique_ptr<Loader> createDefault();

protected:
    enum class Kind { Text, Image, Module };
    struct Request {
        LoadId id;
        Kind kind;
        QString path;
        qreal scale = 1; // of a picture
    };

    // Arranges for complete() or fail() to run for this request in a later turn.
    virtual void submit(const Request& request) = 0;
    // The bytes of a data file, or nothing if it is missing or unreadable.
    virtual std::optional<QByteArray> read(const QString& path) = 0;

    // Reads and decodes the request's file (or makes its module) and reports the outcome.
    void complete(LoadId id);
    // Reports the request as failed without reading anything.
    void fail(LoadId id, LoadError::Reason reason);
    // The pending request, unless it was cancelled or its receiver is gone.
    const Request* liveRequest(LoadId id) const;

private:
    struct Pending {
        Request request;
        QPointer<QObject> receiver;
        TextArrived text;
        ImageArrived image;
        ModuleArrived module;
        Failed failed;
    };
    LoadId start(Pending pending);
    // Takes the request out of the pending set if someone still waits for it.
    std::optional<Pending> take(LoadId id);

    ModuleRegistry _modules;
    LoadId _lastId = 0;
    std::unordered_map<LoadId, Pending> _pending;
};

} // namespace stage
