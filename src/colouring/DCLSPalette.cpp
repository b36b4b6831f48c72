// The colouring screen's palette handlers: tools, sliders, history, clear, outline, keys and
// selected texts.
#include "colouring/ColouringControls.h"
#include "colouring/ColouringLayout.h"
#include "colouring/DCLS.h"
#include "colouring/ItemButton.h"
#include "scrivel/display/TextObject.h"
#include "scrivel/values/EditableParams.h"
#include "stage/controls/CheckBox.h"
#include "stage/controls/ColorPicker.h"
#include "stage/controls/DropDown.h"
#include "stage/controls/PushButton.h"
#include "stage/controls/Slider.h"
#include "stage/text/TextBox.h"

namespace colouring {

namespace {

const char* const SLIDERS[3] = {"slider_mc", "slider_2_mc", "slider_3_mc"};
const char* const LABELS[3] = {"slider_label_txt", "slider_2_label_txt", "slider_3_label_txt"};

} // namespace

void DCLS::toolHandler(ToolKind kind)
{
    setActiveTool(*control<ItemButton>(toolButtonName(kind).toLatin1().constData()), kind);
    zoomDisabled();
}

void DCLS::setActiveTool(ItemButton&, ToolKind kind)
{
    _palette->setActiveTool(kind);
    showPalette();
}

void DCLS::sliderHandler(int slider, double value)
{
    // Between init and the page's arrival the sliders have nothing to act on.
    if (!_palette)
        return;
    _palette->sliderChanged(slider, value);
    showPalette();
}

// Writes what the palette shows into the controls; setting them from here runs no handler.
void DCLS::showPalette()
{
    const PaletteView& view = _palette->view();
    for (ToolKind kind : ALL_TOOL_KINDS)
        control<ItemButton>(toolButtonName(kind).toLatin1().constData())
            ->setSelected(kind == view.marked);
    for (int i = 0; i < 3; ++i) {
        const SliderView& shown = view.sliders[i];
        auto* slider = control<stage::Slider>(SLIDERS[i]);
        auto* label = control<stage::TextBox>(LABELS[i]);
        slider->setVisible(shown.visible);
        label->setVisible(shown.visible);
        showCaption(*label, shown.caption);
        label->setAlpha(shown.captionAlpha);
        slider->setEnabled(shown.enabled);
        slider->setRange(shown.minimum, shown.maximum);
        slider->setStep(shown.step);
        slider->setValue(shown.value);
    }
    auto* combo = control<stage::DropDown>("combo_list");
    auto* comboLabel = control<stage::TextBox>("combo_label_txt");
    combo->setVisible(view.combo.visible);
    comboLabel->setVisible(view.combo.visible);
    if (view.combo.atSecondSliderPlace) {
        const double x = control<stage::Slider>(SLIDERS[1])->x();
        combo->setPos(x, _comboStart.y());
        combo->setSize({FONT_LIST_RIGHT - x, _comboSize.height()});
        comboLabel->setPos(
            control<stage::TextBox>(LABELS[1])->x() + COMBO_LABEL_SHIFT, _comboLabelStart.y());
    } else {
        combo->setPos(_comboStart.x(), _comboStart.y());
        combo->setSize(_comboSize);
        comboLabel->setPos(_comboLabelStart.x(), _comboLabelStart.y());
    }
    showCaption(*comboLabel, view.combo.caption);
    combo->setEntries(_palette->lists().entries(view.combo.list));
    combo->setChosenIndex(view.combo.index);

    auto* fill = control<stage::ColorPicker>("fill_color_mc");
    fill->setEnabled(view.fillPicker.enabled);
    fill->setSelectedColor(view.fillPicker.color);
    auto* stroke = control<stage::ColorPicker>("stroke_color_mc");
    stroke->setEnabled(view.strokePicker.enabled);
    stroke->setSelectedColor(view.strokePicker.color);
}

void DCLS::historyHandler(bool undo)
{
    auto* undoButton = control<stage::PushButton>("undo_btn");
    auto* redoButton = control<stage::PushButton>("redo_btn");
    if (undo) {
        _canvas->prevHistory();
        _changes.steppedTo(_canvas->historyPosition());
        if (_canvas->historyPosition() == 0)
            setHistoryButton(*undoButton, false);
        setHistoryButton(*redoButton, true);
    } else {
        _canvas->nextHistory();
        _changes.steppedTo(_canvas->historyPosition());
        if (_canvas->historyPosition() + 1 >= _canvas->historyLength())
            setHistoryButton(*redoButton, false);
        setHistoryButton(*undoButton, true);
    }
}

void DCLS::historyLengthChangeHandler()
{
    const unsigned length = _canvas->historyLength();
    const unsigned position = _canvas->historyPosition();
    _changes.written(length);
    setHistoryButton(*control<stage::PushButton>("undo_btn"), length > 0 && position != 0);
    setHistoryButton(*control<stage::PushButton>("redo_btn"), length > 0 && position != length - 1);
}

// A disabled push button already shows itself at half opacity; dimming it here as well would
// take it down to a quarter.
void DCLS::setHistoryButton(stage::PushButton& button, bool enabled)
{
    button.setEnabled(enabled);
}

void DCLS::clearCanvasHandler()
{
    _canvas->clearCanvas();
}

void DCLS::overlayHandler(bool ticked)
{
    // The holder goes with the canvas's overlay when it is taken away; ticking the box again
    // makes a new one of the same picture.
    _canvas->setOverlay(ticked ? makeOverlay() : nullptr);
    _overlay = _canvas->overlay();
}

// A text that the child selects or starts editing brings its font, size and colour into the
// palette. Of several selected objects the text selected last speaks, being the one just
// touched.
void DCLS::objectEventHandler(const scrivel::ScrivelObjectEvent& event)
{
    if (!_palette
        || (event.type() != scrivel::ScrivelObjectEvent::SELECT
            && event.type() != scrivel::ScrivelObjectEvent::ENTER_EDIT))
        return;
    const QList<scrivel::ScrivelObject*>& objects = event.scrivelObjects();
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        if (const auto* text = qobject_cast<const scrivel::TextObject*>(*it)) {
            const scrivel::TextSettings& settings = *text->textSetting();
            _palette->textSelected(settings.font(), *settings.textFormat());
            showPalette();
            return;
        }
    }
}

void DCLS::keyHandler(const stage::KeyEvent& event, bool pressed)
{
    if (!_canvas)
        return;
    if (event.key == Qt::Key_Space) {
        if (!_canvas->objectManager().areObjectsSelected())
            _canvas->setMouseDrag(pressed);
        return;
    }
    // While a text is being edited its keys belong to the text, Ctrl+Z included.
    if (!pressed || !event.control || _canvas->objectManager().areObjectsBeingEdited())
        return;
    const bool redo = event.key == Qt::Key_Y || (event.key == Qt::Key_Z && event.shift);
    const bool undo = event.key == Qt::Key_Z && !event.shift;
    const char* button = undo ? "undo_btn" : redo ? "redo_btn" : nullptr;
    // The shortcuts do what the buttons would, and nothing while the button is disabled.
    if (button && control<stage::PushButton>(button)->enabled())
        historyHandler(undo);
}

void DCLS::setActiveTool(scrivel::ITool& tool)
{
    _canvas->setActiveTool(&tool);
}

bool DCLS::areObjectsSelected() const
{
    return _canvas->objectManager().areObjectsSelected();
}

void DCLS::changeSettingsForSelectedObjects(const SelectedTextSettings& settings)
{
    QVariantMap map;
    map.insert(scrivel::EditableParams::FONT, QVariant::fromValue(settings.font));
    map.insert(scrivel::EditableParams::TEXT_SIZE, settings.textSize);
    map.insert(scrivel::EditableParams::FILL_TEXT_COLOR, settings.fillTextColor);
    _canvas->objectManager().changeSettingsForSelectedObjects(map);
}

} // namespace colouring
