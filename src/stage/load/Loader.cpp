/*
 * Turns a load request into at most one callback. The three load functions fill a Pending with the
 * callback for their kind, start() files it under a new id and hands a copy of the request to
 * submit(), and complete() or fail() ends it later. Both go through take(), which removes the
 * entry before a callback runs, so a finished or cancelled id has nothing left to report.
 */
#include "stage/load/Loader.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QStringDecoder>

namespace stage {

namespace {
QString decodeText(const QByteArray& bytes)
{
    // Invalid sequences become replacement characters: a damaged text still arrives.
    QStringDecoder utf8(QStringDecoder::Utf8);
    return QString(utf8(bytes));
}

std::optional<Image> decodeImage(QByteArray bytes, qreal scale)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    if (scale != 1) {
        const QSize size = reader.size();
        if (size.isValid()) {
            // Rounding can bring a thin side to nothing: 3 by 300 at scale 0.1 becomes 0 by 30, so
            // each side is kept at 1 or more.
            reader.setScaledSize((QSizeF(size) * scale).toSize().expandedTo(QSize(1, 1)));
        }
    }
    QImage image;
    if (!reader.read(&image)) {
        return std::nullopt;
    }
    return Image::fromQImage(std::move(image));
}
} // namespace

Loader::~Loader() = default;

LoadId Loader::loadText(const QString& path, QObject* receiver, TextArrived arrived, Failed failed)
{
    return start({{0, Kind::Text, path}, receiver, std::move(arrived), {}, {}, std::move(failed)});
}

LoadId Loader::loadImage(
    const QString& path, QObject* receiver, ImageArrived arrived, Failed failed, qreal scale)
{
    return start(
        {{0, Kind::Image, path, scale}, receiver, {}, std::move(arrived), {}, std::move(failed)});
}

LoadId Loader::loadModule(
    const QString& name, QObject* receiver, ModuleArrived arrived, Failed failed)
{
    return start(
        {{0, Kind::Module, name}, receiver, {}, {}, std::move(arrived), std::move(failed)});
}

LoadId Loader::start(Pending pending)
{
    // The count goes up before use, so the first id is 1 and 0 stays free.
    const LoadId id = ++_lastId;
    pending.request.id = id;
    const Request request = pending.request;
    // Filed before submit(), so that the id can already be found there; submit() gets the copy
    // because the original is moved into the map.
    _pending.emplace(id, std::move(pending));
    submit(request);
    return id;
}

void Loader::cancel(LoadId id)
{
    _pending.erase(id);
}

void Loader::cancelAll(const QObject* receiver)
{
    std::erase_if(_pending,
        [receiver](const auto& entry) { return entry.second.receiver.data() == receiver; });
}

bool Loader::isPending(LoadId id) const
{
    return liveRequest(id) != nullptr;
}

const Loader::Request* Loader::liveRequest(LoadId id) const
{
    const auto it = _pending.find(id);
    // A destroyed receiver does not remove its entry, so finding the id is not enough.
    return it != _pending.end() && it->second.receiver ? &it->second.request : nullptr;
}

std::optional<Loader::Pending> Loader::take(LoadId id)
{
    const auto it = _pending.find(id);
    if (it == _pending.end()) {
        return std::nullopt;
    }
    Pending pending = std::move(it->second);
    _pending.erase(it);
    if (!pending.receiver) {
        return std::nullopt;
    }
    return pending;
}

void Loader::complete(LoadId id)
{
    // The entry is out of the map from here on, so a callback may cancel this id or start new
    // loads without disturbing the request in use.
    auto pending = take(id);
    if (!pending) {
        return;
    }
    const Request& request = pending->request;
    const auto failWith = [&](LoadError::Reason reason) {
        if (pending->failed) {
            pending->failed(LoadError {request.path, reason});
        }
    };
    if (request.kind == Kind::Module) {
        // For a module, path holds the registered name, so read() is not called.
        auto module = _modules.create(request.path);
        if (!module) {
            failWith(LoadError::Reason::Missing);
        } else if (pending->module) {
            pending->module(std::move(module));
        }
        return;
    }
    const auto bytes = read(request.path);
    if (!bytes) {
        failWith(LoadError::Reason::Missing);
        return;
    }
    if (request.kind == Kind::Text) {
        if (pending->text) {
            pending->text(decodeText(*bytes));
        }
        return;
    }
    auto image = decodeImage(*bytes, request.scale);
    if (!image) {
        failWith(LoadError::Reason::Unreadable);
    } else if (pending->image) {
        pending->image(std::move(*image));
    }
}

void Loader::fail(LoadId id, LoadError::Reason reason)
{
    auto pending = take(id);
    if (pending && pending->failed) {
        pending->failed(LoadError {pending->request.path, reason});
    }
}

} // namespace stage
