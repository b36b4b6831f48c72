#include "colouring/ColouringLayout.h"

#include <algorithm>

namespace colouring {

namespace {

constexpr double TOOL_Y = 12;
constexpr double TOOL_W = 82;
constexpr double TOOL_H = 88;
constexpr double TOOL_GAP = 5;
constexpr double TOOL_X0 = 14;
constexpr double ACTION_Y = 118;
constexpr double ACTION_SIDE = 84;
constexpr double CAPTION_Y = 1464;
constexpr double CAPTION_H = 26;
constexpr double SLIDER_Y = 1488;

QString iconOf(ToolKind kind)
{
    QString name = toolButtonName(kind);
    name.chop(QStringLiteral("_tool_mc").size());
    return name;
}

std::vector<LayoutItem> build()
{
    std::vector<LayoutItem> items;
    for (std::size_t i = 0; i < ALL_TOOL_KINDS.size(); ++i) {
        const ToolKind kind = ALL_TOOL_KINDS[i];
        items.push_back({toolButtonName(kind), ControlKind::ToolButton,
            QRectF(TOOL_X0 + i * (TOOL_W + TOOL_GAP), TOOL_Y, TOOL_W, TOOL_H), iconOf(kind), {}});
    }
    const double pickerW = FILL_PICKER_SIZE.width() * PICKER_SCALE;
    const double pickerH = FILL_PICKER_SIZE.height() * PICKER_SCALE;
    items.insert(items.end(),
        {
            {QStringLiteral("undo_btn"), ControlKind::PushButton,
                QRectF(10, ACTION_Y, ACTION_SIDE, ACTION_SIDE), QStringLiteral("undo"), {}},
            {QStringLiteral("redo_btn"), ControlKind::PushButton,
                QRectF(100, ACTION_Y, ACTION_SIDE, ACTION_SIDE), QStringLiteral("redo"), {}},
            {QStringLiteral("clear_btn"), ControlKind::PushButton,
                QRectF(190, ACTION_Y, ACTION_SIDE, ACTION_SIDE), QStringLiteral("clear"), {}},
            {QStringLiteral("zoom_mc"), ControlKind::LookButton,
                QRectF(288, ACTION_Y, ACTION_SIDE, ACTION_SIDE), QStringLiteral("zoom"), {}},
            {QStringLiteral("save_btn"), ControlKind::PushButton,
                QRectF(378, ACTION_Y, ACTION_SIDE, ACTION_SIDE), QStringLiteral("save"), {}},
            {QString::fromLatin1(OUTLINE_CHECK_BOX), ControlKind::CheckBox,
                QRectF(468, ACTION_Y + 10, 112, 64), {}, QStringLiteral("Outline")},
            {QStringLiteral("fill_color_mc"), ControlKind::ColourPicker,
                QRectF(584, ACTION_Y + 4, pickerW, pickerH), {}, {}},
            {QStringLiteral("stroke_color_mc"), ControlKind::ColourPicker,
                QRectF(652, ACTION_Y + 4, pickerW, pickerH), {}, {}},
            {QStringLiteral("click_message_txt"), ControlKind::Label, QRectF(10, 1412, 700, 36), {},
                QStringLiteral("Turn the wheel to zoom. Hold Space and drag to move the picture.")},
        });
    const QString sliders[3] = {
        QStringLiteral("slider_mc"), QStringLiteral("slider_2_mc"), QStringLiteral("slider_3_mc")};
    const QString labels[3] = {QStringLiteral("slider_label_txt"),
        QStringLiteral("slider_2_label_txt"), QStringLiteral("slider_3_label_txt")};
    const QString captions[3] = {
        QStringLiteral("Brush Size"), QStringLiteral("Brush Alpha"), QStringLiteral("Brush Blur")};
    for (int i = 0; i < 3; ++i) {
        const double x = 14 + i * 112;
        items.push_back(
            {labels[i], ControlKind::Label, QRectF(x, CAPTION_Y, 108, CAPTION_H), {}, captions[i]});
        items.push_back({sliders[i], ControlKind::Slider,
            QRectF(x, SLIDER_Y, SLIDER_SIZE.width(), SLIDER_SIZE.height()), {}, {}});
    }
    items.insert(items.end(),
        {
            {QStringLiteral("combo_label_txt"), ControlKind::Label,
                QRectF(352, CAPTION_Y, 220, CAPTION_H), {}, QStringLiteral("Brush Shapes")},
            {QStringLiteral("combo_list"), ControlKind::DropDown, QRectF(352, 1500, 230, 72), {},
                {}},
            {QStringLiteral("zoom_slider_mc"), ControlKind::Slider,
                QRectF(612, SLIDER_Y, SLIDER_SIZE.width(), SLIDER_SIZE.height()), {}, {}},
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
    return kind != ControlKind::Label;
}

} // namespace colouring
