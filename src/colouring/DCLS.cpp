// The colouring screen's life: construction, init, and the set-up once the page has arrived.
#include "colouring/DCLS.h"

#include "colouring/ColouringControls.h"
#include "colouring/ColouringLayout.h"
#include "colouring/Icons.h"
#include "colouring/ItemButton.h"
#include "colouring/SaveFeedback.h"
#include "stage/controls/CheckBox.h"
#include "stage/controls/ColorPicker.h"
#include "stage/controls/DropDown.h"
#include "stage/controls/LookButton.h"
#include "stage/controls/PushButton.h"
#include "stage/controls/Slider.h"
#include "stage/controls/SvgIcon.h"
#include "stage/display/Bitmap.h"
#include "stage/display/Stage.h"
#include "stage/load/Loader.h"
#include "stage/load/ModuleRegistry.h"
#include "stage/text/Fonts.h"
#include "stage/text/TextBox.h"

namespace colouring {

namespace {

// The position in this array is the slider index that sliderHandler() receives, in the same order
// as the sliders of PaletteView.
const char* const SLIDERS[3] = {"slider_mc", "slider_2_mc", "slider_3_mc"};

} // namespace

DCLS::DCLS(LocalClock clock)
    : _clock(std::move(clock))
{
    // The controls exist from construction on, so init() can already find them by name; most of
    // their handlers wait for connectControls().
    buildColouringControls(*this);
}

DCLS::~DCLS()
{
    // The zoom view watches the stage through the canvas, which goes with this node, and the
    // save button's tween belongs to the button.
    _zoom.reset();
    _saveFeedback.reset();
}

void DCLS::init(stage::ModuleHost& refDoc)
{
    theP = &refDoc;
    _fileXML = refDoc.linkId();
    _imgInfoXML = refDoc.linkInfo();
    // Set before the page is loaded, because connectControls() later builds the palette and its
    // lists from _texts.
    _texts = ColouringTexts::forLanguage(refDoc.languageId());
    showLayoutTexts(*this, _texts);
    // The stage always shows the whole design area and turns two fingers into gestures, so
    // there are no input or scale modes to set here.
    stage::Loader::instance().loadImage(
        _fileXML, this, [this](stage::Image picture) { picLoaded(std::move(picture)); },
        [this](const stage::LoadError&) { showBrokenPage(); });
    for (int i = 0; i < 3; ++i)
        control<stage::Slider>(SLIDERS[i])->onChange().connect([this, i](qreal value) {
            sliderHandler(i, value);
        });
}

void DCLS::picLoaded(stage::Image picture)
{
    // A canvas means the page is already set up; a second picture would otherwise add another
    // canvas and connect the controls twice.
    if (_canvas)
        return;
    if (picture.isNull())
        return showBrokenPage();
    control<stage::TextBox>("click_message_txt")->setAlpha(0);
    // The canvas has to exist before connectControls(), whose palette sets the first tool on it
    // through this screen.
    buildCanvas(std::move(picture));
    connectControls();
    // The palette made the brush the canvas's tool; its sliders stay as the layout made them.
    control<ItemButton>("brush_tool_mc")->setSelected(true);
    showPalette();
}

// A page that cannot be opened shows a torn picture where the page would be; the screen stays
// bare otherwise, and the shell's Back button leaves it as ever.
void DCLS::showBrokenPage()
{
    // Both a load error and a null picture lead here; the name check keeps it to one sign, and a
    // page already shown is left alone.
    if (_canvas || childByName(BROKEN_PAGE_NAME))
        return;
    control<stage::TextBox>("click_message_txt")->setAlpha(0);
    const QSizeF side(BROKEN_PAGE_SIDE, BROKEN_PAGE_SIDE);
    auto sign = stage::SvgIcon::fromFile(colouringIconPath(QStringLiteral("broken_page")), side);
    sign->setObjectName(BROKEN_PAGE_NAME);
    sign->setMouseEnabled(false);
    // Centred on the page picture's area, not on the taller canvas. A side of 200, for example,
    // would give x = (720 - 200) / 2 = 260 and y = 220 + (840 - 200) / 2 = 540.
    sign->setPos(CANVAS_X + (PICTURE_SIZE.width() - side.width()) / 2,
        CANVAS_Y + (PICTURE_SIZE.height() - side.height()) / 2);
    addChild(std::move(sign));
}

void DCLS::buildCanvas(stage::Image picture)
{
    // Stretched without keeping proportions, so a page of 1440 by 840 is squeezed to 720 by 840.
    // makeOverlay() draws this copy, so it must be set first.
    _picture = stage::Image::fromQImage(picture.qimage().scaled(
        PICTURE_SIZE.toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));

    auto canvas
        = std::make_unique<scrivel::ScrivelCanvas>(static_cast<unsigned>(CANVAS_SIZE.width()),
            static_cast<unsigned>(CANVAS_SIZE.height()), HISTORY_LEVELS);
    canvas->setPos(CANVAS_X, CANVAS_Y);
    // addChild() takes ownership; _canvas is a plain pointer to the child, and its being set tells
    // the other methods that the page is in.
    _canvas = addChild(std::move(canvas));
    _clip = make<stage::Node>();
    _clip->graphics().beginFill(0x000000);
    // Drawn in design coordinates. The canvas at home ends at y = 220 + 1180 = 1400 and the clip
    // at 1460, so an enlarged canvas can cover 60 more, the strip of captions, but not the
    // controls below.
    _clip->graphics().drawRect(CLIP_RECT.x(), CLIP_RECT.y(), CLIP_RECT.width(), CLIP_RECT.height());
    _clip->graphics().endFill();
    _canvas->setMask(_clip);

    connect(_canvas, &stage::Node::wheel, this, &DCLS::scrollHandler);
    connect(_canvas, &scrivel::ScrivelCanvas::historyLengthChange, this,
        &DCLS::historyLengthChangeHandler);
    connect(_canvas, &scrivel::ScrivelCanvas::scrivelObjectEvent, this, &DCLS::objectEventHandler);
    _canvas->setOverlay(makeOverlay());
    // The holder was moved into the canvas, so the pointer to it is fetched back from there.
    _overlay = _canvas->overlay();
    _zoom = std::make_unique<ZoomPan>(*_canvas, QPointF(CANVAS_X, CANVAS_Y));

    // Off a stage there is no source of key events, and the screen is set up without them. Both
    // connections are kept in members so that they can be ended separately.
    if (stage::Stage* onStage = stage()) {
        _keyPress = connect(onStage, &stage::Node::keyPressed, this,
            [this](const stage::KeyEvent& event) { keyHandler(event, true); });
        _keyRelease = connect(onStage, &stage::Node::keyReleased, this,
            [this](const stage::KeyEvent& event) { keyHandler(event, false); });
    }
}

std::unique_ptr<stage::Node> DCLS::makeOverlay() const
{
    auto holder = std::make_unique<stage::Node>();
    holder->setObjectName(QStringLiteral("OverlayImage"));
    holder->addChild(std::make_unique<stage::Bitmap>(_picture, true));
    // Neither the holder nor its bitmap takes the pointer, so that touches on the outline reach
    // the canvas beneath.
    holder->setMouseEnabled(false);
    holder->setMouseChildren(false);
    return holder;
}

void DCLS::connectControls()
{
    for (ToolKind kind : ALL_TOOL_KINDS) {
        ItemButton* button = control<ItemButton>(toolButtonName(kind).toLatin1().constData());
        // `kind` is captured by value, as the loop variable is gone by the time of a click.
        connect(button, &stage::Node::clicked, this,
            [this, kind](const stage::PointerEvent&) { toolHandler(kind); });
    }
    control<stage::LookButton>("zoom_mc")->onTap().connect([this] { zoomEnabled(); });
    control<stage::Slider>("zoom_slider_mc")->onChange().connect([this](qreal value) {
        setWheelZoom(value);
    });

    PaletteLists lists = makePaletteLists(stage::fontList(), _texts);
    // The order matters: the first font is read before `lists` is moved away, and the tools exist
    // before the palette that refers to them. front() needs a font list with at least one entry.
    _tools = std::make_unique<ColouringTools>(lists.fonts.front());
    _palette = std::make_unique<Palette>(*_tools, std::move(lists), layoutPaletteView(_texts),
        static_cast<PaletteCanvas&>(*this), _texts);

    auto* stroke = control<stage::ColorPicker>("stroke_color_mc");
    stroke->setSelectedColor(_palette->view().strokePicker.color);
    // Connected after the starting colour is set, so that setting it cannot come back as the
    // child's choice. A choice goes to the palette first, and showPalette() then shows what it
    // made of it.
    stroke->onChange().connect([this](stage::Argb rgb) {
        _palette->colorChanged(Picker::Stroke, rgb);
        showPalette();
    });
    // The brush, the first tool, is built with the fill colour, so the stroke picker has nothing
    // to colour yet.
    stroke->setEnabled(false);
    auto* fill = control<stage::ColorPicker>("fill_color_mc");
    fill->setEditable(false);
    fill->setShowTextField(false);
    // With no padding, 12 columns and 10 rows of 50 make a grid of 600 by 500 in the picker's own
    // units.
    for (const auto& [style, value] : {std::pair {"swatchHeight", 50}, {"swatchWidth", 50},
             {"columnCount", 12}, {"rowCount", 10}, {"backgroundPadding", 0}, {"swatchPadding", 0}})
        fill->setStyle(QString::fromLatin1(style), value);
    fill->setSelectedColor(_palette->view().fillPicker.color);
    fill->onChange().connect([this](stage::Argb rgb) {
        _palette->colorChanged(Picker::Fill, rgb);
        showPalette();
    });

    control<stage::CheckBox>(OUTLINE_CHECK_BOX)->onChange().connect([this](bool ticked) {
        overlayHandler(ticked);
    });
    auto* combo = control<stage::DropDown>("combo_list");
    combo->onChange().connect([this](int index) {
        _palette->comboChanged(index);
        showPalette();
    });
    // The list and its caption move to the second slider's place when they show fonts; their home
    // is noted here, before a tool choice can shift them.
    _comboStart = combo->pos();
    _comboSize = combo->size();
    _comboLabelStart = control<stage::TextBox>("combo_label_txt")->pos();

    auto* undo = control<stage::PushButton>("undo_btn");
    auto* redo = control<stage::PushButton>("redo_btn");
    // A new canvas has no history, so both start off; historyLengthChange reports later changes.
    setHistoryButton(*undo, false);
    setHistoryButton(*redo, false);
    undo->onTap().connect([this] { historyHandler(true); });
    redo->onTap().connect([this] { historyHandler(false); });
    control<stage::PushButton>("clear_btn")->onTap().connect([this] { clearCanvasHandler(); });
    auto* save = control<stage::PushButton>("save_btn");
    save->onTap().connect([this] { saveHandler(); });
    _saveFeedback = std::make_unique<SaveFeedback>(*save, *this);
}

stage::DrawingSource* DCLS::canvas() const
{
    // The method is const but DrawingSource is handed out as non-const, hence the cast. Until the
    // page is in, the result is null.
    return _canvas ? const_cast<DCLS*>(this) : nullptr;
}

stage::UnsavedWork* DCLS::unsavedWork()
{
    // Without a canvas nothing can have been drawn, so there is no work to ask about.
    return _canvas ? this : nullptr;
}

stage::Image DCLS::drawing()
{
    return _canvas ? _canvas->drawing() : stage::Image();
}

void registerColouringModule(stage::ModuleRegistry& registry)
{
    // Hands over a factory, not a screen: each call makes a new DCLS with its default clock.
    registry.add(DCLS::MODULE_NAME, [] { return std::make_unique<DCLS>(); });
}

} // namespace colouring
