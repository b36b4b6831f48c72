/*
 * Turns the layout's list of items into live controls on the screen node. buildColouringControls()
 * draws the background, then makes, names, places and adds one control per item; the screen node
 * owns them from then on. The names tie the steps together: makeControl() picks a slider's
 * starting values by name, and showLayoutTexts() later finds the controls by name to change their
 * words, so it has to run after the build.
 */
#include "colouring/ColouringControls.h"

#include "colouring/ColouringLayout.h"
#include "colouring/Icons.h"
#include "colouring/ItemButton.h"
#include "stage/controls/CheckBox.h"
#include "stage/controls/ColorPicker.h"
#include "stage/controls/DropDown.h"
#include "stage/controls/LookButton.h"
#include "stage/controls/PushButton.h"
#include "stage/controls/Slider.h"
#include "stage/controls/SvgIcon.h"
#include "stage/controls/Theme.h"
#include "stage/display/Stage.h"
#include "stage/text/LabelFit.h"
#include "stage/text/TextBox.h"

namespace colouring {

namespace {

constexpr double CAPTION_SIZE = stage::MIN_READABLE_SIZE;

// The frame is inset by 2, half its line's width, so that a line centred on the edge stays within
// `size`. For a button 68 wide the icon's inset is 10.88 on each side, which leaves an icon of
// 46.24.
std::unique_ptr<stage::Node> zoomLook(QSizeF size, const QString& icon, stage::Argb fill)
{
    auto look = std::make_unique<stage::Node>();
    look->graphics().lineStyle(4, 0x1F78C8);
    look->graphics().beginFill(fill);
    look->graphics().drawRoundRect(2, 2, size.width() - 4, size.height() - 4, 18);
    look->graphics().endFill();
    const double inset = size.width() * 0.16;
    look->addChild(stage::SvgIcon::fromFile(colouringIconPath(icon),
                       QSizeF(size.width() - 2 * inset, size.height() - 2 * inset)))
        ->setPos(inset, inset);
    return look;
}

// Makes the control for an item's kind but leaves it unplaced and unnamed; `start` matters to the
// palette sliders alone.
std::unique_ptr<stage::Node> makeControl(const LayoutItem& item, const PaletteView& start)
{
    const QSizeF size = item.rect.size();
    switch (item.kind) {
    case ControlKind::ToolButton:
        return std::make_unique<ItemButton>(size, colouringIcon(item.icon));
    case ControlKind::PushButton: {
        auto button = std::make_unique<stage::PushButton>(QString(), size);
        button->setIcon(colouringIconPath(item.icon), size * 0.6);
        return button;
    }
    case ControlKind::LookButton: {
        auto button = std::make_unique<stage::LookButton>();
        button->addLook(zoomLook(size, QStringLiteral("zoom"), 0xFFFFFF));
        button->addLook(zoomLook(size, QStringLiteral("zoom_on"), 0xFFE066));
        return button;
    }
    case ControlKind::Slider: {
        auto slider = std::make_unique<stage::Slider>(stage::ScrollDirection::Vertical);
        slider->setSize(size);
        slider->setThumbSize(SLIDER_THUMB);
        // The index into the view's sliders. A slider with any other name gets -1 and the wheel
        // zoom's values below.
        const int index = item.name == "slider_mc" ? 0
            : item.name == "slider_2_mc"           ? 1
            : item.name == "slider_3_mc"           ? 2
                                                   : -1;
        if (index < 0) {
            slider->setRange(1, 20); // the wheel zoom's range that a child sees
            // From 1 to 20 this makes 57 steps.
            slider->setStep(1.0 / 3); // the wheel's step
            slider->setValue(1);
        } else {
            const SliderView& view = start.sliders[index];
            slider->setRange(view.minimum, view.maximum);
            slider->setStep(view.step);
            slider->setValue(view.value);
        }
        return slider;
    }
    case ControlKind::Label: {
        auto label = stage::theme::makeLabel({}, CAPTION_SIZE);
        label->setAutoSize(false);
        label->setMultiline(true);
        label->setAlignment(Qt::AlignHCenter);
        // The size must be set before showCaption(), which fits the text to the label's current
        // width and height.
        label->setSize(size.width(), size.height());
        showCaption(*label, item.caption);
        label->setMouseEnabled(false);
        return label;
    }
    case ControlKind::DropDown:
        return std::make_unique<stage::DropDown>(size);
    case ControlKind::ColourPicker: {
        // The picker is made from its own fixed size and scale, not from the item's rectangle, so
        // placeControl() has to allow for the scale.
        auto picker = std::make_unique<stage::ColorPicker>(FILL_PICKER_SIZE);
        picker->setScale(PICKER_SCALE);
        return picker;
    }
    case ControlKind::CheckBox:
        return std::make_unique<stage::CheckBox>(item.caption, true);
    case ControlKind::Picture: {
        auto picture = stage::SvgIcon::fromFile(colouringIconPath(item.icon), size);
        picture->setMouseEnabled(false);
        return picture;
    }
    }
    // Reached only by a kind that has no case above. The caller uses the result without a check,
    // so a new kind needs its own case.
    return nullptr;
}

} // namespace

void showCaption(stage::TextBox& label, const QString& text)
{
    stage::fitLabel(label, text, QSizeF(label.width(), label.height()), CAPTION_SIZE);
}

void showLayoutTexts(stage::Node& screen, const ColouringTexts& texts)
{
    // Every layout gives an element the same caption.
    for (const LayoutItem& item : portraitLayout().items) {
        // Sliders, buttons and the other kinds fail both casts and are passed over, as is a null
        // result. The layout's English caption is the key for the text lookup, so the same words
        // serve on each change of language.
        stage::Node* control = screen.childByName(item.name);
        if (auto* label = qobject_cast<stage::TextBox*>(control))
            showCaption(*label, texts.text(item.caption));
        else if (auto* box = qobject_cast<stage::CheckBox*>(control))
            box->setLabel(texts.text(item.caption));
    }
}

PaletteView layoutPaletteView(const ColouringTexts& texts)
{
    const auto caption = [&texts](const char* label) {
        // item() gives null for an unknown name and the result is used at once, so these labels
        // must stay in the portrait layout.
        return texts.text(portraitLayout().item(QString::fromLatin1(label))->caption);
    };
    PaletteView view;
    // The last four numbers are the minimum, maximum, step and value: the first slider runs from 2
    // to 40 in steps of 1 and starts at 2.
    view.sliders[0] = {true, caption("slider_label_txt"), 1, true, 2, 40, 1, 2};
    view.sliders[1] = {true, caption("slider_2_label_txt"), 1, true, 0, 1, 0.1, 1};
    view.sliders[2] = {true, caption("slider_3_label_txt"), 1, true, 0, 20, 1, 0};
    // The screen writes this view into the controls once the page is in: without the caption
    // the list would stand there unlabelled until the first tool choice.
    view.combo.caption = caption("combo_label_txt");
    return view;
}

void placeControl(stage::Node& control, const LayoutItem& item)
{
    // The top-left corner of the control's bounds, in its own units, may lie away from its origin.
    // With a corner at (-10, -10), a scale of 1.5 and an item at (8, 68), the position becomes
    // (23, 83), and the scaled corner lands on (8, 68). The scale must therefore be set before
    // this call.
    const QPointF reach = control.bounds().topLeft();
    control.setPos(
        item.rect.x() - reach.x() * control.scaleX(), item.rect.y() - reach.y() * control.scaleY());
}

void drawScreenBackground(stage::Node& screen, const ColouringLayout& layout)
{
    // A calm backdrop behind the bands of controls, carried on into a window's bars.
    constexpr stage::Argb PANEL = 0xF3F6FD;
    stage::Stage::setBackdrop(screen, {{0, PANEL}});
    stage::Graphics& graphics = screen.graphics();
    // Clearing first lets the background be drawn again for another layout without the old shapes
    // staying beneath.
    graphics.clear();
    graphics.beginFill(PANEL);
    graphics.drawRect(0, 0, layout.designSize.width(), layout.designSize.height());
    graphics.endFill();
    // White paper where the canvas stands at home: its blank pixels are transparent, and the
    // page should look on the screen as it does saved.
    const QRectF paper = layout.canvasRect();
    // The paper comes after the panel, which would otherwise cover it.
    graphics.beginFill(0xFFFFFF);
    graphics.drawRect(paper.x(), paper.y(), paper.width(), paper.height());
    graphics.endFill();
}

void buildColouringControls(stage::Node& screen, const ColouringLayout& layout)
{
    drawScreenBackground(screen, layout);
    // Called without texts, so the view has default captions; only its slider values are used
    // here, since labels take their words from the items.
    const PaletteView start = layoutPaletteView();
    for (const LayoutItem& item : layout.items) {
        std::unique_ptr<stage::Node> control = makeControl(item, start);
        control->setObjectName(item.name);
        placeControl(*control, item);
        screen.addChild(std::move(control));
    }
}

} // namespace colouring
