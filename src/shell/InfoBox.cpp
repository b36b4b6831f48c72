/*
 * Switches one text field between two stored texts and shows one of two buttons at a time. The
 * constructor fills in the labels and enters view 1; from then on each tap handler calls showView
 * with the other number. The layout pass places the parts and leaves the current view alone.
 */
#include "shell/InfoBox.h"

#include "stage/controls/PushButton.h"
#include "stage/text/TextBox.h"

namespace shell {

InfoBox::InfoBox(const QString& info, const QString& parents, const QString& moreLabel,
    std::function<void()> close)
    : _parts(layout::buildInfoBox(*this))
    , _info(info)
    , _parents(parents)
{
    setObjectName(QStringLiteral("infoShade"));
    _parts.close->onTap().connect(std::move(close));
    layout::setFittedLabel(*_parts.moreLabel, moreLabel);
    showView(1);
}

void InfoBox::onParentsClicked()
{
    showView(2);
}

void InfoBox::onBackParentsClicked()
{
    showView(1);
}

// Each view's button leads to the other view, and only the shown one is connected.
void InfoBox::showView(int view)
{
    _parts.more->setVisible(view == 1);
    _parts.back->setVisible(view == 2);
    // Both signals are cleared before one is connected, so coming back to a view does not stack a
    // second handler on its button.
    _parts.more->onTap().disconnect();
    _parts.back->onTap().disconnect();
    if (view == 1) {
        _parts.field->setText(_info);
        _parts.more->onTap().connect([this] { onParentsClicked(); });
    } else {
        _parts.field->setText(_parents);
        _parts.back->onTap().connect([this] { onBackParentsClicked(); });
    }
}

void InfoBox::layOut(QSizeF designSize)
{
    layout::drawShade(*this, designSize, 0);
    layout::layOutInfoBox(_parts, designSize);
}

} // namespace shell
