/*
 * Draws the chosen colour as a swatch and builds a new panel at each opening from the style, size
 * and colour of that moment. A tap on the grid and Enter in the text field both end in pick(),
 * which closes the panel, stores the colour and then runs the handler. The panel lies on the stage
 * and not under the picker, so its place is worked out in stage coordinates and it is closed when
 * the picker is disabled or leaves the stage.
 */
#include "stage/controls/ColorPicker.h"

#include "stage/controls/Palette.h"
#include "stage/controls/Theme.h"
#include "stage/display/Stage.h"
#include "stage/text/TextBox.h"

#include <QRegularExpression>
#include <algorithm>

namespace stage {

namespace {
constexpr qreal EDGE = 3;
constexpr qreal GAP = 6;
constexpr qreal FIELD_HEIGHT = 64;
constexpr qreal FIELD_TEXT = 28;

QString hexOf(Argb rgb)
{
    // Padded to six digits, so 0x00ff7f gives "#00FF7F" and parseColor() can read the text back.
    return QStringLiteral("#%1").arg(rgb & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}
} // namespace

ColorPicker::ColorPicker(QSizeF size)
    : _size(size)
{
    connect(this, &Node::removedFromStage, this, &ColorPicker::close);
    redraw();
}

ColorPicker::~ColorPicker() = default;

std::optional<Argb> ColorPicker::parseColor(const QString& text)
{
    // Exactly six digits, with nothing before or after but the prefix: " 0xff8000 " is trimmed and
    // gives 0xFF8000, while "#F80" gives nothing.
    static const QRegularExpression form(QStringLiteral("^(?:#|0[xX])?([0-9a-fA-F]{6})$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toUInt(nullptr, 16);
}

void ColorPicker::setSelectedColor(Argb rgb)
{
    // The top byte goes before the comparison, so that 0xFFFF0000 and 0xFF0000 count as the same
    // colour.
    rgb &= 0xFFFFFF;
    if (rgb == _color)
        return;
    _color = rgb;
    redraw();
}

// Read by buildPanel() only, so a change shows at the next opening and not in an open panel.
void ColorPicker::setShowTextField(bool on)
{
    _showTextField = on;
}

void ColorPicker::setEditable(bool on)
{
    _editable = on;
}

void ColorPicker::setSize(QSizeF size)
{
    if (size == _size || !size.isValid())
        return;
    _size = size;
    redraw();
}

void ColorPicker::redraw()
{
    const qreal w = _size.width(), h = _size.height();
    const qreal radius = std::min(theme::CORNER, std::min(w, h) / 3);
    Graphics& g = skin()->graphics();
    g.clear();
    // Ink, then white, then the colour: the swatch reads on any background and in any colour.
    g.beginFill(theme::INK);
    g.drawRoundRect(0, 0, w, h, radius);
    g.endFill();
    g.beginFill(0xFFFFFF);
    // The radius shrinks with each inset, so the outlines stay evenly spaced, and it stops at 0 on
    // small swatches. At 64 by 64 the three shapes are 64, 58 and 52 wide.
    g.drawRoundRect(EDGE, EDGE, w - 2 * EDGE, h - 2 * EDGE, std::max(0.0, radius - EDGE));
    g.endFill();
    g.beginFill(_color);
    g.drawRoundRect(
        2 * EDGE, 2 * EDGE, w - 4 * EDGE, h - 4 * EDGE, std::max(0.0, radius - 2 * EDGE));
    g.endFill();
    setFaceRect(QRectF(0, 0, w, h));
}

void ColorPicker::tapped()
{
    if (isOpen())
        close();
    else
        open();
}

void ColorPicker::enabledChanged()
{
    if (!enabled())
        close();
}

std::unique_ptr<Node> ColorPicker::buildPanel()
{
    const QSizeF gridSize = _style.gridSize();
    // The field adds 64 + 6 = 70 to the panel's height; without it the panel is just the grid and
    // its edge.
    const qreal fieldBand = _showTextField ? FIELD_HEIGHT + GAP : 0;
    const QSizeF panelSize(gridSize.width() + 2 * EDGE, gridSize.height() + fieldBand + 2 * EDGE);
    auto panel = std::make_unique<Node>();
    Graphics& g = panel->graphics();
    g.beginFill(theme::INK);
    g.drawRoundRect(0, 0, panelSize.width(), panelSize.height(), EDGE * 2);
    g.endFill();
    g.beginFill(theme::PANEL);
    g.drawRect(EDGE, EDGE, panelSize.width() - 2 * EDGE, panelSize.height() - 2 * EDGE);
    g.endFill();

    auto* grid = panel->make<SwatchGrid>(childPalette(), _style, _color);
    grid->setPos(EDGE, EDGE);
    connect(grid, &Node::clicked, this, [this, grid](const PointerEvent& event) {
        const int index = grid->indexAt(event.localPos(grid));
        // A tap that meets no swatch gives a negative index and leaves the grid open.
        if (index >= 0)
            pick(grid->colourAt(index));
    });
    _grid = grid;

    if (_showTextField) {
        const qreal top = EDGE + gridSize.height() + GAP;
        auto* preview = panel->make<Node>();
        preview->graphics().beginFill(_color);
        preview->graphics().drawRoundRect(
            EDGE + GAP, top, FIELD_HEIGHT - 2 * GAP, FIELD_HEIGHT - 2 * GAP, 10);
        preview->graphics().endFill();
        auto* field = panel->addChild(theme::makeLabel(hexOf(_color), FIELD_TEXT, theme::INK));
        field->setAutoSize(false);
        // At most 220 wide, less in a narrow grid: a grid of 250 leaves 250 - 64 - 12 = 174.
        field->setSize(
            std::min(220.0, gridSize.width() - FIELD_HEIGHT - 2 * GAP), FIELD_HEIGHT - 2 * GAP);
        field->setPos(EDGE + FIELD_HEIGHT, top);
        field->setBorder(true);
        field->setBorderColor(theme::PANEL_EDGE);
        field->setEditable(_editable);
        field->setSelectable(_editable);
        field->setMouseEnabled(_editable);
        connect(field, &Node::keyPressed, this, [this, field](const KeyEvent& event) {
            if (event.key != Qt::Key_Return && event.key != Qt::Key_Enter)
                return;
            const auto typed = parseColor(field->text());
            if (typed)
                pick(*typed);
            else
                field->setText(hexOf(_color)); // not a colour: back to the one chosen
        });
        _field = field;
    }

    const QSizeF stageSize = stage()->designSize();
    const QRectF face = globalTransform().mapRect(QRectF(QPointF(), _size));
    // Below the swatch if there is room, else above it. On a stage 720 high, with the swatch from
    // 600 to 664 and a panel of 300, 670 + 300 is too low, so the panel goes to 600 - 6 - 300 =
    // 294.
    qreal y = face.bottom() + GAP;
    if (y + panelSize.height() > stageSize.height())
        y = face.top() - GAP - panelSize.height();
    // With room on neither side the panel covers the swatch rather than leave the stage. The inner
    // max keeps the upper limit from falling below 0, which std::clamp does not allow; a panel
    // higher than the stage starts at 0.
    y = std::clamp(y, 0.0, std::max(0.0, stageSize.height() - panelSize.height()));
    const qreal x = std::clamp(face.center().x() - panelSize.width() / 2, 0.0,
        std::max(0.0, stageSize.width() - panelSize.width()));
    panel->setPos(x, y);
    return panel;
}

void ColorPicker::open()
{
    Stage* onStage = stage();
    if (isOpen() || !onStage || !enabled())
        return;
    // buildPanel() reads the size of the stage, so it may run only after the checks above.
    _popup = Popup::open(*onStage, buildPanel(), [this] { close(); });
}

void ColorPicker::close()
{
    if (_popup)
        _popup->close();
}

void ColorPicker::pick(Argb rgb)
{
    // The handler comes last, when the grid is closed and selectedColor() already gives the new
    // colour. It runs outside setSelectedColor(), which returns early when the same colour is
    // picked again.
    close();
    setSelectedColor(rgb);
    _onChange(_color);
}

} // namespace stage
