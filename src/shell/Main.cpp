#include "shell/Main.h"

#include "shell/Dispose.h"
#include "shell/ShellLayout.h"
#include "stage/controls/DragGuard.h"
#include "stage/controls/ErrorBox.h"
#include "stage/controls/LookButton.h"
#include "stage/controls/PushButton.h"
#include "stage/controls/TouchScrollContainer.h"
#include "stage/display/Stage.h"
#include "stage/platform/SystemUi.h"
#include "stage/text/TextBox.h"
#include "stage/time/Tween.h"

namespace shell {

const QString& Main::MODULE_NAME()
{
    static const QString name = QStringLiteral("scrivel_advanced_demo2");
    return name;
}

Main::Main()
    : _store(QStringLiteral("mySO"))
    , _home(make<stage::Node>())
    , _pages(make<stage::Node>())
    , _swipes([this](int direction) { turn(direction); })
{
    setObjectName(QStringLiteral("Main"));
    _home->setObjectName(QStringLiteral("home"));
    _pages->setObjectName(QStringLiteral("pages"));
    layout::buildHomeScreen(*_home);
    layout::buildPagesScreen(*_pages);
    _pages->setVisible(false);
    _settings = layout::find<stage::LookButton>(*_home, QStringLiteral("settings"));
    _bottomMenu = layout::findNamed(*_home, QStringLiteral("bottomMenu"));
    for (const char* name : {"tos_BTN", "about_BTN", "rate_BTN", "rateApp_BTN"})
        _bottomButtons.push_back(
            layout::find<stage::PushButton>(*_bottomMenu, QString::fromLatin1(name)));
    _homeLoading = layout::findNamed(*_home, QStringLiteral("loadingMenu"));
    _pagesLoading = layout::findNamed(*_pages, QStringLiteral("loadingMenu"));

    // Gestures and the whole-area scaling are the stage's and the window's; the cutout mode is
    // the one thing the shell asks of the system.
    stage::SystemUi::instance().setCutoutMode(stage::CutoutMode::ShortEdges);

    createHeading({});
    if (_store.contains(LanguageRecord::choiceKey())) {
        _bottomMenu->setVisible(true);
        QHash<QString, QString> stored;
        for (const QString& key : LanguageRecord::keys())
            stored.insert(key, _store.value(key));
        _record = LanguageRecord::fromKeyValues(stored);
        applyRecord();
        showSettingsButton(true);
        startCarousel();
    } else {
        _bottomMenu->setVisible(false);
        _settings->setVisible(false);
        setHeading(QString::fromLatin1(FIRST_START_HEADING));
        loadCatalogue(ListKind::FirstRun);
    }
}

Main::~Main() = default;

void Main::stageChanged(stage::Stage* stage)
{
    if (!stage)
        return;
    stage->setCloseGuard(this, [this] { return closeRequested(); });
    // The swipe turns the ring for the life of the app; on a desktop the arrow keys do too.
    connect(stage, &stage::Node::swiped, this,
        [this](const stage::SwipeEvent& event) { _swipes.swipe(event.direction); });
    connect(stage, &stage::Node::keyPressed, this, [this](const stage::KeyEvent& event) {
        if (event.key == Qt::Key_Left)
            _swipes.swipe(-1);
        else if (event.key == Qt::Key_Right)
            _swipes.swipe(+1);
    });
}

void Main::applyRecord()
{
    _menuLangLink = shell::menuLangLink(_record.clickedLid);
    setHeading(_record.clickedCategoryName);
    const auto label = [this](const char* name) {
        return layout::find<stage::TextBox>(*_bottomMenu, QString::fromLatin1(name));
    };
    layout::setFittedLabel(*label("aboutF"), _record.clickedAboutName);
    layout::setFittedLabel(*label("tosF"), _record.clickedTosName);
    layout::setFittedLabel(*label("rateF"), _record.clickedPrivacyName);
    if (const std::optional<QString> rate = rateLabel(_record.clickedLid))
        layout::setFittedLabel(*label("rateAppF"), *rate);
    connectBottomButtons(true);
}

void Main::connectBottomButtons(bool connected)
{
    if (!connected) {
        for (stage::PushButton* button : _bottomButtons)
            button->onTap().disconnect();
        return;
    }
    _bottomButtons[0]->onTap().connect(
        [this] { openPanel(_record.clickedTosName, _record.clickedTosTXT); });
    // Sharing and the store lead out of the app: a grown-up's check comes first.
    _bottomButtons[1]->onTap().connect([this] { _gate.ask([this] { shareMainClicked(); }); });
    _bottomButtons[2]->onTap().connect(
        [this] { openPanel(_record.clickedPrivacyName, _record.clickedPrivacyTXT); });
    _bottomButtons[3]->onTap().connect([this] { _gate.ask([this] { onRateApp(); }); });
}

void Main::showErrorBox(Topic topic, std::function<void()> retry)
{
    auto* box = addChild(std::make_unique<stage::ErrorBox>());
    box->setPos(layout::ERROR_BOX_POS.x(), layout::ERROR_BOX_POS.y());
    _errorBoxes.emplace_back(box, topic);
    QPointer<stage::ErrorBox> guard(box);
    box->retryBTN()->onTap().connect([this, guard, retry = std::move(retry)] {
        if (!guard)
            return;
        guard->retryBTN()->onTap().disconnect();
        std::erase_if(_errorBoxes, [&](const auto& entry) { return entry.first == guard; });
        dispose(guard.data());
        retry();
    });
}

void Main::dropErrorBoxes(Topic topic)
{
    for (auto& [box, boxTopic] : _errorBoxes) {
        if (box && boxTopic == topic)
            dispose(box.data());
    }
    std::erase_if(
        _errorBoxes, [topic](const auto& entry) { return !entry.first || entry.second == topic; });
}

void Main::createHeading(const QString& text)
{
    _heading = _home->addChild(layout::makeHeading());
    setHeading(text);
}

void Main::setHeading(const QString& text)
{
    if (_heading)
        layout::find<stage::TextBox>(*_heading, QStringLiteral("catF"))->setText(text);
}

void Main::showSettingsButton(bool opensSettings)
{
    _settings->setVisible(true);
    _settings->setLook(opensSettings ? 1 : 2);
    if (opensSettings)
        _settings->onTap().connect([this] { settingsClicked(); });
    else
        _settings->onTap().connect([this] { settingsXClicked(); });
}

} // namespace shell
