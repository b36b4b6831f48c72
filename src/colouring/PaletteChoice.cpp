// Choosing a tool: what the controls show for each tool and what the tool is given.
#include "colouring/Palette.h"
#include "scrivel/values/ShapeType.h"

#include <algorithm>

namespace colouring {

using namespace scrivel;

namespace {

constexpr double DIMMED = 0.5;

// The range, step and enabled state stay as the previous tool left them, so a caller that gives
// the slider a new meaning sets those separately.
void setSlider(SliderView& slider, const QString& caption, double value)
{
    slider.visible = true;
    slider.caption = caption;
    slider.value = value;
}

void setLook(SliderView& slider, bool enabled)
{
    slider.enabled = enabled;
    slider.captionAlpha = enabled ? 1 : DIMMED;
}

void setRange(SliderView& slider, double minimum, double maximum)
{
    slider.minimum = minimum;
    slider.maximum = maximum;
}

} // namespace

// The lists must already hold at least one brush shape, since front() is called on them. The view
// starts as a copy of the layout's, and only the pickers, the list and the mark are overwritten.
// The remembered shape index starts at 0, so the shape given to the brush matches the entry the
// list shows.
Palette::Palette(ColouringTools& tools, PaletteLists lists, const PaletteView& layoutView,
    PaletteCanvas& canvas, ColouringTexts texts)
    : _tools(tools)
    , _lists(std::move(lists))
    , _canvas(canvas)
    , _view(layoutView)
    , _texts(std::move(texts))
{
    _view.marked = ToolKind::Brush;
    _view.fillPicker = {true, _settings._fillColor};
    _view.strokePicker = {false, _settings._strokeColor};
    _view.combo.visible = true;
    _view.combo.list = ListKind::BrushShapes;
    _view.combo.index = _settings._brushShapeIndex;
    _view.combo.atSecondSliderPlace = false;
    _tools.brush.setType(_lists.brushShapes.front().value);
    _canvas.setActiveTool(_tools.brush);
}

// Undoes what the previous choice hid, moved or disabled. The sliders' enabled state and steps are
// not touched, nor is the third slider's range, so the choose methods set what they need of these.
void Palette::resetControls()
{
    _view.combo.visible = true;
    _view.combo.atSecondSliderPlace = false;
    setRange(_view.sliders[0], TOOL_SIZE_MIN, TOOL_SIZE_MAX);
    for (SliderView& slider : _view.sliders)
        slider.visible = true;
    _view.sliders[1].captionAlpha = 1;
    _view.fillPicker.enabled = true;
    _view.strokePicker.enabled = true;
}

// The reset comes first because the choose methods only state how their tool departs from it. The
// canvas gets the tool last, when its settings are in place.
void Palette::setActiveTool(ToolKind kind)
{
    resetControls();
    _view.marked = kind;
    _activeTool = kind;
    switch (kind) {
    case ToolKind::Brush:
        chooseBrush(_tools.brush, false);
        break;
    case ToolKind::Eraser:
        chooseBrush(_tools.eraser, true);
        break;
    case ToolKind::Line:
        chooseLine();
        break;
    case ToolKind::Rectangle:
    case ToolKind::Oval:
        chooseShape(kind == ToolKind::Oval);
        break;
    case ToolKind::Text:
    case ToolKind::Selection:
        chooseTextTools(kind == ToolKind::Text);
        break;
    case ToolKind::FillBucket:
        _view.strokePicker.enabled = false;
        hideAll();
        _tools.fillBucket.setFillColor(_view.fillPicker.color);
        break;
    }
    _canvas.setActiveTool(_tools.toolFor(kind));
}

// Brush and eraser share the remembered size, blur and shape. The eraser is given full alpha
// without changing the remembered fill alpha: with 0.4 remembered, the eraser gets 1 and the brush
// gets 0.4 when it is chosen next.
void Palette::chooseBrush(BrushTool& tool, bool eraser)
{
    _view.strokePicker.enabled = false;
    _view.fillPicker.enabled = !eraser;
    _view.combo.caption = _texts.text(QStringLiteral("Brush Shapes"));
    _view.combo.list = ListKind::BrushShapes;
    _view.combo.index = _settings._brushShapeIndex;

    tool.setColor(_view.fillPicker.color);
    tool.setAlpha(eraser ? 1 : _settings._fillAlpha);
    tool.setBlur(_settings._brushBlur);
    tool.setSize(_settings._brushSize);
    tool.setType(_lists.brushShapes.at(_view.combo.index).value);

    setSlider(_view.sliders[0], _texts.text(QStringLiteral("Brush Size")), tool.size());
    SliderView& alpha = _view.sliders[1];
    setSlider(alpha, _texts.text(QStringLiteral("Brush Alpha")), tool.alpha());
    setLook(alpha, !eraser);
    alpha.step = 0.1;
    SliderView& blur = _view.sliders[2];
    setSlider(blur, _texts.text(QStringLiteral("Brush Blur")), tool.blur());
    setLook(blur, !eraser);
    // After a shape this slider still has the fill alpha's range of 0 to 1, so the blur range has
    // to be set again.
    setRange(blur, 0, BLUR_MAX);
    if (!eraser)
        blur.step = 1;
}

// Left open for the line: its first slider shows the line width under its own caption, its
// alpha slider is usable even after the eraser disabled it, and the third slider, which does
// nothing for a line, is hidden rather than left showing another tool's setting.
void Palette::chooseLine()
{
    _view.combo.caption = _texts.text(QStringLiteral("Line Style"));
    _view.combo.list = ListKind::LineStyles;
    _view.combo.index = _settings._lineStyleIndex;

    _tools.line.setColor(_view.strokePicker.color);
    _tools.line.setAlpha(_settings._strokeAlpha);
    _tools.line.setType(_lists.lineStyles.at(_view.combo.index).value);

    // The width is read from the tool, since the remembered settings have no field for it.
    setSlider(_view.sliders[0], _texts.text(QStringLiteral("Line Size")), _tools.line.lineWidth());
    SliderView& alpha = _view.sliders[1];
    setSlider(alpha, _texts.text(QStringLiteral("Line Alpha")), _tools.line.alpha());
    setLook(alpha, true);
    alpha.step = 0.1;
    _view.sliders[2].visible = false;
}

void Palette::chooseShape(bool oval)
{
    _view.combo.visible = false;
    ShapeTool& shape = _tools.shape;
    shape.setStrokeColor(static_cast<std::int32_t>(_view.strokePicker.color));
    shape.setFillColor(static_cast<std::int32_t>(_view.fillPicker.color));
    shape.setStrokeAlpha(_settings._strokeAlpha);
    shape.setFillAlpha(_settings._fillAlpha);
    // Both shape buttons configure this one tool object, so the type has to be set on each choice.
    shape.setType(oval ? ShapeType::OVAL : ShapeType::RECTANGLE);

    setSlider(_view.sliders[0], _texts.text(QStringLiteral("Stroke Size")), shape.strokeWidth());
    SliderView& strokeAlpha = _view.sliders[1];
    setSlider(strokeAlpha, _texts.text(QStringLiteral("Stroke Alpha")), shape.strokeAlpha());
    setLook(strokeAlpha, true);
    strokeAlpha.step = 0.1;
    SliderView& fillAlpha = _view.sliders[2];
    setSlider(fillAlpha, _texts.text(QStringLiteral("Fill Alpha")), shape.fillAlpha());
    setLook(fillAlpha, true);
    setRange(fillAlpha, 0, 1);
    fillAlpha.step = 0.1;
}

// Text and selection show the same controls, but only for text are the tool's settings replaced;
// for selection the text tool keeps those it had.
void Palette::chooseTextTools(bool giveSettings)
{
    _view.strokePicker.enabled = false;
    _view.sliders[1].visible = false;
    _view.sliders[2].visible = false;
    _view.combo.caption = _texts.text(QStringLiteral("Font"));
    _view.combo.list = ListKind::Fonts;
    _view.combo.index = _settings._fontIndex;
    _view.combo.atSecondSliderPlace = true;

    SliderView& size = _view.sliders[0];
    setRange(size, TEXT_SIZE_MIN, TEXT_SIZE_MAX);
    setSlider(size, _texts.text(QStringLiteral("Text Size")), textToolSize());
    // The list must show the fonts by now, because renewTextSettings() picks the font through it.
    if (giveSettings)
        renewTextSettings(size.value);
}

void Palette::hideAll()
{
    for (SliderView& slider : _view.sliders)
        slider.visible = false;
    _view.combo.visible = false;
}

double Palette::textToolSize() const
{
    return std::clamp(_tools.text.textSettings()->textFormat()->size, TEXT_SIZE_MIN, TEXT_SIZE_MAX);
}

// The list's index counts only while it shows fonts; otherwise it belongs to another list and the
// remembered font index is used. With 3 fonts, a list index of -1 gives the first and 7 gives the
// last. The font list must not be empty, or the clamp's upper bound would lie below its lower one.
const TextFont& Palette::chosenFont() const
{
    const int index = std::clamp(_view.combo.index, 0, static_cast<int>(_lists.fonts.size()) - 1);
    return _lists.fonts.at(_view.combo.list == ListKind::Fonts ? index : _settings._fontIndex);
}

// A new object replaces the settings instead of changing them in place, so a holder of the earlier
// pointer keeps its values. Format fields other than size and colour take their defaults.
void Palette::renewTextSettings(double size)
{
    TextFormat format;
    format.size = size;
    format.color = _view.fillPicker.color;
    _tools.text.setTextSettings(std::make_shared<TextSettings>(chosenFont(), format));
}

} // namespace colouring
