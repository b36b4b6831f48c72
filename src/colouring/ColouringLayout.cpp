#include "colouring/ColouringLayout.h"

#include "stage/display/DesignArea.h"

#include <algorithm>

namespace colouring {

namespace {

// The palette: a band 720 wide and 240 tall, below the canvas in portrait and at the right in
// landscape. Captions stand in its top strip, everything a finger uses below them. The list's
// caption has two lines of readable text; the sliders stand lower, so that theirs have three.
// Positions here are the band's own.
constexpr QSizeF BAND_SIZE(720, 240);
constexpr double TARGET_Y = 68;
constexpr double CAPTION_H = TARGET_Y - 2;
constexpr double SLIDER_Y = BAND_SIZE.height() - 2 - SLIDER_SIZE.height();
constexpr double SLIDER_CAPTION_H = SLIDER_Y - 2;
constexpr double PICKER_X = 8;
constexpr double SLIDER_X0 = 102;
constexpr double SLIDER_STEP = 114;
// Each caption is centred over its slider, with this much room between neighbouring captions.
constexpr double CAPTION_GAP = 4;
constexpr double COMBO_X = 432;
constexpr QSizeF COMBO_SIZE(208, 72);
constexpr QSizeF ZOOM_SLIDER_SIZE(MIN_TOUCH, 150);
constexpr double ZOOM_SLIDER_X = BAND_SIZE.width() - 8 - ZOOM_SLIDER_SIZE.width();
// The wheel zoom's hint, over the zoom slider, whose value it explains.
constexpr double HINT_X = 558;
// The zoom slider's caption, a magnifier, centred over the slider, where the wheel zoom's hint
// stands while it shows.
constexpr double ZOOM_CAPTION_SIDE = 52;
constexpr double ZOOM_CAPTION_X
    = ZOOM_SLIDER_X + (ZOOM_SLIDER_SIZE.width() - ZOOM_CAPTION_SIDE) / 2;
// For the text tools the list takes the hidden second slider's place and reaches as far as
// this, beside the zoom slider, so that long font names show whole; its caption moves along,
// this far right of the second slider's caption.
constexpr double FONT_LIST_RIGHT = 640;
constexpr double COMBO_LABEL_SHIFT = 8;

// The buttons: action buttons and tool buttons, each with its own size. Six action buttons
// share the room right of the shell's corner in portrait.
constexpr double ACTION_SIDE = 68;
constexpr QSizeF TOOL_SIZE(82, 88);

// Portrait: the action buttons on the line of the shell's own buttons, right of their corner,
// and the eight tools on a row of their own beneath; the canvas below them at 1:1, the band at
// the bottom.
constexpr QSizeF PORTRAIT_SIZE = stage::PORTRAIT_DESIGN_SIZE;
constexpr QPointF PORTRAIT_CANVAS(0, 220);
constexpr double PORTRAIT_ACTION_Y = 16;
constexpr double PORTRAIT_ACTION_X0 = SHELL_CORNER.right() + 8;
constexpr double PORTRAIT_ACTION_STEP = 72;
constexpr double PORTRAIT_TOOL_Y = 116;
constexpr double PORTRAIT_TOOL_X0 = 14;
constexpr double PORTRAIT_TOOL_STEP = 87;
constexpr double PORTRAIT_BAND_Y = PORTRAIT_CANVAS.y() + CANVAS_SIZE.height();
// The band's captions lie in the strip that only an enlarged canvas could reach; the clip ends
// where the band begins.
constexpr QRectF PORTRAIT_CLIP(
    0, PORTRAIT_CANVAS.y(), PORTRAIT_SIZE.width(), PORTRAIT_BAND_Y - PORTRAIT_CANVAS.y());

// Landscape: a column of three buttons across below the shell's corner (the action buttons,
// then the tools), the band at the right, the canvas between them.
constexpr double LEFT_COLUMN_WIDTH = 296;
constexpr double LANDSCAPE_STEP = 92;
constexpr double LANDSCAPE_ACTION_X0 = 16;
constexpr double LANDSCAPE_ACTION_Y0 = SHELL_CORNER.bottom() + 16;
constexpr double LANDSCAPE_TOOL_X0 = 14;
constexpr double LANDSCAPE_TOOL_Y0 = LANDSCAPE_ACTION_Y0 + 2 * 88 + 8;
constexpr double LANDSCAPE_TOOL_STEP_Y = 100;
constexpr int LANDSCAPE_COLUMNS = 3;
// The canvas keeps this much room to the area's edges and to the columns.
constexpr double CANVAS_MARGIN = 12;

QString iconOf(ToolKind kind)
{
    QString name = toolButtonName(kind);
    name.chop(QStringLiteral("_tool_mc").size());
    return name;
}

const char* const ACTION_NAMES[]
    = {"undo_btn", "redo_btn", "clear_btn", "zoom_mc", "save_btn", PRINT_BUTTON};
const char* const ACTION_ICONS[] = {"undo", "redo", "clear", "zoom", "save", "print"};

// The action buttons at `actionRect(slot)`, then the tool buttons at `toolRect(index)`.
template <class ActionRect, class ToolRect>
void addButtons(std::vector<LayoutItem>& items, ActionRect actionRect, ToolRect toolRect)
{
    for (std::size_t i = 0; i < ALL_TOOL_KINDS.size(); ++i) {
        const ToolKind kind = ALL_TOOL_KINDS[i];
        items.push_back(
            {toolButtonName(kind), ControlKind::ToolButton, toolRect(int(i)), iconOf(kind), {}});
    }
    for (int slot = 0; slot < int(std::size(ACTION_NAMES)); ++slot) {
        const QString name = QString::fromLatin1(ACTION_NAMES[slot]);
        items.push_back(
            {name, name == "zoom_mc" ? ControlKind::LookButton : ControlKind::PushButton,
                actionRect(slot), QString::fromLatin1(ACTION_ICONS[slot]), {}});
    }
}

// The band's elements with its top-left corner at `at`, and the list's place for the text
// tools.
void addBand(ColouringLayout& layout, QPointF at)
{
    const auto place = [at](double x, double y, double w, double h) {
        return QRectF(at.x() + x, at.y() + y, w, h);
    };
    auto& items = layout.items;
    items.insert(items.end(),
        {
            {QStringLiteral("fill_color_mc"), ControlKind::ColourPicker,
                place(PICKER_X, TARGET_Y, PICKER_TOUCH.width(), PICKER_TOUCH.height()), {}, {}},
            {QStringLiteral("stroke_color_mc"), ControlKind::ColourPicker,
                place(PICKER_X, TARGET_Y + PICKER_TOUCH.height(), PICKER_TOUCH.width(),
                    PICKER_TOUCH.height()),
                {}, {}},
            {QStringLiteral("click_message_txt"), ControlKind::Label,
                place(HINT_X, 0, BAND_SIZE.width() - 4 - HINT_X, CAPTION_H), {},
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
            place(captionX, 0, SLIDER_STEP - CAPTION_GAP, SLIDER_CAPTION_H), {}, captions[i]});
        items.push_back({sliders[i], ControlKind::Slider,
            place(x, SLIDER_Y, SLIDER_SIZE.width(), SLIDER_SIZE.height()), {}, {}});
    }
    const QRectF combo = place(COMBO_X, TARGET_Y, COMBO_SIZE.width(), COMBO_SIZE.height());
    const QRectF comboLabel = place(COMBO_X, 0, HINT_X - CAPTION_GAP - COMBO_X, CAPTION_H);
    items.insert(items.end(),
        {
            {QStringLiteral("combo_label_txt"), ControlKind::Label, comboLabel, {},
                QStringLiteral("Brush Shapes")},
            {QStringLiteral("combo_list"), ControlKind::DropDown, combo, {}, {}},
            {QString::fromLatin1(OUTLINE_CHECK_BOX), ControlKind::CheckBox,
                place(COMBO_X, TARGET_Y + COMBO_SIZE.height() + 16, COMBO_SIZE.width(), MIN_TOUCH),
                {}, QStringLiteral("Outline")},
            {QStringLiteral("zoom_slider_mc"), ControlKind::Slider,
                place(ZOOM_SLIDER_X, SLIDER_Y, ZOOM_SLIDER_SIZE.width(), ZOOM_SLIDER_SIZE.height()),
                {}, {}},
            {QStringLiteral("zoom_slider_icon"), ControlKind::Picture,
                place(ZOOM_CAPTION_X, (SLIDER_CAPTION_H - ZOOM_CAPTION_SIDE) / 2, ZOOM_CAPTION_SIDE,
                    ZOOM_CAPTION_SIDE),
                QStringLiteral("magnifier"), {}},
        });
    const double secondSliderX = at.x() + SLIDER_X0 + SLIDER_STEP;
    layout.fontList = QRectF(
        secondSliderX, combo.y(), at.x() + FONT_LIST_RIGHT - secondSliderX, combo.height());
    layout.fontListCaption
        = QPointF(layout.item(labels[1])->rect.x() + COMBO_LABEL_SHIFT, comboLabel.y());
}

ColouringLayout buildPortrait()
{
    ColouringLayout layout;
    layout.designSize = PORTRAIT_SIZE;
    layout.canvasHome = PORTRAIT_CANVAS;
    layout.clip = PORTRAIT_CLIP;
    addButtons(
        layout.items,
        [](int slot) {
            return QRectF(PORTRAIT_ACTION_X0 + slot * PORTRAIT_ACTION_STEP, PORTRAIT_ACTION_Y,
                ACTION_SIDE, ACTION_SIDE);
        },
        [](int index) {
            return QRectF(
                QPointF(PORTRAIT_TOOL_X0 + index * PORTRAIT_TOOL_STEP, PORTRAIT_TOOL_Y), TOOL_SIZE);
        });
    addBand(layout, QPointF(0, PORTRAIT_BAND_Y));
    return layout;
}

} // namespace

QRectF ColouringLayout::canvasRect() const
{
    return QRectF(canvasHome, CANVAS_SIZE * canvasScale);
}

QRectF ColouringLayout::pictureRect() const
{
    return QRectF(canvasHome, PICTURE_SIZE * canvasScale);
}

const LayoutItem* ColouringLayout::item(const QString& name) const
{
    const auto found = std::find_if(
        items.begin(), items.end(), [&name](const LayoutItem& item) { return item.name == name; });
    return found == items.end() ? nullptr : &*found;
}

const ColouringLayout& portraitLayout()
{
    static const ColouringLayout layout = buildPortrait();
    return layout;
}

ColouringLayout landscapeLayout(QSizeF designSize)
{
    ColouringLayout layout;
    layout.designSize = designSize;
    addButtons(
        layout.items,
        [](int slot) {
            return QRectF(LANDSCAPE_ACTION_X0 + (slot % LANDSCAPE_COLUMNS) * LANDSCAPE_STEP,
                LANDSCAPE_ACTION_Y0 + (slot / LANDSCAPE_COLUMNS) * (ACTION_SIDE + 12), ACTION_SIDE,
                ACTION_SIDE);
        },
        [](int index) {
            return QRectF(
                QPointF(LANDSCAPE_TOOL_X0 + (index % LANDSCAPE_COLUMNS) * LANDSCAPE_STEP,
                    LANDSCAPE_TOOL_Y0 + (index / LANDSCAPE_COLUMNS) * LANDSCAPE_TOOL_STEP_Y),
                TOOL_SIZE);
        });
    const double bandX = designSize.width() - BAND_SIZE.width();
    addBand(layout, QPointF(bandX, (designSize.height() - BAND_SIZE.height()) / 2));
    // The canvas as tall as the area allows, and no wider than the room between the columns.
    layout.clip = QRectF(LEFT_COLUMN_WIDTH, 0, bandX - LEFT_COLUMN_WIDTH, designSize.height());
    layout.canvasScale = std::min((layout.clip.height() - 2 * CANVAS_MARGIN) / CANVAS_SIZE.height(),
        (layout.clip.width() - 2 * CANVAS_MARGIN) / CANVAS_SIZE.width());
    const QSizeF shown = CANVAS_SIZE * layout.canvasScale;
    layout.canvasHome = layout.clip.center() - QPointF(shown.width(), shown.height()) / 2;
    return layout;
}

ColouringLayout colouringLayoutFor(QSizeF designSize)
{
    return stage::isLandscape(designSize) ? landscapeLayout(designSize) : portraitLayout();
}

bool isTouchTarget(ControlKind kind)
{
    return kind != ControlKind::Label && kind != ControlKind::Picture;
}

} // namespace colouring
