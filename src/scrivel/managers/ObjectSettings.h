// The restylable settings of drawn objects (the EditableParams names) and which kind of object
// has which: the object manager reads them to tell whether a selection agrees on a setting and
// writes them to restyle a selection, always by reading the object's definition or text
// settings, changing one field and writing it back, so that the object redraws.
#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace scrivel {

class ScrivelObject;

enum class ObjectKind { Brush, Line, Shape, Text, Other };

ObjectKind objectKind(const ScrivelObject& object);

// The value of `param` on `object`, or none when its kind lacks that setting (or the name is
// not a setting at all). Colours come as integers, sizes and alphas as reals, fonts as
// TextFont.
std::optional<QVariant> readSetting(const ScrivelObject& object, const QString& param);
// Whether two values read for `param` are the same setting: fonts compare as the same font,
// text sizes as whole numbers.
bool sameSetting(const QString& param, const QVariant& a, const QVariant& b);
// Applies `value` to `object` where its kind has `param`; other kinds are left alone.
void writeSetting(ScrivelObject& object, const QString& param, const QVariant& value);

} // namespace scrivel
