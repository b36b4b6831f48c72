/*
 * Builds the parts once, fills in the title and the text, and puts the field's holder into a
 * scroll container. Each later layout only gives that container a new viewport height.
 */
#include "shell/TextPanel.h"

#include "stage/controls/PushButton.h"
#include "stage/controls/TouchScrollContainer.h"
#include "stage/text/TextBox.h"

namespace shell {

TextPanel::TextPanel(const QString& title, const QString& text, std::function<void()> close)
    : _parts(layout::buildTextPanel(*this))
{
    setObjectName(QStringLiteral("panelShade"));
    _parts.close->onTap().connect(std::move(close));
    layout::setFittedLabel(*_parts.title, title);
    _parts.field->setAutoSize(true);
    _parts.field->setText(text);
    _scroll = std::make_unique<stage::TouchScrollContainer>(
        _parts.holder, layout::layOutTextPanel(_parts, designSize()));
}

TextPanel::~TextPanel() = default;

void TextPanel::layOut(QSizeF designSize)
{
    // The shade is there for its taps only: the screen beneath stays as bright as it was.
    layout::drawShade(*this, designSize, 0);
    const qreal viewport = layout::layOutTextPanel(_parts, designSize);
    if (_scroll) {
        // The offset is read before the viewport height changes and set again afterwards, so that
        // the reader keeps their place when the panel is laid out anew.
        const qreal offset = _scroll->scrollOffset();
        _scroll->setViewportHeight(viewport);
        _scroll->setScrollOffset(offset);
    }
}

} // namespace shell
