// Writes the objects of the canvas's object layer into a "degrafa" document and reads such a
// document back into new objects: shared fill and outline styles, one group per brush, line or
// shape object, one text element per text object, in stacking order. The canvas keeps one
// document per history point and offers its objects in this form; the document is XML text,
// so that the order of its attributes is kept exactly as written.
#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <vector>

namespace scrivel {

class ScrivelObject;

class DegrafaConverter {
public:
    // The document of `objects`, in list order; the objects are only read.
    static QString to(const QList<ScrivelObject*>& objects);

    // New objects in object-layer order, bottom first, owned by the caller. Any text gives a
    // list: a text that is not well-formed XML, or holds no objects, gives an empty one.
    static std::vector<std::unique_ptr<ScrivelObject>> from(const QString& document);
};

} // namespace scrivel
