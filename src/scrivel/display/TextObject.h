// A text on the canvas's object layer: an editable, movable text box ("text_label") over a
// background box that glows red while the object is selected and amber while its text is being
// edited. The object layer owns it; the canvas and the object manager select it and start and
// end its editing, and a double click or the loss of keyboard focus does the same from the
// user's side. It keeps its own TextSettings, shared with whoever writes them.
#pragma once

#include "scrivel/display/ScrivelObject.h"
#include "scrivel/display/TextBackground.h"
#include "scrivel/display/TextSettings.h"
#include "stage/text/TextBox.h"

#include <QList>
#include <memory>

namespace scrivel {

class TextObject : public ScrivelObject {
    Q_OBJECT
public:
    // Keeps a clone of `textSettings`, so the tool's later changes do not reach this text.
    explicit TextObject(const TextSettings& textSettings);

    // The settings object itself. Writing stores the given one (null is ignored) and applies
    // it to the text there and to the text typed from now on.
    const std::shared_ptr<TextSettings>& textSetting() const { return _textSetting; }
    void setTextSetting(std::shared_ptr<TextSettings> textSetting);

    QString text() const { return _textLabel->text(); }
    void setText(const QString& text);

    // Selected and idle: the white box with the red glow (or the plain box without the
    // selection frame). Selecting while editing keeps the amber edit look.
    void setSelected(bool selected) override;
    // Beginning: amber glow, keyboard focus and the caret at the character under the pointer.
    // Ending: the selected or idle look, no focus, the caret back at the start.
    void setEditing(bool editing) override;

    // An empty text is not kept once it is neither selected nor edited.
    bool isEmpty() const override { return text().isEmpty(); }
    std::optional<QVariant> setting(const QString& param) const override;
    // The format is changed in place, so that its other attributes (bold among them) stay.
    void changeSetting(const QString& param, const QVariant& value) override;
    void writeDegrafa(degrafa::DocumentWriter& writer, const QString& index) const override;

    const TextBackground& background() const { return *_background; }
    const stage::TextBox& textLabel() const { return *_textLabel; }

protected:
    void updateSelectionRectangle() override;
    void stageChanged(stage::Stage* stage) override;

private:
    enum class Focus { Clear, Leave };
    // Steps taken on every write of `editing`, changed or not.
    void applyEditing(bool editing, Focus focus);
    void applySettings();
    void redrawBackground();
    // The caret's place for a beginning edit: the character under the pointer, or the end of
    // the text when the pointer is over no character.
    int caretUnderPointer() const;
    void listen();

    std::shared_ptr<TextSettings> _textSetting;
    TextBackground* _background;
    stage::TextBox* _textLabel;
    QList<QMetaObject::Connection> _connections;
};

} // namespace scrivel
