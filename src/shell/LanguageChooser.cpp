/*
 * Builds the home layout without its bottom menu and settings button, then fills it from a
 * catalogue that arrives later. Control runs from loadCatalogue through LoadLangXML and
 * parseLangXML to createButton, and a tap comes back through onLangBtnClick to the navigator.
 * Until a catalogue has been read _list is null, so langButtons and layOut test it first.
 */
#include "shell/LanguageChooser.h"

#include "shell/Navigator.h"
#include "shell/ParentalGate.h"
#include "stage/controls/LookButton.h"
#include "stage/display/Stage.h"
#include "stage/text/TextBox.h"

namespace shell {

namespace {
// langButtons returns a reference, so its empty answer needs a vector that outlives the call.
const std::vector<stage::Node*> NO_BUTTONS;
} // namespace

LanguageChooser::LanguageChooser(Navigator& navigator)
    : _navigator(navigator)
    , _parts(layout::buildHomeScreen(*this))
    , _heading(addChild(layout::makeHeading()))
{
    setObjectName(QStringLiteral("home"));
    _parts.bottomMenu->setVisible(false);
    _parts.settings->setVisible(false);
    layout::headingField(*_heading)->setText(QString::fromLatin1(FIRST_START_HEADING));
    loadCatalogue();
}

LanguageChooser::~LanguageChooser() = default;

const std::vector<stage::Node*>& LanguageChooser::langButtons() const
{
    return _list ? _list->buttons() : NO_BUTTONS;
}

void LanguageChooser::loadCatalogue()
{
    loadLanguageCatalogue(
        *this, _navigator, _catalogueLoad, [this](const QString& text) { LoadLangXML(text); });
}

void LanguageChooser::LoadLangXML(const QString& text)
{
    std::optional<std::vector<LanguageEntry>> entries = readLanguageCatalogue(text.toUtf8());
    // A damaged catalogue is one that cannot be read.
    if (!entries)
        return _navigator.showErrorBox(*this, [this] { loadCatalogue(); });
    // Reached only with a readable catalogue; after an unreadable one the indicator stays up while
    // the error box offers another load.
    _parts.loading->setVisible(false);
    parseLangXML(std::move(*entries));
}

void LanguageChooser::parseLangXML(std::vector<LanguageEntry> entries)
{
    _list = std::make_unique<LanguageList>(*_parts.firstRunList, &layout::firstRunBackgroundHeight,
        [this](int index) { onLangBtnClick(index); });
    for (const LanguageEntry& entry : entries)
        createButton(entry);
    // Must follow the last createButton, because the scroll range is measured from the final
    // button.
    _list->finish();
    if (stage::Stage* onStage = stage())
        _list->followArrowKeys(
            *onStage, [this] { return !isCovered() && !_navigator.gate().isOpen(); });
}

void LanguageChooser::createButton(const LanguageEntry& entry)
{
    _list->addButton(entry);
}

void LanguageChooser::onLangBtnClick(int index)
{
    // An index outside the list yields no record, and the navigator then hears nothing.
    if (const std::optional<LanguageRecord> record = _list->choose(index))
        _navigator.languageChosen(*record);
}

void LanguageChooser::layOut(QSizeF designSize)
{
    const layout::HomeLayout home = layout::homeLayout(designSize);
    layout::layOutHome(_parts, home);
    _heading->setPos(home.heading.x(), home.heading.y());
    // In landscape the heading's x counts from the list window's left edge: a window at 400 and a
    // heading x of 30 give 430.
    if (stage::isLandscape(designSize))
        _heading->setX(home.listWindowPos.x() + home.heading.x());
    if (_list)
        _list->windowChanged();
}

} // namespace shell
