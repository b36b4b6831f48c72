// The notification that the object manager and the objects themselves send about objects:
// selection, deletion, moves, and objects entering or leaving text editing. It names the
// objects without owning them; they belong to the canvas's object layer, so a receiver reads
// the list during the notification and keeps a copy only if it needs one.
#pragma once

#include <QLatin1StringView>
#include <QList>
#include <QString>

namespace scrivel {

class ScrivelObject;

class ScrivelObjectEvent {
public:
    static constexpr QLatin1StringView SELECT {"select"};
    static constexpr QLatin1StringView DESELECT {"deselect"};
    static constexpr QLatin1StringView DELETE {"delete"};
    static constexpr QLatin1StringView MOVE {"move"};
    static constexpr QLatin1StringView ENTER_EDIT {"enterEdit"};
    static constexpr QLatin1StringView EXIT_EDIT {"exitEdit"};

    ScrivelObjectEvent(QList<ScrivelObject*> scrivelObjects, QString type)
        : _scrivelObjects(std::move(scrivelObjects))
        , _type(std::move(type))
    {
    }

    const QList<ScrivelObject*>& scrivelObjects() const { return _scrivelObjects; }
    const QString& type() const { return _type; }
    ScrivelObjectEvent clone() const { return *this; }

private:
    QList<ScrivelObject*> _scrivelObjects;
    QString _type;
};

} // namespace scrivel
