/*
 * Turns the three choices into store entries and back, one key per field, through a table of
 * member pointers that both directions walk by index. Reading starts from the struct's defaults,
 * so a missing entry changes nothing.
 */
#include "shell/ParentsChoices.h"

#include "stage/store/Store.h"

namespace shell {

namespace {

// Paired with keys() by index: a new field needs the same place in both, or a choice is kept under
// another's key.
constexpr std::array FIELDS {
    &ParentsChoices::soundsOn, &ParentsChoices::printingAllowed, &ParentsChoices::keepUnfinished};

const QString YES = QStringLiteral("1");
const QString NO = QStringLiteral("0");

} // namespace

const std::array<QString, 3>& ParentsChoices::keys()
{
    static const std::array<QString, 3> names = {QStringLiteral("clickedSoundsOn"),
        QStringLiteral("clickedPrintingAllowed"), QStringLiteral("clickedKeepUnfinished")};
    return names;
}

ParentsChoices ParentsChoices::read(const stage::Store& store)
{
    ParentsChoices choices;
    for (std::size_t i = 0; i < FIELDS.size(); ++i) {
        // Only the two values this code writes count; anything else leaves the default.
        const QString value = store.value(keys()[i]);
        if (value == YES || value == NO)
            choices.*FIELDS[i] = value == YES;
    }
    return choices;
}

void ParentsChoices::write(stage::Store& store) const
{
    for (std::size_t i = 0; i < FIELDS.size(); ++i)
        store.setValue(keys()[i], this->*FIELDS[i] ? YES : NO);
}

} // namespace shell
