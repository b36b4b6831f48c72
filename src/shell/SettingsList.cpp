/*
 * Asks for the language catalogue as soon as it is built and, when the text arrives, reads it into
 * entries and makes a button for each. Until then there is no list, so langButtons and layOut
 * check for one. A tapped button's index goes to the list, and the language record it gives, if
 * any, to the navigator.
 */
#include "shell/SettingsList.h"

#include "shell/Navigator.h"
#include "shell/ParentalGate.h"
#include "shell/ShellLayout.h"
#include "stage/display/Stage.h"

namespace shell {

namespace {
const std::vector<stage::Node*> NO_BUTTONS;
} // namespace

SettingsList::SettingsList(Navigator& navigator)
    : _navigator(navigator)
    , _window(addChild(layout::makeSettingsList()))
    , _container(layout::findNamed(*_window, QStringLiteral("listingLF")))
{
    setObjectName(QStringLiteral("settingsList"));
    loadCatalogue();
}

SettingsList::~SettingsList() = default;

const std::vector<stage::Node*>& SettingsList::langButtons() const
{
    // The result is a reference, so before the list exists it needs an empty vector that outlives
    // the call.
    return _list ? _list->buttons() : NO_BUTTONS;
}

void SettingsList::loadCatalogue()
{
    loadLanguageCatalogue(
        *this, _navigator, _catalogueLoad, [this](const QString& text) { LoadLangXML2(text); });
}

void SettingsList::LoadLangXML2(const QString& text)
{
    std::optional<std::vector<LanguageEntry>> entries = readLanguageCatalogue(text.toUtf8());
    // A damaged catalogue is one that cannot be read.
    if (!entries)
        return _navigator.showErrorBox(*this, [this] { loadCatalogue(); });
    parseLangXML2(std::move(*entries));
}

void SettingsList::parseLangXML2(std::vector<LanguageEntry> entries)
{
    _list = std::make_unique<LanguageList>(*_container, &layout::settingsBackgroundHeight,
        [this](int index) { onLangBtnClick2(index); });
    for (const LanguageEntry& entry : entries)
        createButton2(entry);
    _list->finish();
    // Following the keys needs a stage. The condition is false while an overlay covers the list or
    // the grown-up's check is open.
    if (stage::Stage* onStage = stage())
        _list->followArrowKeys(
            *onStage, [this] { return !isCovered() && !_navigator.gate().isOpen(); });
}

void SettingsList::createButton2(const LanguageEntry& entry)
{
    _list->addButton(entry);
}

void SettingsList::onLangBtnClick2(int index)
{
    if (const std::optional<LanguageRecord> record = _list->choose(index))
        _navigator.languageChosen(*record);
}

void SettingsList::layOut(QSizeF designSize)
{
    const layout::HomeLayout home = layout::homeLayout(designSize);
    _window->setPos(home.settingsListPos.x(), home.settingsListPos.y());
    _window->setClipRect(layout::settingsWindow(home));
    // The window may have a new height, so the list is told once the clip is set.
    if (_list)
        _list->windowChanged();
}

} // namespace shell
