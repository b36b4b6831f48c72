// Reports an outcome in a later turn of the event loop, never inside the call that asked, and
// only if the receiver still exists then. Services use it so that every caller sees the same
// order of events whether the platform answers at once or after a while.
#pragma once

#include <QObject>
#include <functional>

namespace stage {

// Calls `report` on the event thread in a later turn unless `receiver` is null or destroyed
// by then; an empty `report` is ignored.
void reportLater(QObject* receiver, std::function<void()> report);

} // namespace stage
