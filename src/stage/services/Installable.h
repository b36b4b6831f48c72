// The one replaceable instance of a service interface (loader, share sheet, documents, links,
// system UI). The app uses the platform's default, which the interface's createDefault()
// makes on first use and keeps for the life of the process; a test installs its own and keeps
// ownership of it.
#pragma once

#include <memory>

namespace stage {

template <class Interface> class Installable {
public:
    static Interface& instance()
    {
        if (Interface* mine = installed()) {
            return *mine;
        }
        static const std::unique_ptr<Interface> fallback = Interface::createDefault();
        return *fallback;
    }
    // Installs `service` until set again; null goes back to the platform's default.
    static void setInstance(Interface* service) { installed() = service; }

private:
    static Interface*& installed()
    {
        static Interface* service = nullptr;
        return service;
    }
};

} // namespace stage
