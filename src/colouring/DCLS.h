// The colouring screen, the module the shell loads afresh for every page: it lays the page
// picture as an outline over a 720 x 1180 drawing canvas, creates the seven tools, connects
// the palette, zoom mode, the wheel zoom and saving. The shell owns the module from its load
// to its back button; the screen owns its controls, the canvas and the tools.
#pragma once

#include "colouring/ColouringTexts.h"
#include "colouring/ColouringTools.h"
#include "colouring/Palette.h"
#include "colouring/PictureChanges.h"
#include "colouring/SaveName.h"
#include "colouring/ZoomPan.h"
#include "scrivel/ScrivelCanvas.h"
#include "stage/load/Module.h"

#include <QPointer>
#include <memory>
#include <optional>

namespace stage {
class CheckBox;
class ModuleRegistry;
class ColorPicker;
class DropDown;
class LookButton;
class PushButton;
class Slider;
class TextBox;
} // namespace stage

namespace colouring {

class ItemButton;
class SaveFeedback;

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

    // --- State, for the shell and for tests ---------------------------------------------------
    bool ready() const { return _canvas != nullptr; }
    const Palette* palette() const { return _palette.get(); }
    const ColouringTools* tools() const { return _tools.get(); }
    bool zoomMode() const { return _zoomMode; }
    stage::Node* overlay_mc() const { return _overlay; }
    const SaveFeedback* saveFeedback() const { return _saveFeedback.get(); }

    // --- Handlers ---------------------------------------------------------------------------
    void scrollHandler(const stage::WheelEvent& event);
    void keyHandler(const stage::KeyEvent& event, bool pressed);
    void saveHandler();

private:
    // The layout's control of that name, which the layout always makes.
    template <class T> T* control(const char* name) const
    {
        return qobject_cast<T*>(childByName(QString::fromLatin1(name)));
    }
    void picLoaded(stage::Image picture);
    void showBrokenPage();
    void buildCanvas(stage::Image picture);
    void connectControls();
    std::unique_ptr<stage::Node> makeOverlay() const;

    // Palette (DCLSPalette.cpp).
    void toolHandler(ToolKind kind);
    void setActiveTool(ItemButton& toolButton, ToolKind kind);
    void sliderHandler(int slider, double value);
    void showPalette();
    void historyHandler(bool undo);
    void historyLengthChangeHandler();
    void setHistoryButton(stage::PushButton& button, bool enabled);
    void clearCanvasHandler();
    void overlayHandler(bool ticked);
    void objectEventHandler(const scrivel::ScrivelObjectEvent& event);

    // Zoom (DCLSZoom.cpp).
    void zoomEnabled();
    void zoomDisabled();
    void setWheelZoom(double zoom);

    // PaletteCanvas.
    void setActiveTool(scrivel::ITool& tool) override;
    bool areObjectsSelected() const override;
    void changeSettingsForSelectedObjects(const SelectedTextSettings& settings) override;
    // DrawingSource.
    stage::Image drawing() override;
    // UnsavedWork.
    bool hasUnsavedChanges() const override;
    void saveChanges(QObject* receiver, Saved done) override;

    // Saving (DCLSSave.cpp): stores the picture and shows the outcome on the save button.
    void save(QObject* receiver, Saved done);

    LocalClock _clock;
    stage::ModuleHost* theP = nullptr;
    QString _fileXML;
    QString _imgInfoXML;
    ColouringTexts _texts; // in the language the shell handed over
    scrivel::ScrivelCanvas* _canvas = nullptr;
    stage::Node* _clip = nullptr;
    stage::Node* _overlay = nullptr;
    stage::Image _picture; // the page picture at 720 x 840, for the overlay
    std::unique_ptr<ColouringTools> _tools;
    std::unique_ptr<Palette> _palette;
    std::unique_ptr<ZoomPan> _zoom;
    PictureChanges _changes;
    std::unique_ptr<SaveFeedback> _saveFeedback;
    bool _zoomMode = false;
    QPointF _comboStart;
    QSizeF _comboSize;
    QPointF _comboLabelStart;
    QList<QMetaObject::Connection> _zoomConnections;
    QMetaObject::Connection _keyPress;
    QMetaObject::Connection _keyRelease;
};

// Registers the colouring screen under its module name.
void registerColouringModule(stage::ModuleRegistry& registry);

} // namespace colouring
