#include "stage/platform/SystemUi.h"

namespace stage {

// Desktops have no cutouts; an Android build overrides this with a call into the activity's
// window attributes.
void SystemUi::setCutoutMode(CutoutMode)
{
}

} // namespace stage
