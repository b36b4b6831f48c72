// The two language lists: loading the catalogue, building a list, and choosing a language.
#include "shell/Dispose.h"
#include "shell/Main.h"
#include "shell/ShellLayout.h"
#include "stage/controls/DragGuard.h"
#include "stage/controls/LookButton.h"
#include "stage/controls/TouchScrollContainer.h"

#include <cmath>

namespace shell {

namespace {

const QString LANG_LINK = QStringLiteral("lang.xml");

// A list is seen through the clip of its parent. It scrolls until its last button stands
// wholly inside that window and no farther, whatever the window's height and however far the
// background reaches past the last button: the viewport handed to the scrolling is the one
// that ends the scroll range there.
qreal viewportReachingLastButton(const stage::Node& list, const stage::Node* lastButton)
{
    // The bounds are in the list's own units; the scale brings the height into the parent's units,
    // in which the window is given.
    const qreal height = list.bounds().height() * std::abs(list.scaleY());
    const std::optional<QRectF>& window = list.parentNode()->clipRect();
    if (!lastButton || !window)
        return height;
    const qreal lastBottom
        = list.mapTo(list.parentNode(), lastButton->bounds(&list).bottomLeft()).y();
    // With a height of 900, a window ending at 600 and a last button ending at 850, the result is
    // 900 - 250 = 650. The list then has 900 - 650 = 250 left to scroll, just enough to lift the
    // button to 600. A button already inside the window gives the full height and so no scrolling.
    return height - std::max(0.0, lastBottom - window->bottom());
}

} // namespace

// Serves both the first-run list and the settings list; kind travels through the load and its
// retry, so that buildList fills the right container.
void Main::loadCatalogue(ListKind kind)
{
    loader().cancel(_catalogueLoad);
    const auto failed
        = [this, kind] { showErrorBox(Topic::Catalogue, [this, kind] { loadCatalogue(kind); }); };
    _catalogueLoad = loader().loadText(
        LANG_LINK, this,
        [this, kind, failed](const QString& text) {
            _catalogueLoad = 0;
            std::optional<std::vector<LanguageEntry>> entries
                = readLanguageCatalogue(text.toUtf8());
            if (!entries)
                return failed(); // a damaged catalogue is one that cannot be read
            if (kind == ListKind::FirstRun)
                _homeLoading->setVisible(false);
            buildList(kind, std::move(*entries));
        },
        [this, failed](const stage::LoadError&) {
            _catalogueLoad = 0;
            failed();
        });
}

// Both kinds share the same members for buttons, entries, scrolling and drag guard, so only one
// list can be live at a time. The first-run list is already part of the home screen, while the
// settings list is made here and taken down by removeSettingsList.
void Main::buildList(ListKind kind, std::vector<LanguageEntry> entries)
{
    stage::Node* container;
    if (kind == ListKind::FirstRun) {
        container = layout::findNamed(*_home, QStringLiteral("listTest"));
    } else {
        _settingsList = _home->addChild(layout::makeSettingsList());
        container = layout::findNamed(*_settingsList, QStringLiteral("listingLF"));
    }
    _listBackground = layout::findNamed(*container, QStringLiteral("bgScroll"));
    _listBackground->setVisible(true);
    _listGuard = std::make_unique<stage::DragGuard>(container);

    // Kept as a member because the click handlers carry only an index into it.
    _langEntries = std::move(entries);
    _langButtons.clear();
    for (int i = 0; i < static_cast<int>(_langEntries.size()); ++i) {
        stage::Node* button
            = container->addChild(layout::makeLanguageButton(_langEntries[i].langN));
        button->setPos(
            layout::LIST_BUTTON_X, layout::LIST_BUTTON_Y0 + layout::LIST_BUTTON_STEP * i);
        // The background grows with each button, so the height set for the last one is the one
        // that stays.
        layout::setBackgroundHeight(*_listBackground,
            kind == ListKind::FirstRun ? layout::firstRunBackgroundHeight(i)
                                       : layout::settingsBackgroundHeight(i));
        _langButtons.push_back(button);
        connect(button, &stage::Node::clicked, this,
            [this, kind, i](const stage::PointerEvent&) { onLangBtnClick(kind, i); });
    }
    // Built after the loop, since the viewport is worked out from the finished background and the
    // last button.
    _listScroll = std::make_unique<stage::TouchScrollContainer>(container,
        viewportReachingLastButton(
            *container, _langButtons.empty() ? nullptr : _langButtons.back()));
}

void Main::onLangBtnClick(ListKind kind, int index)
{
    // A drag that scrolled the list and ended on a button is not a choice.
    if (_listGuard && _listGuard->dragged())
        return;
    if (index < 0 || index >= static_cast<int>(_langEntries.size()))
        return;
    // Copied out first, because the entries are cleared further down.
    _record = _langEntries[index].record;
    _listBackground->setVisible(false);

    // Every key is written, and one without a value gets an empty string, so nothing of the
    // previous language lingers in the store.
    const QHash<QString, QString> values = _record.toKeyValues();
    for (const QString& key : LanguageRecord::keys())
        _store.setValue(key, values.value(key));
    _store.flush();
    // Must be set before startCarousel below, which loads the list from this link.
    _menuLangLink = shell::menuLangLink(_record.clickedLid);

    while (!_langButtons.empty()) {
        dispose(_langButtons.back());
        _langButtons.pop_back();
    }
    _langEntries.clear();
    _listScroll.reset();
    _listGuard.reset();
    if (kind == ListKind::Settings)
        removeSettingsList();

    applyRecord();
    if (kind == ListKind::FirstRun) {
        _bottomMenu->setVisible(true);
    } else {
        _langMenuClicked = false;
    }
    showSettingsButton(true);
    startCarousel();
}

// Runs after a language is chosen and when the settings are closed without a choice. The catalogue
// may still be loading then; cancelling it keeps a list from appearing after the settings have
// gone.
void Main::removeSettingsList()
{
    loader().cancel(_catalogueLoad);
    _catalogueLoad = 0;
    dropErrorBoxes(Topic::Catalogue);
    _listScroll.reset();
    _listGuard.reset();
    _langButtons.clear();
    _langEntries.clear();
    if (_settingsList)
        dispose(_settingsList);
    _settingsList = nullptr;
    // It pointed inside the list just removed, and settingsXClicked tests it for null before use.
    _listBackground = nullptr;
}

} // namespace shell
