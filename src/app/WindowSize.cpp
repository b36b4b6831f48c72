/*
 * Turns a window size into text and back, and keeps that text under one key of a store.
 * rememberWindowSize() writes the form that parseWindowSize() reads, so a change to one needs the
 * same change in the other.
 */
#include "WindowSize.h"

#include "stage/store/Store.h"

#include <QStringList>
#include <QWindow>

namespace app {

namespace {

// Beyond any screen: a larger number is a damaged value, not a size.
constexpr int LARGEST_SIDE = 100000;

const QString STORE_NAME = QStringLiteral("window");
const QString SIZE_KEY = QStringLiteral("size");

} // namespace

std::optional<QSize> parseWindowSize(const QString& text)
{
    // "450" gives one part and "450x800x2" three; both are refused.
    const QStringList parts = text.split(QLatin1Char('x'));
    if (parts.size() != 2)
        return std::nullopt;
    bool wide = false;
    bool tall = false;
    const int width = parts[0].toInt(&wide);
    const int height = parts[1].toInt(&tall);
    // "0x800" converts but fails the range; 100000 itself still passes.
    if (!wide || !tall || width < 1 || height < 1 || width > LARGEST_SIDE || height > LARGEST_SIDE)
        return std::nullopt;
    return QSize(width, height);
}

std::optional<QSize> rememberedWindowSize(const QString& folder)
{
    return parseWindowSize(stage::Store(STORE_NAME, folder).value(SIZE_KEY));
}

void rememberWindowSize(const QWindow& window, const QString& folder)
{
    if (window.windowStates() != Qt::WindowNoState)
        return;
    stage::Store store(STORE_NAME, folder);
    store.setValue(SIZE_KEY, QStringLiteral("%1x%2").arg(window.width()).arg(window.height()));
    // A failed write costs only the remembered size: it is logged and the caller carries on.
    if (!store.flush())
        qWarning("Could not remember the window's size in %s", qPrintable(store.filePath()));
}

} // namespace app
