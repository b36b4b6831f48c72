/*
 * Brings the shell up and holds the helpers its later steps share: heading, settings button,
 * bottom menu and error boxes. The constructor builds both screens, looks their elements up by
 * name and then takes one of two paths: a stored language choice restores the record and starts
 * the carousel, otherwise the catalogue is loaded for a first choice. Wiring that needs the stage
 * waits for stageChanged. The record must be filled before applyRecord, which derives the menu
 * link, heading and labels from it, and the carousel starts after that because it loads the menu
 * link.
 */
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
    : store_(QStringLiteral("mySO"))
    , home_(make<stage::Node>())
    , pages_(make<stage::Node>())
    , swipes_([this](int direction) { turn(direction); })
{
    setObjectName(QStringLiteral("Main"));
    home_->setObjectName(QStringLiteral("home"));
    pages_->setObjectName(QStringLiteral("pages"));
    layout::buildHomeScreen(*home_);
    layout::buildPagesScreen(*pages_);
    pages_->setVisible(false);
    settings_ = layout::find<stage::LookButton>(*home_, QStringLiteral("settings"));
    bottomMenu_ = layout::findNamed(*home_, QStringLiteral("bottomMenu"));
    // The order here fixes the indices that connectBottomButtons uses: 0 terms, 1 about, 2 rate, 3
    // rateApp.
    for (const char* name : {"tos_BTN", "about_BTN", "rate_BTN", "rateApp_BTN"})
        bottomButtons_.push_back(
            layout::find<stage::PushButton>(*bottomMenu_, QString::fromLatin1(name)));
    homeLoading_ = layout::findNamed(*home_, QStringLiteral("loadingMenu"));
    pagesLoading_ = layout::findNamed(*pages_, QStringLiteral("loadingMenu"));

    // Gestures and the whole-area scaling are the stage's and the window's; the cutout mode is
    // the one thing the shell asks of the system.
    stage::SystemUi::instance().setCutoutMode(stage::CutoutMode::ShortEdges);

    // The heading starts empty because both branches below fill it through setHeading, which does
    // nothing without a heading node.
    createHeading({});
    if (store_.contains(LanguageRecord::choiceKey())) {
        bottomMenu_->setVisible(true);
        // These are the same keys that onLangBtnClick writes, so a record chosen in one run comes
        // back whole in the next.
        QHash<QString, QString> stored;
        for (const QString& key : LanguageRecord::keys())
            stored.insert(key, store_.value(key));
        record_ = LanguageRecord::fromKeyValues(stored);
        applyRecord();
        showSettingsButton(true);
        startCarousel();
    } else {
        bottomMenu_->setVisible(false);
        settings_->setVisible(false);
        setHeading(QString::fromLatin1(FIRST_START_HEADING));
        loadCatalogue(ListKind::FirstRun);
    }
}

Main::~Main() = default;

void Main::stageChanged(stage::Stage* stage)
{
    if (!stage)
        return;
    // Returning false from closeRequested holds the close while the child is asked; the stage's
    // confirmClose finishes it later.
    stage->setCloseGuard(this, [this] { return closeRequested(); });
    // The swipe turns the ring for the life of the app; on a desktop the arrow keys do too.
    connect(stage, &stage::Node::swiped, this,
        [this](const stage::SwipeEvent& event) { swipes_.swipe(event.direction); });
    connect(stage, &stage::Node::keyPressed, this, [this](const stage::KeyEvent& event) {
        if (event.key == Qt::Key_Left)
            swipes_.swipe(-1);
        else if (event.key == Qt::Key_Right)
            swipes_.swipe(+1);
    });
}

void Main::applyRecord()
{
    // The qualifier picks the free function; the plain name would find the member accessor.
    menuLangLink_ = shell::menuLangLink(record_.clickedLid);
    setHeading(record_.clickedCategoryName);
    const auto label = [this](const char* name) {
        return layout::find<stage::TextBox>(*bottomMenu_, QString::fromLatin1(name));
    };
    layout::setFittedLabel(*label("aboutF"), record_.clickedAboutName);
    layout::setFittedLabel(*label("tosF"), record_.clickedTosName);
    layout::setFittedLabel(*label("rateF"), record_.clickedPrivacyName);
    // Without a rate label for this language, the field keeps the text it already shows.
    if (const std::optional<QString> rate = rateLabel(record_.clickedLid))
        layout::setFittedLabel(*label("rateAppF"), *rate);
    connectBottomButtons(true);
}

// Passing false drops the handlers of the four buttons; passing true adds handlers without
// dropping earlier ones first. The handlers read record_ at the tap, so they show the texts of the
// language current then.
void Main::connectBottomButtons(bool connected)
{
    if (!connected) {
        for (stage::PushButton* button : bottomButtons_)
            button->onTap().disconnect();
        return;
    }
    bottomButtons_[0]->onTap().connect(
        [this] { openPanel(record_.clickedTosName, record_.clickedTosTXT); });
    // Sharing and the store lead out of the app: a grown-up's check comes first.
    bottomButtons_[1]->onTap().connect([this] { gate_.ask([this] { shareMainClicked(); }); });
    bottomButtons_[2]->onTap().connect(
        [this] { openPanel(record_.clickedPrivacyName, record_.clickedPrivacyTXT); });
    bottomButtons_[3]->onTap().connect([this] { gate_.ask([this] { onRateApp(); }); });
}

void Main::showErrorBox(Topic topic, std::function<void()> retry)
{
    auto* box = addChild(std::make_unique<stage::ErrorBox>());
    box->setPos(layout::ERROR_BOX_POS.x(), layout::ERROR_BOX_POS.y());
    errorBoxes_.emplace_back(box, topic);
    QPointer<stage::ErrorBox> guard(box);
    // The box is disconnected, taken off the list and disposed before the retry runs, so a retry
    // that fails again can put up a fresh box without the old one beside it. The guard covers a
    // box that has gone by other means.
    box->retryBTN()->onTap().connect([this, guard, retry = std::move(retry)] {
        if (!guard)
            return;
        guard->retryBTN()->onTap().disconnect();
        std::erase_if(errorBoxes_, [&](const auto& entry) { return entry.first == guard; });
        dispose(guard.data());
        retry();
    });
}

void Main::dropErrorBoxes(Topic topic)
{
    // Boxes are disposed in one pass and their entries erased in a second, so the list does not
    // change while it is walked. The second pass also clears entries whose box no longer exists.
    for (auto& [box, boxTopic] : errorBoxes_) {
        if (box && boxTopic == topic)
            dispose(box.data());
    }
    std::erase_if(
        errorBoxes_, [topic](const auto& entry) { return !entry.first || entry.second == topic; });
}

void Main::createHeading(const QString& text)
{
    // This overwrites the pointer without disposing an older heading. openCategory removes the
    // heading before the picker shows, and clickPlayAgain makes a new one on the way back.
    heading_ = home_->addChild(layout::makeHeading());
    setHeading(text);
}

void Main::setHeading(const QString& text)
{
    if (heading_)
        layout::find<stage::TextBox>(*heading_, QStringLiteral("catF"))->setText(text);
}

void Main::showSettingsButton(bool opensSettings)
{
    settings_->setVisible(true);
    // The look and the handler must change together: look 1 goes with opening the settings, look 2
    // with settingsXClicked.
    settings_->setLook(opensSettings ? 1 : 2);
    if (opensSettings)
        settings_->onTap().connect([this] { settingsClicked(); });
    else
        settings_->onTap().connect([this] { settingsXClicked(); });
}

} // namespace shell
