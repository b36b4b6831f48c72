/*
 * Makes the small pieces that screens assemble: SVG icons as bytes, square icon buttons and labels
 * fitted to a button face. The drawn icons pass through svgIcon for their shared frame, while
 * shellIcon reads a file instead. Labels work in two steps: addFittedLabel stores the face and
 * text size as properties on the label, and setFittedLabel reads them back whenever the text
 * changes.
 */
#include "shell/LayoutParts.h"

#include "shell/ShellLayout.h"
#include "stage/controls/SvgIcon.h"
#include "stage/controls/Theme.h"
#include "stage/load/DataRoot.h"
#include "stage/text/LabelFit.h"

namespace shell::layout {

namespace {

// Room kept free between a label and the sides of its face.
constexpr qreal LABEL_INSET = 8;

} // namespace

QByteArray svgIcon(const char* body)
{
    // The body is inserted as it stands, so it must be well-formed SVG with coordinates from 0 to
    // 48.
    return QByteArray("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 48 48'>") + body
        + "</svg>";
}

QByteArray globeIcon()
{
    return svgIcon("<g fill='none' stroke='#fff' stroke-width='4' stroke-linecap='round'>"
                   "<circle cx='24' cy='24' r='18'/><ellipse cx='24' cy='24' rx='8' ry='18'/>"
                   "<path d='M7 18h34M7 30h34'/></g>");
}

QByteArray closeIcon()
{
    return svgIcon("<path d='M12 12L36 36M36 12L12 36' stroke='#fff' stroke-width='7' "
                   "stroke-linecap='round'/>");
}

QByteArray backIcon()
{
    return svgIcon("<path d='M28 10L14 24L28 38' fill='none' stroke='#fff' stroke-width='7' "
                   "stroke-linecap='round' stroke-linejoin='round'/>");
}

QByteArray infoIcon()
{
    return svgIcon("<circle cx='24' cy='12' r='4.5' fill='#fff'/>"
                   "<path d='M24 22v16' stroke='#fff' stroke-width='8' stroke-linecap='round'/>");
}

QByteArray shareIcon()
{
    return svgIcon("<g fill='#fff'><circle cx='35' cy='11' r='6'/><circle cx='13' cy='24' r='6'/>"
                   "<circle cx='35' cy='37' r='6'/></g><path d='M35 11L13 24L35 37' fill='none' "
                   "stroke='#fff' stroke-width='4'/>");
}

QByteArray shellIcon(const QString& name)
{
    // The pictograms live with the app's other data, wherever its data root is.
    return stage::readDataFile(stage::dataRoot(), QStringLiteral("ui/%1.svg").arg(name))
        .value_or(QByteArray());
}

std::unique_ptr<stage::PushButton> makeIconButton(
    const QString& name, const QByteArray& svg, stage::Argb color, qreal size)
{
    auto button = std::make_unique<stage::PushButton>(QString(), QSizeF(size, size));
    button->setObjectName(name);
    button->face().setColor(color);
    // The icon takes 55% of the side, so a 96 button gets a picture of 52.8.
    button->face().setIcon(stage::SvgIcon::fromData(svg, QSizeF(size * 0.55, size * 0.55)));
    return button;
}

stage::TextBox* addFittedLabel(
    stage::Node& button, const QString& name, QSizeF face, qreal size, stage::Argb colour)
{
    stage::TextBox* label = button.addChild(stage::theme::makeLabel({}, size, colour));
    label->setAlignment(Qt::AlignHCenter);
    // Kept so that each later fit starts from the requested size, not from one reduced for an
    // earlier, longer text.
    label->setProperty("labelSize", size);
    label->setObjectName(name);
    // The face's size travels with the label, for fitting and centring later texts.
    label->setProperty("faceWidth", face.width());
    // The rim is left out of the height, so text is fitted and centred in the rest of the face.
    label->setProperty("faceHeight", face.height() - stage::theme::RIM);
    return label;
}

void setFittedLabel(stage::TextBox& label, const QString& text)
{
    // The label must come from addFittedLabel: an unset property reads as 0, which would leave no
    // room for text.
    const QSizeF face(label.property("faceWidth").toReal(), label.property("faceHeight").toReal());
    // Only the width is inset, on both sides: a face 200 wide leaves 184 for text.
    const QSizeF room(face.width() - 2 * LABEL_INSET, face.height());
    stage::fitLabel(label, text, room, label.property("labelSize").toReal());
    // Centring uses the label's measured size, so it has to follow the fit. A label 120 wide on a
    // face of 200 stands at x 40.
    label.setPos((face.width() - label.width()) / 2, (face.height() - label.height()) / 2);
}

} // namespace shell::layout
