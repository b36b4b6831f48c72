// The modules the app can load, by name. The app registers a factory for each at start; the
// loader asks the registry for a fresh instance on every module load. Each Loader owns one
// registry, so a test's loader knows only the modules that test registers.
#pragma once

#include "stage/load/Module.h"

#include <QHash>
#include <QString>
#include <functional>
#include <memory>

namespace stage {

class ModuleRegistry {
public:
    using Factory = std::function<std::unique_ptr<Module>()>;

    // Registers `factory` under `name`, replacing any factory of that name; an empty name or
    // an empty factory is ignored.
    void add(const QString& name, Factory factory);
    void remove(const QString& name);
    bool contains(const QString& name) const;
    // A new instance, or null for an unknown name or a factory that made nothing.
    std::unique_ptr<Module> create(const QString& name) const;

private:
    QHash<QString, Factory> _factories;
};

} // namespace stage
