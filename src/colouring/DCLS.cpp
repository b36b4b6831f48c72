// The colouring screen's life and its handlers: construction, init, the set-up once the page
// has arrived, the palette's handlers and the change of layout.
#include "colouring/DCLS.h"

#include "colouring/ColouringControls.h"
#include "colouring/Icons.h"
#include "colouring/ItemButton.h"
#include "colouring/PaletteControls.h"
#include "colouring/PictureSaver.h"
#include "colouring/ZoomMode.h"
#include "scrivel/display/TextObject.h"
#include "scrivel/values/EditableParams.h"
#include "scrivel/values/FormatType.h"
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
#include "stage/platform/PrintService.h"
#include "stage/platform/SoundService.h"
#include "stage/services/ReportLater.h"
#include "stage/text/Fonts.h"
#include "stage/text/TextBox.h"

#include <QPointer>

namespace colouring {

DCLS::DCLS(LocalClock clock)
    : _clock(std::move(clock))
    , _layout(portraitLayout())
{
    buildColouringControls(*this, _layout);
    _controls = std::make_unique<PaletteControls>(*this, _layout);
}

DCLS::~DCLS()
{
    // The zoom view watches the stage through the canvas, which goes with this node, and the
    // save button's tween belongs to the button.
    _zoom.reset();
    _saver.reset();
}

void DCLS::init(stage::ModuleHost& refDoc)
{
    theP = &refDoc;
    _fileXML = refDoc.linkId();
    _imgInfoXML = refDoc.linkInfo();
    _texts = ColouringTexts::forLanguage(refDoc.languageId());
    showLayoutTexts(*this, _texts);
    if (stage::Stage* onStage = stage()) {
        designSizeHandler(onStage->designSize());
        connect(onStage, &stage::Stage::designSizeChanged, this, &DCLS::designSizeHandler);
    }
    for (int i = 0; i < 3; ++i)
        _controls->slider(i).onChange().connect(
            [this, i](qreal value) { sliderHandler(i, value); });
    // Until the page is in there is nothing to print, and a page that cannot be opened never
    // has anything.
    _controls->print().setVisible(false);
    _pageList = refDoc.pageList();
    if (const QString kept = refDoc.keptPictureId(); !kept.isEmpty() && !readKeptPicture(kept))
        return showBrokenPage();
    // The stage always shows the whole design area and turns two fingers into gestures, so
    // there are no input or scale modes to set here.
    stage::Loader::instance().loadImage(
        _fileXML, this, [this](stage::Image picture) { picLoaded(std::move(picture)); },
        [this](const stage::LoadError&) { showBrokenPage(); });
}

// A kept picture brings its own page: the outline and the information text come back with it.
bool DCLS::readKeptPicture(const QString& id)
{
    _kept = stage::PictureStore::instance().read(id);
    if (!_kept || _kept->paint.isNull() || _kept->info.page.isEmpty()
        || !scrivel::ScrivelCanvas::isObjectData(_kept->objects, scrivel::FormatType::DEGRAFA)) {
        _kept.reset();
        return false;
    }
    _keptId = id;
    _fileXML = _kept->info.page;
    _pageList = _kept->info.pageList;
    return true;
}

void DCLS::picLoaded(stage::Image picture)
{
    if (_canvas)
        return;
    if (picture.isNull())
        return showBrokenPage();
    _controls->hint().setAlpha(0);
    buildCanvas(std::move(picture));
    connectControls();
    if (_kept) {
        _canvas->restorePicture(_kept->paint, _kept->objects);
        // The picture as it was kept is saved already.
        _changes.saved(_changes.current());
        _kept.reset();
    }
    // The palette made the brush the canvas's tool; its sliders stay as the layout made them.
    _controls->tool(ToolKind::Brush).setSelected(true);
    showPalette();
}

// A page that cannot be opened shows a torn picture where the page would be; the screen stays
// bare otherwise, and the shell's Back button leaves it as ever.
void DCLS::showBrokenPage()
{
    if (_canvas || _brokenPage)
        return;
    _controls->hint().setAlpha(0);
    auto sign = stage::SvgIcon::fromFile(colouringIconPath(QStringLiteral("broken_page")),
        QSizeF(BROKEN_PAGE_SIDE, BROKEN_PAGE_SIDE));
    sign->setObjectName(BROKEN_PAGE_NAME);
    sign->setMouseEnabled(false);
    _brokenPage = addChild(std::move(sign));
    placeBrokenPage();
}

void DCLS::placeBrokenPage()
{
    if (!_brokenPage)
        return;
    const QPointF centre = _layout.pictureRect().center();
    _brokenPage->setPos(centre.x() - BROKEN_PAGE_SIDE / 2, centre.y() - BROKEN_PAGE_SIDE / 2);
}

void DCLS::buildCanvas(stage::Image picture)
{
    _picture = stage::Image::fromQImage(picture.qimage().scaled(
        PICTURE_SIZE.toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));

    auto canvas
        = std::make_unique<scrivel::ScrivelCanvas>(static_cast<unsigned>(CANVAS_SIZE.width()),
            static_cast<unsigned>(CANVAS_SIZE.height()), HISTORY_LEVELS);
    canvas->setPos(_layout.canvasHome.x(), _layout.canvasHome.y());
    canvas->setScale(_layout.canvasScale);
    _canvas = addChild(std::move(canvas));
    _clip = make<stage::Node>();
    _canvas->setMask(_clip);
    placeCanvas();

    connect(_canvas, &stage::Node::wheel, this, &DCLS::scrollHandler);
    connect(_canvas, &scrivel::ScrivelCanvas::historyLengthChange, this,
        &DCLS::historyLengthChangeHandler);
    connect(_canvas, &scrivel::ScrivelCanvas::scrivelObjectEvent, this, &DCLS::objectEventHandler);
    _canvas->setOverlay(makeOverlay());
    _overlay = _canvas->overlay();
    _zoom
        = std::make_unique<ZoomMode>(*_canvas, *_controls, _layout.canvasHome, _layout.canvasScale);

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
    for (ToolKind kind : ALL_TOOL_KINDS)
        connect(&_controls->tool(kind), &stage::Node::clicked, this,
            [this, kind](const stage::PointerEvent&) { toolHandler(kind); });
    _controls->zoomSlider().onChange().connect([this](qreal value) { _zoom->setWheelZoom(value); });

    PaletteLists lists = makePaletteLists(stage::fontList(), _texts);
    _tools = std::make_unique<ColouringTools>(lists.fonts.front());
    _palette = std::make_unique<Palette>(*_tools, std::move(lists), layoutPaletteView(_texts),
        static_cast<PaletteCanvas&>(*this), _texts);

    stage::ColorPicker& stroke = _controls->strokePicker();
    stroke.setSelectedColor(_palette->view().strokePicker.color);
    stroke.onChange().connect([this](stage::Argb rgb) { colorPickerHandler(Picker::Stroke, rgb); });
    stroke.setEnabled(false);
    stage::ColorPicker& fill = _controls->fillPicker();
    fill.setEditable(false);
    fill.setShowTextField(false);
    for (const auto& [style, value] : {std::pair {"swatchHeight", 50}, {"swatchWidth", 50},
             {"columnCount", 12}, {"rowCount", 10}, {"backgroundPadding", 0}, {"swatchPadding", 0}})
        fill.setStyle(QString::fromLatin1(style), value);
    fill.setSelectedColor(_palette->view().fillPicker.color);
    fill.onChange().connect([this](stage::Argb rgb) { colorPickerHandler(Picker::Fill, rgb); });

    _controls->outline().onChange().connect([this](bool ticked) { overlayHandler(ticked); });
    _controls->combo().onChange().connect([this](int index) { comboEventHandler(index); });

    stage::PushButton& undo = _controls->undo();
    stage::PushButton& redo = _controls->redo();
    setHistoryButton(undo, false);
    setHistoryButton(redo, false);
    undo.onTap().connect([this] { historyHandler(true); });
    redo.onTap().connect([this] { historyHandler(false); });
    _controls->clear().onTap().connect([this] { clearCanvasHandler(); });
    _controls->save().onTap().connect([this] { saveHandler(); });
    _controls->save().setPlainTapSound(false);
    _saver = std::make_unique<PictureSaver>(_clock, *_canvas, _changes, _controls->save(), *this,
        stage::KeptPictureInfo {_pageList, _fileXML, {}, {}}, _keptId);
    _controls->print().setVisible(
        theP->printingAllowed() && stage::PrintService::instance().available());
    _controls->print().onTap().connect([this] { printHandler(); });
}

// --- Layout ---------------------------------------------------------------------------------

void DCLS::designSizeHandler(QSizeF designSize)
{
    if (designSize == _layout.designSize)
        return;
    _layout = colouringLayoutFor(designSize);
    drawScreenBackground(*this, _layout);
    _controls->place(_layout);
    if (_saver)
        _saver->buttonMoved();
    placeBrokenPage();
    if (!_canvas)
        return;
    // A stroke being drawn was aimed at the canvas's old place: it goes, with what it wrote,
    // as when a second finger comes down. Disabling the canvas for a moment does just that.
    const bool enabled = _canvas->canvasEnabled();
    _canvas->setCanvasEnabled(false);
    if (enabled) {
        _canvas->setCanvasEnabled(true);
        _canvas->setMouseChildren(!_zoom->on());
    }
    placeCanvas();
    _zoom->setHome(_layout.canvasHome, _layout.canvasScale);
}

void DCLS::placeCanvas()
{
    const QRectF clip = _layout.clip;
    _clip->graphics().clear();
    _clip->graphics().beginFill(0x000000);
    _clip->graphics().drawRect(clip.x(), clip.y(), clip.width(), clip.height());
    _clip->graphics().endFill();
}

// --- Palette --------------------------------------------------------------------------------

void DCLS::toolHandler(ToolKind kind)
{
    stage::SoundService::instance().play(stage::Sound::ToolChosen);
    _palette->setActiveTool(kind);
    showPalette();
    _zoom->zoomDisabled();
}

void DCLS::sliderHandler(int slider, double value)
{
    // Between init and the page's arrival the sliders have nothing to act on.
    if (!_palette)
        return;
    _palette->sliderChanged(slider, value);
    showPalette();
}

void DCLS::colorPickerHandler(Picker picker, stage::Argb rgb)
{
    stage::SoundService::instance().play(stage::Sound::ColourChosen);
    _palette->colorChanged(picker, rgb);
    showPalette();
}

void DCLS::comboEventHandler(int index)
{
    _palette->comboChanged(index);
    showPalette();
}

void DCLS::showPalette()
{
    const PaletteView& view = _palette->view();
    _controls->show(view, _palette->lists().entries(view.combo.list));
}

void DCLS::historyHandler(bool undo)
{
    stage::PushButton& undoButton = _controls->undo();
    stage::PushButton& redoButton = _controls->redo();
    stage::SoundService::instance().play(undo ? stage::Sound::Undo : stage::Sound::Redo);
    if (undo) {
        _canvas->prevHistory();
        _changes.steppedTo(_canvas->historyPosition());
        if (_canvas->historyPosition() == 0)
            setHistoryButton(undoButton, false);
        setHistoryButton(redoButton, true);
    } else {
        _canvas->nextHistory();
        _changes.steppedTo(_canvas->historyPosition());
        if (_canvas->historyPosition() + 1 >= _canvas->historyLength())
            setHistoryButton(redoButton, false);
        setHistoryButton(undoButton, true);
    }
}

void DCLS::historyLengthChangeHandler()
{
    const unsigned length = _canvas->historyLength();
    const unsigned position = _canvas->historyPosition();
    _changes.written(length);
    setHistoryButton(_controls->undo(), length > 0 && position != 0);
    setHistoryButton(_controls->redo(), length > 0 && position != length - 1);
}

// A disabled push button already shows itself at half opacity; dimming it here as well would
// take it down to a quarter.
void DCLS::setHistoryButton(stage::PushButton& button, bool enabled)
{
    button.setEnabled(enabled);
}

void DCLS::clearCanvasHandler()
{
    stage::SoundService::instance().play(stage::Sound::Clear);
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
    // The shortcuts do what the buttons would, and nothing while the button is disabled.
    if ((undo && _controls->undo().enabled()) || (redo && _controls->redo().enabled()))
        historyHandler(undo);
}

// --- Zoom -----------------------------------------------------------------------------------

bool DCLS::zoomMode() const
{
    return _zoom && _zoom->on();
}

void DCLS::scrollHandler(const stage::WheelEvent& event)
{
    _zoom->setWheelZoom(_canvas->zoom() + event.delta / 3.0);
}

// --- Canvas for the palette -----------------------------------------------------------------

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

// --- Saving and sharing ---------------------------------------------------------------------

void DCLS::saveHandler()
{
    save(nullptr, {});
}

void DCLS::printHandler()
{
    theP->askGrownUp(this, [this] {
        stage::PrintService::instance().print(drawing(), QStringLiteral("Hueloo"), this);
    });
}

bool DCLS::hasUnsavedChanges() const
{
    // A text still being typed is part of the picture, though no history point holds it yet.
    return _canvas && (_changes.changed() || _canvas->objectManager().areObjectsBeingEdited());
}

void DCLS::saveChanges(QObject* receiver, Saved done)
{
    save(receiver, std::move(done));
}

void DCLS::save(QObject* receiver, Saved done)
{
    if (_saver)
        return _saver->save(_layout.canvasRect(), receiver, std::move(done));
    const QPointer<QObject> asker(receiver);
    const bool askerNamed = receiver != nullptr;
    stage::reportLater(this, [asker, askerNamed, done] {
        if (done && (asker || !askerNamed))
            done(false);
    });
}

QString DCLS::keptPictureId() const
{
    return _saver ? _saver->keptId() : _keptId;
}

const SaveFeedback* DCLS::saveFeedback() const
{
    return _saver ? &_saver->feedback() : nullptr;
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
