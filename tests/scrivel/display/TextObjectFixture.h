// A stage on a manual clock with the app's fonts, and text objects placed on it, for the text
// object tests; plus a reading of which of its looks a rendered text object shows.
#pragma once

#include "scrivel/display/TextObject.h"
#include "stage/display/Stage.h"
#include "stage/time/Clock.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>

namespace scrivel::testing {

enum class Look {
    Nothing, // only the text
    RedGlow, // selected
    AmberGlow, // editing
    WhiteBox, // selected with the selection frame hidden
    Other,
};
const char* lookName(Look look);

class TextObjectTest : public ::testing::Test {
protected:
    TextObjectTest();
    ~TextObjectTest() override;

    // Settings of the first embedded font, 20 units, dark blue, no background or border.
    static TextSettings settings(std::int32_t background = -1, std::int32_t border = -1);
    // A text object with `text` at (30, 30) on the stage.
    TextObject& add(const QString& text, const TextSettings& textSettings = settings());
    // What `object` shows, rendered alone into an image (kept as `pngName`.png when the tests
    // are asked to keep their images).
    static Look look(const TextObject& object, const QString& pngName = {});
    // A point over the middle of character `index` of a one-line text of equal characters.
    static QPointF overCharacter(const TextObject& object, int index);
    void tap(const QPointF& at);
    stage::TextBox& label(TextObject& object);

    stage::ManualClock clock;
    stage::Stage stage {QSizeF(400, 300)};
};

} // namespace scrivel::testing
