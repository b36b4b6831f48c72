/*
 * Keeps a hash from name to factory and runs the stored factory on each create() call, holding no
 * instance itself.
 */
#include "stage/load/ModuleRegistry.h"

namespace stage {

void ModuleRegistry::add(const QString& name, Factory factory)
{
    if (!name.isEmpty() && factory) {
        factories_.insert(name, std::move(factory));
    }
}

void ModuleRegistry::remove(const QString& name)
{
    factories_.remove(name);
}

bool ModuleRegistry::contains(const QString& name) const
{
    return factories_.contains(name);
}

std::unique_ptr<Module> ModuleRegistry::create(const QString& name) const
{
    const auto it = factories_.constFind(name);
    // The end check comes first, since dereferencing the end iterator is undefined.
    return it == factories_.constEnd() ? nullptr : (*it)();
}

} // namespace stage
