// The colouring screen, the module the shell loads afresh for every page: it lays the page
// picture as an outline over a 720 x 1180 drawing canvas, creates the seven tools, connects
// the palette, zoom mode, the wheel zoom and saving, and lays itself out for its stage's design
// area, again whenever that changes. The shell owns the module from its load to its back
// button; the screen owns its controls, the canvas and the tools.
#pragma once

#include "colouring/ColouringLayout.h"
#include "colouring/ColouringTexts.h"
#include "colouring/ColouringTools.h"
#include "colouring/Palette.h"
#include "colouring/PictureChanges.h"
#include "colouring/SaveName.h"
#include "scrivel/ScrivelCanvas.h"
#include "stage/load/Module.h"
#include "stage/platform/PictureStore.h"

#include <memory>
#include <optional>

namespace stage {
class ModuleRegistry;
class PushButton;
} // namespace stage

namespace colouring {

class PaletteControls;
class PictureSaver;
class SaveFeedback;
class ZoomMode;

class DCLS : public stage::Module,
             private PaletteCanvas,
             private stage::DrawingSource,
             private stage::UnsavedWork {
    Q_OBJECT
public:
    static constexpr unsigned HISTORY_LEVELS = 10;
    inline static const QString MODULE_NAME = QStringLiteral("scrivel_advanced_demo2");
    // The sign shown on the canvas's place when the page picture cannot be loaded.
    inline static const QString BROKEN_PAGE_NAME = QStringLiteral("broken_page_mc");
    static constexpr double BROKEN_PAGE_SIDE = 320;

    // `clock` gives the local time for the saved file's name.
    explicit DCLS(LocalClock clock = systemLocalTime);
    ~DCLS() override;

    // --- Hand-off ---------------------------------------------------------------------------
    void init(stage::ModuleHost& refDoc) override;
    // The flattened picture, for the shell's share button; null until the page has loaded.
    stage::DrawingSource* canvas() const override;
    // The picture, for the shell to ask before leaving; null until the page has loaded.
    stage::UnsavedWork* unsavedWork() override;
    // The drawing canvas itself; null until the page has loaded.
    scrivel::ScrivelCanvas* drawingCanvas() const { return _canvas; }
    const QString& fileXML() const { return _fileXML; }
    const QString& imgInfoXML() const { return _imgInfoXML; }
    // The work copy that saving keeps: the kept picture coloured on, or the one the first save
    // of a new picture made; none before that.
    QString keptPictureId() const;

    // --- State, for the shell and for tests ---------------------------------------------------
    bool ready() const { return _canvas != nullptr; }
    const Palette* palette() const { return _palette.get(); }
    const ColouringTools* tools() const { return _tools.get(); }
    bool zoomMode() const;
    stage::Node* overlay_mc() const { return _overlay; }
    const SaveFeedback* saveFeedback() const;
    // The layout the screen shows, the one for its stage's design area.
    const ColouringLayout& layout() const { return _layout; }

    // --- Handlers ---------------------------------------------------------------------------
    void scrollHandler(const stage::WheelEvent& event);
    void keyHandler(const stage::KeyEvent& event, bool pressed);
    void saveHandler();
    // Asks the grown-up, then offers the flattened picture to the printer.
    void printHandler();

private:
    // Reads the kept picture the host names, if any; false if it cannot be coloured on.
    bool readKeptPicture(const QString& id);
    void picLoaded(stage::Image picture);
    void showBrokenPage();
    void placeBrokenPage();
    void buildCanvas(stage::Image picture);
    void connectControls();
    std::unique_ptr<stage::Node> makeOverlay() const;
    // The stage has another design area: the screen takes its layout, and nothing else changes
    // but that a stroke being drawn is dropped.
    void designSizeHandler(QSizeF designSize);
    void placeCanvas();

    // The palette's handlers.
    void toolHandler(ToolKind kind);
    void sliderHandler(int slider, double value);
    void colorPickerHandler(Picker picker, stage::Argb rgb);
    void comboEventHandler(int index);
    void showPalette();
    void historyHandler(bool undo);
    void historyLengthChangeHandler();
    void setHistoryButton(stage::PushButton& button, bool enabled);
    void clearCanvasHandler();
    void overlayHandler(bool ticked);
    void objectEventHandler(const scrivel::ScrivelObjectEvent& event);

    // PaletteCanvas.
    void setActiveTool(scrivel::ITool& tool) override;
    bool areObjectsSelected() const override;
    void changeSettingsForSelectedObjects(const SelectedTextSettings& settings) override;
    // DrawingSource.
    stage::Image drawing() override;
    // UnsavedWork.
    bool hasUnsavedChanges() const override;
    void saveChanges(QObject* receiver, Saved done) override;
    void save(QObject* receiver, Saved done);

    LocalClock _clock;
    stage::ModuleHost* theP = nullptr;
    QString _fileXML;
    QString _imgInfoXML;
    QString _pageList;
    QString _keptId;
    // The kept picture to colour on, from init until the page has arrived.
    std::optional<stage::KeptPicture> _kept;
    ColouringTexts _texts; // in the language the shell handed over
    ColouringLayout _layout;
    std::unique_ptr<PaletteControls> _controls;
    scrivel::ScrivelCanvas* _canvas = nullptr;
    stage::Node* _clip = nullptr;
    stage::Node* _overlay = nullptr;
    stage::Node* _brokenPage = nullptr;
    stage::Image _picture; // the page picture at 720 x 840, for the overlay
    std::unique_ptr<ColouringTools> _tools;
    std::unique_ptr<Palette> _palette;
    std::unique_ptr<ZoomMode> _zoom;
    PictureChanges _changes;
    std::unique_ptr<PictureSaver> _saver;
    QMetaObject::Connection _keyPress;
    QMetaObject::Connection _keyRelease;
};

// Registers the colouring screen under its module name.
void registerColouringModule(stage::ModuleRegistry& registry);

} // namespace colouring
