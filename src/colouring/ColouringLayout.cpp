#include "colouring/ColouringLayout.h"

#include <algorithm>

namespace colouring {

namespace {

// Above the canvas: the action buttons on the line of the shell's own buttons, right of their
// corner, and the eight tools on a row of their own beneath.
constexpr double ACTION_Y = 12;
constexpr double ACTION_SIDE = 76;
constexpr double ACTION_X0 = SHELL_CORNER.right() + 16;
constexpr double ACTION_STEP = 84;
constexpr double TOOL_Y = 116;
constexpr double TOOL_W = 82;
constexpr double TOOL_H = 88;
constexpr double TOOL_X0 = 14;
constexpr double TOOL_STEP = 87;
// Below the canvas: captions in the strip that only an enlarged canvas covers, and everything
// a finger uses below the clip rectangle. The list's caption has two lines of readable text;
// the sliders stand lower, so that theirs have three.
constexpr double CAPTION_Y = CANVAS_Y + CANVAS_SIZE.height();
constexpr double TARGET_Y = CLIP_RECT.bottom() + 8;
constexpr double CAPTION_H = TARGET_Y - 2 - CAPTION_Y;
constexpr double SLIDER_Y = DESIGN_SIZE.height() - 2 - SLIDER_SIZE.height();
constexpr double SLIDER_CAPTION_H = SLIDER_Y - 2 - CAPTION_Y;
constexpr double PICKER_X = 8;
constexpr double SLIDER_X0 = 102;
constexpr double SLIDER_STEP = 114;
// Each caption is centred over its slider, with this much room between neighbouring captions.
constexpr double CAPTION_GAP = 4;
constexpr double COMBO_X = 432;
constexpr QSizeF COMBO_SIZE(208, 72);
constexpr QSizeF ZOOM_SLIDER_SIZE(MIN_TOUCH, 150);
constexpr double ZOOM_SLIDER_X = DESIGN_SIZE.width() - 8 - ZOOM_SLIDER_SIZE.width();
// The wheel zoom's hint, over the zoom slider, whose value it explains.
constexpr double HINT_X = 558;
// The zoom slider's caption, a magnifier, centred over the slider, where the wheel zoom's hint
// stands while it shows.
constexpr double ZOOM_CAPTION_SIDE = 52;
constexpr double ZOOM_CAPTION_X
    = ZOOM_SLIDER_X + (ZOOM_SLIDER_SIZE.width() - ZOOM_CAPTION_SIDE) / 2;

QString iconOf(ToolKind kind)
{
    QString name = toolButtonName(kind);
    name.chop(QStringLiteral("_tool_mc").size());
    return name;
}

QRectF actionRect(int slot)
{
    return QRectF(ACTION_X0 + slot * ACTION_STEP, ACTION_Y, ACTION_SIDE, ACTION_SIDE);
}

std::vector<LayoutItem> build()
{
    std::vector<LayoutItem> items;
    for (std::size_t i = 0; i < ALL_TOOL_KINDS.size(); ++i) {
        const ToolKind kind = ALL_TOOL_KINDS[i];
        items.push_back({toolButtonName(kind), ControlKind::ToolButton,
            QRectF(TOOL_X0 + i * TOOL_STEP, TOOL_Y, TOOL_W, TOOL_H), iconOf(kind), {}});
    }
    items.insert(items.end(),
        {
            {QStringLiteral("undo_btn"), ControlKind::PushButton, actionRect(0),
                QStringLiteral("undo"), {}},
            {QStringLiteral("redo_btn"), ControlKind::PushButton, actionRect(1),
                QStringLiteral("redo"), {}},
            {QStringLiteral("clear_btn"), ControlKind::PushButton, actionRect(2),
                QStringLiteral("clear"), {}},
            {QStringLiteral("zoom_mc"), ControlKind::LookButton, actionRect(3),
                QStringLiteral("zoom"), {}},
            {QStringLiteral("save_btn"), ControlKind::PushButton, actionRect(4),
                QStringLiteral("save"), {}},
            {QStringLiteral("fill_color_mc"), ControlKind::ColourPicker,
                QRectF(QPointF(PICKER_X, TARGET_Y), PICKER_TOUCH), {}, {}},
            {QStringLiteral("stroke_color_mc"), ControlKind::ColourPicker,
                QRectF(QPointF(PICKER_X, TARGET_Y + PICKER_TOUCH.height()), PICKER_TOUCH), {}, {}},
            {QStringLiteral("click_message_txt"), ControlKind::Label,
                QRectF(HINT_X, CAPTION_Y, DESIGN_SIZE.width() - 4 - HINT_X, CAPTION_H), {},
                QStringLiteral("Hold Space and drag")},
        });
    const QString sliders[3] = {
        QStringLiteral("slider_mc"), QStringLiteral("slider_2_mc"), QStringLiteral("slider_3_mc")};
    const QString labels[3] = {QStringLiteral("slider_label_txt"),
        QStringLiteral("slider_2_label_txt"), QStringLiteral("slider_3_label_txt")};
    const QString captions[3] = {
        QStringLiteral("Brush Size"), QStringLiteral("Brush Alpha"), QStringLiteral("Brush Blur")};
    for (int i = 0; i < 3; ++i) {
        const double x = SLIDER_X0 + i * SLIDER_STEP;
        const double captionX = x + (SLIDER_SIZE.width() - SLIDER_STEP + CAPTION_GAP) / 2;
        items.push_back({labels[i], ControlKind::Label,
            QRectF(captionX, CAPTION_Y, SLIDER_STEP - CAPTION_GAP, SLIDER_CAPTION_H), {},
            captions[i]});
        items.push_back(
            {sliders[i], ControlKind::Slider, QRectF(QPointF(x, SLIDER_Y), SLIDER_SIZE), {}, {}});
    }
    items.insert(items.end(),
        {
            {QStringLiteral("combo_label_txt"), ControlKind::Label,
                QRectF(COMBO_X, CAPTION_Y, HINT_X - CAPTION_GAP - COMBO_X, CAPTION_H), {},
                QStringLiteral("Brush Shapes")},
            {QStringLiteral("combo_list"), ControlKind::DropDown,
                QRectF(QPointF(COMBO_X, TARGET_Y), COMBO_SIZE), {}, {}},
            {QString::fromLatin1(OUTLINE_CHECK_BOX), ControlKind::CheckBox,
                QRectF(COMBO_X, TARGET_Y + COMBO_SIZE.height() + 16, COMBO_SIZE.width(), MIN_TOUCH),
                {}, QStringLiteral("Outline")},
            {QStringLiteral("zoom_slider_mc"), ControlKind::Slider,
                QRectF(QPointF(ZOOM_SLIDER_X, SLIDER_Y), ZOOM_SLIDER_SIZE), {}, {}},
            {QStringLiteral("zoom_slider_icon"), ControlKind::Picture,
                QRectF(ZOOM_CAPTION_X, CAPTION_Y + (SLIDER_CAPTION_H - ZOOM_CAPTION_SIDE) / 2,
                    ZOOM_CAPTION_SIDE, ZOOM_CAPTION_SIDE),
                QStringLiteral("magnifier"), {}},
        });
    return items;
}

} // namespace

const std::vector<LayoutItem>& colouringLayout()
{
    static const std::vector<LayoutItem> items = build();
    return items;
}

std::optional<LayoutItem> layoutItem(const QString& name)
{
    const auto& items = colouringLayout();
    const auto found = std::find_if(
        items.begin(), items.end(), [&name](const LayoutItem& item) { return item.name == name; });
    if (found == items.end())
        return std::nullopt;
    return *found;
}

bool isTouchTarget(ControlKind kind)
{
    return kind != ControlKind::Label && kind != ControlKind::Picture;
}

} // namespace colouring
