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
    Handler<Argb>& onChange() { return _onChange; }

    Argb selectedColor() const { return _color; }
    void setSelectedColor(Argb rgb);

    // Whether the text field is shown in the grid, and whether it takes typed colours.
    bool showTextField() const { return _showTextField; }
    void setShowTextField(bool on);
    bool editable() const { return _editable; }
    void setEditable(bool on);

    QSizeF size() const { return _size; }
    void setSize(QSizeF size);
    const SwatchGridStyle& gridStyle() const { return _style; }
    void setGridStyle(const SwatchGridStyle& style) { _style = style; }
    // Sets one grid style by name ("columnCount", "rowCount", "swatchWidth", "swatchHeight",
    // "backgroundPadding", "swatchPadding"); see SwatchGridStyle::set.
    bool setStyle(const QString& name, const QVariant& value) { return _style.set(name, value); }

    bool isOpen() const { return _popup != nullptr; }
    // Opens the grid (on a stage, while enabled); runs no handler.
    void open();
    void close();
    // The open grid and its text field, for tests and screenshots; null while closed.
    SwatchGrid* openGrid() const { return _grid; }
    TextBox* textField() const { return _field; }

    // The colour of a typed value: six hex digits, with or without "#" or "0x" in front.
    static std::optional<Argb> parseColor(const QString& text);

protected:
    void tapped() override;
    void enabledChanged() override;

private:
    void redraw();
    void pick(Argb rgb);
    std::unique_ptr<Node> buildPanel();

    Argb _color = 0x000000;
    QSizeF _size;
    bool _showTextField = true;
    bool _editable = true;
    SwatchGridStyle _style;
    Handler<Argb> _onChange;
    QPointer<Popup> _popup;
    QPointer<SwatchGrid> _grid;
    QPointer<TextBox> _field;
};

} // namespace stage
