// The user's changes of the sliders, the colour pickers and the drop-down list, by active tool.
#include "colouring/Palette.h"

namespace colouring {

using namespace scrivel;

// Null for every tool but these two, so callers dereference it only inside their Brush and Eraser
// cases.
BrushTool* Palette::activeBrush()
{
    if (_activeTool == ToolKind::Brush)
        return &_tools.brush;
    if (_activeTool == ToolKind::Eraser)
        return &_tools.eraser;
    return nullptr;
}

void Palette::sliderChanged(int slider, double value)
{
    if (slider < 0 || slider >= static_cast<int>(_view.sliders.size()))
        return;
    // The view takes the value before the switch because updateSelectedObjects reads the text size
    // from slider 0 of the view; stored later, the selected texts would get the previous size.
    _view.sliders[slider].value = value;
    switch (_activeTool) {
    case ToolKind::Brush:
    case ToolKind::Eraser: {
        BrushTool& brush = *activeBrush();
        const bool eraser = _activeTool == ToolKind::Eraser;
        if (slider == 0) {
            // Brush and eraser share this one remembered size.
            _settings._brushSize = value;
            brush.setSize(value);
        } else if (eraser) {
            return; // its alpha and blur sliders are disabled
        } else if (slider == 1) {
            _settings._fillAlpha = value;
            brush.setAlpha(value);
        } else {
            _settings._brushBlur = value;
            brush.setBlur(value);
        }
        break;
    }
    case ToolKind::Line:
        if (slider == 0) {
            _tools.line.setLineWidth(value);
        } else if (slider == 1) {
            _settings._strokeAlpha = value;
            _tools.line.setAlpha(value);
        }
        break;
    case ToolKind::Rectangle:
    case ToolKind::Oval:
        if (slider == 0) {
            _tools.shape.setStrokeWidth(value);
        } else if (slider == 1) {
            _settings._strokeAlpha = value;
            _tools.shape.setStrokeAlpha(value);
        } else {
            // The brush's second slider writes this same remembered alpha, just as the line's
            // writes the stroke alpha, so these values carry over between tools.
            _settings._fillAlpha = value;
            _tools.shape.setFillAlpha(value);
        }
        break;
    case ToolKind::Text:
        if (slider == 0) {
            _tools.text.textSettings()->textFormat()->size = value;
            updateSelectedObjects();
        }
        break;
    case ToolKind::Selection:
        if (slider == 0) {
            renewTextSettings(value);
            updateSelectedObjects();
        }
        break;
    case ToolKind::FillBucket:
        break;
    }
}

void Palette::colorChanged(Picker picker, stage::Argb color)
{
    // Drops the alpha byte, so 0xFF336699 is kept as 0x336699. It also keeps the signed casts for
    // the shape tool from turning an opaque colour negative.
    color &= 0xFFFFFF;
    (picker == Picker::Fill ? _view.fillPicker : _view.strokePicker).color = color;
    // Only the shapes tell the two pickers apart. Brush and line take the new colour from either
    // one, while text, selection and fill bucket read the fill picker, so a stroke change merely
    // applies their present colour again.
    switch (_activeTool) {
    case ToolKind::Brush:
    case ToolKind::Eraser:
        activeBrush()->setColor(color);
        break;
    case ToolKind::Line:
        _tools.line.setColor(color);
        break;
    case ToolKind::Rectangle:
    case ToolKind::Oval:
        if (picker == Picker::Stroke)
            _tools.shape.setStrokeColor(static_cast<std::int32_t>(color));
        else
            _tools.shape.setFillColor(static_cast<std::int32_t>(color));
        break;
    case ToolKind::Text:
        _tools.text.textSettings()->textFormat()->color = _view.fillPicker.color;
        updateSelectedObjects();
        break;
    case ToolKind::Selection:
        renewTextSettings(_view.sliders[0].value);
        updateSelectedObjects();
        break;
    case ToolKind::FillBucket:
        _tools.fillBucket.setFillColor(_view.fillPicker.color);
        break;
    }
}

void Palette::comboChanged(int index)
{
    // Keeps the at(index) lookups below in range: a list of 4 entries accepts 0 to 3.
    if (!_view.combo.visible || index < 0 || index >= _lists.size(_view.combo.list))
        return;
    _view.combo.index = index;
    switch (_activeTool) {
    case ToolKind::Brush:
    case ToolKind::Eraser: {
        _settings._brushShapeIndex = index;
        BrushTool& brush = *activeBrush();
        const QString& shape = _lists.brushShapes.at(index).value;
        if (brush.type() != shape)
            brush.setType(shape);
        break;
    }
    case ToolKind::Line: {
        _settings._lineStyleIndex = index;
        const QString& style = _lists.lineStyles.at(index).value;
        if (_tools.line.type() != style)
            _tools.line.setType(style);
        break;
    }
    case ToolKind::Text:
        _settings._fontIndex = index;
        // chosenFont() takes no argument and answers from the palette's own state, so the new
        // index has to be stored before this call.
        _tools.text.textSettings()->setFont(chosenFont());
        updateSelectedObjects();
        break;
    case ToolKind::Selection:
        _settings._fontIndex = index;
        renewTextSettings(_view.sliders[0].value);
        updateSelectedObjects();
        break;
    case ToolKind::Rectangle:
    case ToolKind::Oval:
    case ToolKind::FillBucket:
        break;
    }
}

// Hands over font, size and colour together, whichever of them changed: moving the size slider
// also gives the selected texts the font and fill colour the palette holds.
void Palette::updateSelectedObjects()
{
    if (!_canvas.areObjectsSelected())
        return;
    _canvas.changeSettingsForSelectedObjects(
        {chosenFont(), _view.sliders[0].value, _view.fillPicker.color});
}

// The palette follows a selected text only while it shows the text controls: the font list,
// the text size and the colour of the text belong to the text and selection tools.
void Palette::textSelected(const TextFont& font, const TextFormat& format)
{
    // Name and style must both match, and the first match wins. A font missing from the list
    // leaves the remembered index as it was.
    for (int i = 0; i < static_cast<int>(_lists.fonts.size()); ++i) {
        const TextFont& entry = _lists.fonts[i];
        if (entry.name == font.name && entry.style == font.style) {
            _settings._fontIndex = i;
            break;
        }
    }
    // The active text tool takes over the text's whole font and format, even a font the list
    // lacks; under other tools only the size goes into its existing settings.
    if (_activeTool == ToolKind::Text)
        _tools.text.setTextSettings(std::make_shared<TextSettings>(font, format));
    else
        _tools.text.textSettings()->textFormat()->size = format.size;
    // The steps above run under every tool; only the view is held back here. It is written
    // directly rather than through the change handlers, so following a text does not restyle the
    // selection.
    if (_view.combo.list != ListKind::Fonts)
        return;
    _view.combo.index = _settings._fontIndex;
    _view.sliders[0].value = format.size;
    _view.fillPicker.color = format.color & 0xFFFFFF;
}

} // namespace colouring
