/*
 * Builds a column of buttons, scrolls it inside its parent's clip and turns a tap into an index.
 * The order of calls matters: addButton for each entry, then finish, which creates the scroller;
 * windowChanged follows whenever the clip changes. Entries and buttons grow together, so one index
 * serves both, and choose turns it into a record. The loading function stands apart from the class
 * and hands its text to a callback.
 */
#include "shell/LanguageList.h"

#include "shell/Navigator.h"
#include "shell/ShellLayout.h"
#include "stage/controls/DragGuard.h"
#include "stage/controls/TouchScrollContainer.h"
#include "stage/display/InputEvents.h"

#include <cmath>

namespace shell {

void loadLanguageCatalogue(stage::Node& owner, Navigator& navigator, stage::LoadId& load,
    std::function<void(const QString&)> arrived)
{
    stage::Loader& loader = stage::Loader::instance();
    loader.cancel(load);
    // The retry holds owner, navigator and load by reference, so all three must outlive the
    // request and its error box; arrived is copied for each new attempt.
    const auto again = [&owner, &navigator, &load, arrived] {
        loadLanguageCatalogue(owner, navigator, load, arrived);
    };
    load = loader.loadText(
        langLink, &owner,
        [&load, arrived](const QString& text) {
            // Cleared before the callback runs, so a new request started from there keeps its own
            // id.
            load = 0;
            arrived(text);
        },
        [&owner, &navigator, &load, again](const stage::LoadError&) {
            load = 0;
            navigator.showErrorBox(owner, again);
        });
}

namespace {

// A list is seen through the clip of its parent. It scrolls until its last button stands
// wholly inside that window and no farther, whatever the window's height and however far the
// background reaches past the last button: the viewport handed to the scrolling is the one
// that ends the scroll range there.
qreal viewportReachingLastButton(const stage::Node& list, const stage::Node* lastButton)
{
    // Scaled by hand, since the list's own bounds do not include its scale.
    const qreal height = list.bounds().height() * std::abs(list.scaleY());
    const std::optional<QRectF>& window = list.parentNode()->clipRect();
    if (!lastButton || !window)
        return height;
    const qreal lastBottom
        = list.mapTo(list.parentNode(), lastButton->bounds(&list).bottomLeft()).y();
    // With a height of 1000, a last button ending at 900 and a window ending at 600, the overhang
    // is 300 and the result 700, which leaves 300 to scroll. A last button already inside the
    // window gives no overhang and the full height.
    return height - std::max(0.0, lastBottom - window->bottom());
}

} // namespace

LanguageList::LanguageList(stage::Node& container, std::function<qreal(int)> backgroundHeight,
    std::function<void(int)> tapped)
    : _container(&container)
    , _background(layout::findNamed(container, QStringLiteral("bgScroll")))
    , _backgroundHeight(std::move(backgroundHeight))
    , _tapped(std::move(tapped))
    , _guard(std::make_unique<stage::DragGuard>(&container))
{
    // The background belongs to the container, so it may still be hidden from a choose() on an
    // earlier list.
    _background->setVisible(true);
}

LanguageList::~LanguageList() = default;

stage::Node* LanguageList::addButton(const LanguageEntry& entry)
{
    // Taken before the push, so the tap handler's index matches the positions in _entries and
    // _buttons.
    const int i = static_cast<int>(_buttons.size());
    stage::Node* button = _container->addChild(layout::makeLanguageButton(entry.langN));
    const QPointF pos = layout::languageButtonPos(i);
    button->setPos(pos.x(), pos.y());
    // The height is set anew for each button, so after three buttons it is the value for index 2.
    layout::setBackgroundHeight(*_background, _backgroundHeight(i));
    _entries.push_back(entry);
    _buttons.push_back(button);
    connect(button, &stage::Node::clicked, this, [this, i](const stage::PointerEvent&) {
        if (!_guard->isDragging())
            _tapped(i);
    });
    return button;
}

void LanguageList::finish()
{
    stage::Node* window = _container->parentNode();
    _scroll = std::make_unique<stage::TouchScrollContainer>(_container.data(),
        viewportReachingLastButton(*_container, _buttons.empty() ? nullptr : _buttons.back()),
        window);
    windowChanged();
}

void LanguageList::scrollButtons(int buttons)
{
    // Does nothing until finish has made the scroller.
    if (_scroll)
        _scroll->setScrollOffset(_scroll->scrollOffset() + buttons * layout::LIST_BUTTON_STEP);
}

void LanguageList::followArrowKeys(stage::Node& stage, std::function<bool()> listening)
{
    // listening is asked at each key press, not once here, so a cover that opens later still stops
    // the keys. The connection ends with this list.
    connect(&stage, &stage::Node::keyPressed, this,
        [this, listening = std::move(listening)](const stage::KeyEvent& event) {
            if (!listening())
                return;
            if (event.key == Qt::Key_Down)
                scrollButtons(+1);
            else if (event.key == Qt::Key_Up)
                scrollButtons(-1);
        });
}

std::optional<LanguageRecord> LanguageList::choose(int index)
{
    if (index < 0 || index >= static_cast<int>(_entries.size()))
        return std::nullopt;
    // Hidden only for a valid index; a rejected one leaves the list as it looks.
    _background->setVisible(false);
    return _entries[index].record;
}

void LanguageList::windowChanged()
{
    // The container is tracked weakly because it can be destroyed before this list.
    stage::Node* window = _container ? _container->parentNode() : nullptr;
    if (window && window->clipRect()) {
        // An invisible fill takes the presses and wheel turns over the gaps of the window.
        const QRectF area = *window->clipRect();
        // Cleared first so repeated layouts do not pile up fills or leave one of an old size.
        window->graphics().clear();
        window->graphics().beginFill(0xFFFFFF, 0);
        window->graphics().drawRect(area.x(), area.y(), area.width(), area.height());
        window->graphics().endFill();
    }
    if (_scroll && _container) {
        const qreal offset = _scroll->scrollOffset();
        // The overhang is measured from where the last button stands now, so it must be taken
        // unscrolled: an overhang of 300 already scrolled by 200 would read as 100. The old offset
        // is put back once the new range is set.
        _scroll->setScrollOffset(0);
        _scroll->setViewportHeight(
            viewportReachingLastButton(*_container, _buttons.empty() ? nullptr : _buttons.back()));
        _scroll->setScrollOffset(offset);
    }
}

} // namespace shell
