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
    // The scale's sign is dropped so that a flipped list still has a positive height.
    const qreal height = list.bounds().height() * std::abs(list.scaleY());
    const std::optional<QRectF>& window = list.parentNode()->clipRect();
    if (!lastButton || !window)
        return height;
    // The button's bottom edge is mapped into the parent's coordinates, the ones the clip is given
    // in, so the two can be compared.
    const qreal lastBottom
        = list.mapTo(list.parentNode(), lastButton->bounds(&list).bottomLeft()).y();
    // With a list 1000 high, a window ending at 700 and a last button ending at 900, the result is
    // 800: the 200 held back is the distance the button must travel. A button already inside the
    // window gives the full height.
    return height - std::max(0.0, lastBottom - window->bottom());
}

} // namespace

void Main::loadCatalogue(ListKind kind)
{
    // One catalogue load runs at a time, so a repeated call or a retry cannot build two lists.
    loader().cancel(catalogueLoad_);
    const auto failed
        = [this, kind] { showErrorBox(Topic::Catalogue, [this, kind] { loadCatalogue(kind); }); };
    catalogueLoad_ = loader().loadText(
        LANG_LINK, this,
        [this, kind, failed](const QString& text) {
            catalogueLoad_ = 0;
            std::optional<std::vector<LanguageEntry>> entries
                = readLanguageCatalogue(text.toUtf8());
            if (!entries)
                return failed(); // a damaged catalogue is one that cannot be read
            if (kind == ListKind::FirstRun)
                homeLoading_->setVisible(false);
            buildList(kind, std::move(*entries));
        },
        [this, failed](const stage::LoadError&) {
            catalogueLoad_ = 0;
            failed();
        });
}

void Main::buildList(ListKind kind, std::vector<LanguageEntry> entries)
{
    stage::Node* container;
    // The first-run list uses a container that is part of the home screen, while the settings list
    // is made anew here and removed by removeSettingsList.
    if (kind == ListKind::FirstRun) {
        container = layout::findNamed(*home_, QStringLiteral("listTest"));
    } else {
        settingsList_ = home_->addChild(layout::makeSettingsList());
        container = layout::findNamed(*settingsList_, QStringLiteral("listingLF"));
    }
    listBackground_ = layout::findNamed(*container, QStringLiteral("bgScroll"));
    listBackground_->setVisible(true);
    listGuard_ = std::make_unique<stage::DragGuard>(container);

    // The entries are stored before the buttons are made because the click handlers carry an index
    // into langEntries_.
    langEntries_ = std::move(entries);
    langButtons_.clear();
    for (int i = 0; i < static_cast<int>(langEntries_.size()); ++i) {
        stage::Node* button
            = container->addChild(layout::makeLanguageButton(langEntries_[i].langN));
        button->setPos(
            layout::LIST_BUTTON_X, layout::LIST_BUTTON_Y0 + layout::LIST_BUTTON_STEP * i);
        // The background is resized on each pass, so its final height is the one for the last
        // index.
        layout::setBackgroundHeight(*listBackground_,
            kind == ListKind::FirstRun ? layout::firstRunBackgroundHeight(i)
                                       : layout::settingsBackgroundHeight(i));
        langButtons_.push_back(button);
        connect(button, &stage::Node::clicked, this,
            [this, kind, i](const stage::PointerEvent&) { onLangBtnClick(kind, i); });
    }
    // Scrolling is set up last, since the viewport depends on the final background height and the
    // last button's place.
    listScroll_ = std::make_unique<stage::TouchScrollContainer>(container,
        viewportReachingLastButton(
            *container, langButtons_.empty() ? nullptr : langButtons_.back()));
}

void Main::onLangBtnClick(ListKind kind, int index)
{
    // A press that turned into a scroll must not choose the language under the finger.
    if (listGuard_ && listGuard_->dragged())
        return;
    // The entries are emptied further down, so a second click arriving after a choice ends here.
    if (index < 0 || index >= static_cast<int>(langEntries_.size()))
        return;
    // The record is copied out before its entry is cleared below.
    record_ = langEntries_[index].record;
    listBackground_->setVisible(false);

    const QHash<QString, QString> values = record_.toKeyValues();
    for (const QString& key : LanguageRecord::keys())
        store_.setValue(key, values.value(key));
    store_.flush();
    menuLangLink_ = shell::menuLangLink(record_.clickedLid);

    // The buttons are disposed one by one because the first-run container stays on the home screen
    // after the choice.
    while (!langButtons_.empty()) {
        dispose(langButtons_.back());
        langButtons_.pop_back();
    }
    langEntries_.clear();
    // The scrolling and the drag guard were built on the container, so they go before
    // removeSettingsList disposes it.
    listScroll_.reset();
    listGuard_.reset();
    if (kind == ListKind::Settings)
        removeSettingsList();

    // The labels and the menu link must follow the new record before startCarousel loads that
    // link.
    applyRecord();
    if (kind == ListKind::FirstRun) {
        bottomMenu_->setVisible(true);
    } else {
        langMenuClicked_ = false;
    }
    showSettingsButton(true);
    startCarousel();
}

// Also works when no list was built, as while the catalogue is loading or after it failed: the
// load is cancelled, its error boxes go and a null list is skipped.
void Main::removeSettingsList()
{
    loader().cancel(catalogueLoad_);
    catalogueLoad_ = 0;
    dropErrorBoxes(Topic::Catalogue);
    listScroll_.reset();
    listGuard_.reset();
    // The pointers are just dropped here; the buttons are descendants of the settings list
    // disposed below.
    langButtons_.clear();
    langEntries_.clear();
    if (settingsList_)
        dispose(settingsList_);
    settingsList_ = nullptr;
    listBackground_ = nullptr;
}

} // namespace shell
