/*
 * Looks up the screen's controls by name once, keeps plain pointers to them, and from then on
 * moves them and fills in their state without another search. The constructor records the elements
 * in the order of the layout's items, and place() relies on that order to pair each one with its
 * new position. show() copies a palette view into the controls. Both go through placeCombo(),
 * which reads the stored layout and the flag last set by show(), so the drop-down list stands
 * correctly whichever of the two ran last.
 */
#include "colouring/PaletteControls.h"

#include "colouring/ColouringControls.h"
#include "colouring/ItemButton.h"
#include "stage/controls/CheckBox.h"
#include "stage/controls/ColorPicker.h"
#include "stage/controls/DropDown.h"
#include "stage/controls/LookButton.h"
#include "stage/controls/PushButton.h"
#include "stage/controls/Slider.h"
#include "stage/text/TextBox.h"

#include <algorithm>
#include <functional>

namespace colouring {

namespace {

// The layout's control of that name, which the layout always makes.
template <class T> T* found(stage::Node& screen, const QString& name)
{
    // qobject_cast gives null for a missing name and for a control of another class alike, so the
    // assertion catches a renamed element as well as a changed type.
    T* control = qobject_cast<T*>(screen.childByName(name));
    Q_ASSERT(control);
    return control;
}

template <class T> T* found(stage::Node& screen, const char* name)
{
    return found<T>(screen, QString::fromLatin1(name));
}

// Closes an open list or grid while its control moves, and opens it again at the new place.
template <class T> void moveKeepingOpen(T& control, const std::function<void()>& move)
{
    const bool open = control.isOpen();
    if (open)
        control.close();
    move();
    if (open)
        control.open();
}

} // namespace

PaletteControls::PaletteControls(stage::Node& screen, const ColouringLayout& layout)
    : _layout(layout)
    , _undo(found<stage::PushButton>(screen, "undo_btn"))
    , _redo(found<stage::PushButton>(screen, "redo_btn"))
    , _clear(found<stage::PushButton>(screen, "clear_btn"))
    , _save(found<stage::PushButton>(screen, "save_btn"))
    , _print(found<stage::PushButton>(screen, PRINT_BUTTON))
    , _zoom(found<stage::LookButton>(screen, "zoom_mc"))
    , _combo(found<stage::DropDown>(screen, "combo_list"))
    , _comboLabel(found<stage::TextBox>(screen, "combo_label_txt"))
    , _fill(found<stage::ColorPicker>(screen, "fill_color_mc"))
    , _stroke(found<stage::ColorPicker>(screen, "stroke_color_mc"))
    , _outline(found<stage::CheckBox>(screen, OUTLINE_CHECK_BOX))
    , _zoomSlider(found<stage::Slider>(screen, "zoom_slider_mc"))
    , _zoomIcon(found<stage::Node>(screen, "zoom_slider_icon"))
    , _hint(found<stage::TextBox>(screen, "click_message_txt"))
{
    for (const LayoutItem& item : layout.items)
        _elements.push_back(found<stage::Node>(screen, item.name));
    for (std::size_t i = 0; i < ALL_TOOL_KINDS.size(); ++i)
        _tools[i] = found<ItemButton>(screen, toolButtonName(ALL_TOOL_KINDS[i]));
    const char* const sliders[3] = {"slider_mc", "slider_2_mc", "slider_3_mc"};
    const char* const labels[3] = {"slider_label_txt", "slider_2_label_txt", "slider_3_label_txt"};
    for (int i = 0; i < 3; ++i) {
        _sliders[i] = found<stage::Slider>(screen, sliders[i]);
        _sliderLabels[i] = found<stage::TextBox>(screen, labels[i]);
    }
}

ItemButton& PaletteControls::tool(ToolKind kind) const
{
    // The position in ALL_TOOL_KINDS is the index the constructor filled _tools by, so the
    // enumerators' numeric values do not matter. A kind absent from the list gives the array's
    // size as index, and at() throws.
    const auto at = std::find(ALL_TOOL_KINDS.begin(), ALL_TOOL_KINDS.end(), kind);
    return *_tools.at(std::size_t(at - ALL_TOOL_KINDS.begin()));
}

void PaletteControls::place(const ColouringLayout& layout)
{
    // Elements and items are matched by index alone, so a new layout must list the same elements
    // in the same order.
    Q_ASSERT(layout.items.size() == _elements.size());
    _layout = layout;
    // The nesting closes all three before anything moves; they reopen in reverse order, the
    // drop-down list first, once every control stands in its new place.
    moveKeepingOpen(*_fill, [this] {
        moveKeepingOpen(*_stroke, [this] {
            moveKeepingOpen(*_combo, [this] {
                for (std::size_t i = 0; i < _elements.size(); ++i)
                    placeControl(*_elements[i], _layout.items[i]);
                // Must follow the loop, which has just put the list and its caption at their
                // ordinary places even when the font place is in use.
                placeCombo();
            });
        });
    });
}

void PaletteControls::placeCombo()
{
    // Both names must be in the layout, as the results are dereferenced unchecked.
    const LayoutItem& list = *_layout.item(_combo->objectName());
    const LayoutItem& caption = *_layout.item(_comboLabel->objectName());
    const QRectF place = _comboAtFontPlace ? _layout.fontList : list.rect;
    const QPointF captionAt = _comboAtFontPlace ? _layout.fontListCaption : caption.rect.topLeft();
    _combo->setPos(place.x(), place.y());
    _combo->setSize(place.size());
    _comboLabel->setPos(captionAt.x(), captionAt.y());
}

void PaletteControls::show(const PaletteView& view, std::vector<stage::DropDownEntry> comboEntries)
{
    for (std::size_t i = 0; i < ALL_TOOL_KINDS.size(); ++i)
        _tools[i]->setSelected(ALL_TOOL_KINDS[i] == view.marked);
    for (int i = 0; i < 3; ++i) {
        const SliderView& shown = view.sliders[i];
        stage::Slider& slider = *_sliders[i];
        stage::TextBox& label = *_sliderLabels[i];
        slider.setVisible(shown.visible);
        label.setVisible(shown.visible);
        showCaption(label, shown.caption);
        label.setAlpha(shown.captionAlpha);
        slider.setEnabled(shown.enabled);
        // Range and step go in before the value, so the slider already has the limits the value
        // belongs to: a text size may reach 44, while a tool size ends at 40.
        slider.setRange(shown.minimum, shown.maximum);
        slider.setStep(shown.step);
        slider.setValue(shown.value);
    }
    _combo->setVisible(view.combo.visible);
    _comboLabel->setVisible(view.combo.visible);
    // Kept beyond this call, so that a later place() with another layout still knows which of the
    // two places applies.
    _comboAtFontPlace = view.combo.atSecondSliderPlace;
    placeCombo();
    showCaption(*_comboLabel, view.combo.caption);
    // The entries come first because the index below counts in the new list, not in the one shown
    // before.
    _combo->setEntries(std::move(comboEntries));
    _combo->setChosenIndex(view.combo.index);

    _fill->setEnabled(view.fillPicker.enabled);
    _fill->setSelectedColor(view.fillPicker.color);
    _stroke->setEnabled(view.strokePicker.enabled);
    _stroke->setSelectedColor(view.strokePicker.color);
}

} // namespace colouring
