// A colour picker: a swatch of the chosen colour, and on a tap a grid of the child palette over
// everything else on the stage. A tap on a swatch of the grid chooses its colour, closes the
// grid and runs the change handler; a press outside or Escape closes it without a choice.
// Optionally the grid shows a text field with the colour's hex value, in which a colour can be
// typed (Enter chooses it). Colours set from code run no handler. Owned by its parent node; the
// open grid belongs to the stage.
#pragma once

#include "stage/controls/Button.h"
#include "stage/controls/Handler.h"
#include "stage/controls/Popup.h"
#include "stage/controls/SwatchGrid.h"

#include <QPointer>

namespace stage {

class TextBox;

class ColorPicker : public Button {
    Q_OBJECT
public:
    explicit ColorPicker(QSizeF size = {64, 64});
    ~ColorPicker() override;

    // Runs with the colour (0xRRGGBB) on every colour the user picks, even the same one again.
    Handler<Argb>& onChange() { return onChange_; }

    Argb selectedColor() const { return color_; }
    void setSelectedColor(Argb rgb);

    // Whether the text field is shown in the grid, and whether it takes typed colours.
    bool showTextField() const { return showTextField_; }
    void setShowTextField(bool on);
    bool editable() const { return editable_; }
    void setEditable(bool on);

    QSizeF size() const { return size_; }
    void setSize(QSizeF size);
    const SwatchGridStyle& gridStyle() const { return style_; }
    void setGridStyle(const SwatchGridStyle& style) { style_ = style; }
    // Sets one grid style by name ("columnCount", "rowCount", "swatchWidth", "swatchHeight",
    // "backgroundPadding", "swatchPadding"); see SwatchGridStyle::set.
    bool setStyle(const QString& name, const QVariant& value) { return style_.set(name, value); }

    bool isOpen() const { return popup_ != nullptr; }
    // Opens the grid (on a stage, while enabled); runs no handler.
    void open();
    void close();
    // The open grid and its text field, for tests and screenshots; null while closed.
    SwatchGrid* openGrid() const { return grid_; }
    TextBox* textField() const { return field_; }

    // The colour of a typed value: six hex digits, with or without "#" or "0x" in front.
    static std::optional<Argb> parseColor(const QString& text);

protected:
    void tapped() override;
    void enabledChanged() override;

private:
    void redraw();
    void pick(Argb rgb);
    std::unique_ptr<Node> buildPanel();

    Argb color_ = 0x000000;
    QSizeF size_;
    bool showTextField_ = true;
    bool editable_ = true;
    SwatchGridStyle style_;
    Handler<Argb> onChange_;
    QPointer<Popup> popup_;
    QPointer<SwatchGrid> grid_;
    QPointer<TextBox> field_;
};

} // namespace stage
