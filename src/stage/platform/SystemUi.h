// The app window's place among the system's bars and display cutouts. Only Android lets an app
// choose whether its window reaches into a cutout; elsewhere the setting is accepted and has
// no effect. The app uses the platform's one instance (SystemUi::instance()).
#pragma once

#include "stage/services/Installable.h"

#include <memory>

namespace stage {

enum class CutoutMode {
    Default, // the system decides
    ShortEdges, // the window extends into cutouts on the short edges
    Never, // the window stays clear of every cutout
};

class SystemUi : public Installable<SystemUi> {
public:
    virtual ~SystemUi() = default;
    // Off Android this does nothing.
    virtual void setCutoutMode(CutoutMode mode);

    static std::unique_ptr<SystemUi> createDefault();
};

} // namespace stage
