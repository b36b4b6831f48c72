/*
 * Maps each name to a factory and runs that factory anew on every create(), so no module made here
 * is kept and the caller owns what it gets.
 */
#include "stage/load/ModuleRegistry.h"

namespace stage {

void ModuleRegistry::add(const QString& name, Factory factory)
{
    if (!name.isEmpty() && factory) {
        _factories.insert(name, std::move(factory));
    }
}

void ModuleRegistry::remove(const QString& name)
{
    _factories.remove(name);
}

bool ModuleRegistry::contains(const QString& name) const
{
    return _factories.contains(name);
}

std::unique_ptr<Module> ModuleRegistry::create(const QString& name) const
{
    const auto it = _factories.constFind(name);
    return it == _factories.constEnd() ? nullptr : (*it)();
}

} // namespace stage
