#include "shell/Main.h"

#include "shell/ColouringHolder.h"
#include "shell/Dispose.h"
#include "shell/Gallery.h"
#include "shell/LanguageChooser.h"
#include "shell/SettingsList.h"
#include "stage/controls/ErrorBox.h"
#include "stage/display/Stage.h"
#include "stage/platform/SystemUi.h"
#include "stage/time/Tween.h"

namespace shell {

namespace {
constexpr int COPIED_SIGN_MS = 1300;
const std::vector<stage::Node*> NONE;
} // namespace

const QString& Main::MODULE_NAME()
{
    static const QString name = QStringLiteral("scrivel_advanced_demo2");
    return name;
}

Main::Main()
    : _store(QStringLiteral("mySO"))
{
    setObjectName(QStringLiteral("Main"));
    // Gestures and the whole-area scaling are the stage's and the window's; the cutout mode is
    // the one thing the shell asks of the system.
    stage::SystemUi::instance().setCutoutMode(stage::CutoutMode::ShortEdges);
    applyChoices(ParentsChoices::read(_store));

    if (_store.contains(LanguageRecord::choiceKey())) {
        QHash<QString, QString> stored;
        for (const QString& key : LanguageRecord::keys())
            stored.insert(key, _store.value(key));
        applyRecord(LanguageRecord::fromKeyValues(stored));
        enter<HomeScreen>(*this, _categories);
    } else {
        enter<LanguageChooser>(*this);
    }
}

Main::~Main() = default;

void Main::stageChanged(stage::Stage* stage)
{
    if (!stage)
        return;
    stage->setCloseGuard(this, [this] { return closeRequested(); });
    connect(stage, &stage::Stage::designSizeChanged, this, [this] { placeErrorBoxes(); });
}

// The screen shown now goes, with its overlays, its loads and its error boxes; the new one
// stands below the boxes and questions that Main puts over every screen.
template <class T, class... Args> T* Main::enter(Args&&... args)
{
    if (_screen)
        dispose(_screen);
    auto screen = std::make_unique<T>(std::forward<Args>(args)...);
    T* entered = addChildAt(std::move(screen), 0);
    _screen = entered;
    return entered;
}

LanguageChooser* Main::languageChooser() const
{
    return qobject_cast<LanguageChooser*>(_screen);
}

HomeScreen* Main::homeScreen() const
{
    return qobject_cast<HomeScreen*>(_screen);
}

PagePicker* Main::pagePicker() const
{
    return qobject_cast<PagePicker*>(_screen);
}

ColouringHolder* Main::colouringHolder() const
{
    return qobject_cast<ColouringHolder*>(_screen);
}

const std::vector<stage::Node*>& Main::langButtons() const
{
    if (LanguageChooser* chooser = languageChooser())
        return chooser->langButtons();
    if (HomeScreen* home = homeScreen(); home && home->settingsList())
        return home->settingsList()->langButtons();
    return NONE;
}

bool Main::swipeOn() const
{
    HomeScreen* home = homeScreen();
    return home && home->swipeOn();
}

const std::vector<stage::Node*>& Main::imageHolders() const
{
    HomeScreen* home = homeScreen();
    return home ? home->imageHolders() : NONE;
}

const std::vector<stage::Node*>& Main::tiles() const
{
    PagePicker* picker = pagePicker();
    return picker ? picker->tiles() : NONE;
}

Gallery* Main::gallery() const
{
    return qobject_cast<Gallery*>(_screen);
}

stage::Module* Main::target() const
{
    ColouringHolder* holder = colouringHolder();
    return holder ? holder->target() : nullptr;
}

void Main::applyRecord(const LanguageRecord& record)
{
    _record = record;
    _menuLangLink = shell::menuLangLink(_record.clickedLid);
}

void Main::languageChosen(const LanguageRecord& record)
{
    const QHash<QString, QString> values = record.toKeyValues();
    for (const QString& key : LanguageRecord::keys())
        _store.setValue(key, values.value(key));
    _store.flush();
    applyRecord(record);
    _langMenuClicked = false;
    // Another language has its own category list.
    _categories.reset();
    enter<HomeScreen>(*this, _categories);
}

void Main::categoryChosen(const Category& category)
{
    _picker = PickerKeep {category.link, category.title, category.blurb, {}, 0};
    enter<PagePicker>(*this, _picker);
}

void Main::backToCarousel()
{
    // The held page thumbnails go; the category list stays and is not read again.
    _picker = PickerKeep {};
    enter<HomeScreen>(*this, _categories);
}

void Main::pageChosen(const Page& page, qreal rowOffset)
{
    _picker.rowOffset = rowOffset;
    openColouring(page, {});
}

void Main::keptPictureChosen(const Page& page, const QString& keptPictureId)
{
    openColouring(page, keptPictureId);
}

void Main::openColouring(const Page& page, const QString& keptPictureId)
{
    _linkId = page.idn;
    _linkInfo = page.inf;
    _linkLanguage = _record.clickedLid;
    _infoParentsTXT = page.parents;
    _keptPictureId = keptPictureId;
    enter<ColouringHolder>(*this, MODULE_NAME(), *this, _infoParentsTXT,
        [this](std::function<void()> leave) { askBeforeLeaving(std::move(leave)); });
}

void Main::backToPicker()
{
    // A kept picture was continued from My pictures, and goes back there.
    if (!_keptPictureId.isEmpty()) {
        _keptPictureId.clear();
        enter<Gallery>(*this);
        return;
    }
    enter<PagePicker>(*this, _picker);
}

void Main::galleryChosen()
{
    _galleryFromPicker = pagePicker() != nullptr;
    enter<Gallery>(*this);
}

void Main::backFromGallery()
{
    if (_galleryFromPicker)
        enter<PagePicker>(*this, _picker);
    else
        enter<HomeScreen>(*this, _categories);
}

void Main::showErrorBox(stage::Node& owner, std::function<void()> retry)
{
    auto* box = addChild(std::make_unique<stage::ErrorBox>());
    _errorBoxes.emplace_back(box);
    placeErrorBoxes();
    QPointer<stage::ErrorBox> guard(box);
    // A box belongs to its screen's load: it goes when that screen goes.
    connect(&owner, &stage::Node::removedFromStage, box, [guard] { dispose(guard.data()); });
    box->retryBTN()->onTap().connect([this, guard, retry = std::move(retry)] {
        if (!guard)
            return;
        guard->retryBTN()->onTap().disconnect();
        std::erase(_errorBoxes, guard);
        dispose(guard.data());
        retry();
    });
}

void Main::placeErrorBoxes()
{
    std::erase_if(_errorBoxes, [](const QPointer<stage::ErrorBox>& box) { return !box; });
    const QPointF at = layout::homeLayout(_screen->designSize()).errorBox;
    for (const QPointer<stage::ErrorBox>& box : _errorBoxes)
        box->setPos(at.x(), at.y());
}

void Main::share(const std::vector<stage::ShareItem>& items)
{
    stage::ShareSheet& sheet = stage::ShareSheet::instance();
    // Where the items only go to the clipboard, nothing else shows that they went.
    const bool copies = sheet.copiesToClipboard();
    sheet.share(items, this, [this, copies](stage::ShareOutcome outcome) {
        if (copies && outcome == stage::ShareOutcome::Completed)
            showCopiedSign();
    });
}

void Main::showCopiedSign()
{
    _copiedFade.reset();
    dispose(_copiedSign.data());
    _copiedSign = addChild(layout::makeCopiedSign());
    // The sign stands in the middle of whichever area shows.
    const QSizeF area = _screen->designSize();
    const QRectF sign = _copiedSign->bounds(_copiedSign);
    _copiedSign->setPos((area.width() - sign.width()) / 2, (area.height() - sign.height()) / 2);
    // Held for most of its time, then gone quickly: an exponential ease-in of the fade.
    _copiedFade = std::make_unique<stage::Tween>(
        _copiedSign.data(), "alpha", 1, 0, COPIED_SIGN_MS, QEasingCurve::InExpo);
    connect(_copiedFade.get(), &stage::Tween::finished, this, [this] {
        dispose(_copiedSign.data());
        _copiedSign = nullptr;
    });
    _copiedFade->start();
}

} // namespace shell
