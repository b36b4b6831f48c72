/*
 * Plays the fill sound and has the context flood fill from the pressed point with the tool's
 * current colour and edge settings.
 */
#include "scrivel/tools/FillBucketTool.h"

#include "scrivel/values/ToolRenderType.h"
#include "stage/platform/SoundService.h"

namespace scrivel {

FillBucketTool::FillBucketTool(stage::Argb fillColor, bool useEntireCanvas)
    : BitmapTool(ToolRenderType::SINGLE_CLICK, {}, false)
    , _fillColor(fillColor)
    , _useEntireCanvas(useEntireCanvas)
{
}

ToolGesture FillBucketTool::press(ToolContext& context, const ToolInput& input)
{
    stage::SoundService::instance().play(stage::Sound::Fill);
    context.fillAt(input.point, _fillColor, _useEntireCanvas, _useAdvancedFill, _smoothStrength);
    // The whole job is done by now, so no gesture is started and no move or release follows.
    return ToolGesture::None;
}

void FillBucketTool::setSmoothStrength(int strength)
{
    if (strength >= 0)
        _smoothStrength = strength;
}

} // namespace scrivel
