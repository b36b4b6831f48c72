#include "shell/LanguageChooser.h"

#include "shell/Navigator.h"
#include "shell/ParentalGate.h"
#include "stage/controls/LookButton.h"
#include "stage/display/Stage.h"
#include "stage/text/TextBox.h"

namespace shell {

namespace {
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
    _parts.loading->setVisible(false);
    parseLangXML(std::move(*entries));
}

void LanguageChooser::parseLangXML(std::vector<LanguageEntry> entries)
{
    _list = std::make_unique<LanguageList>(*_parts.firstRunList, &layout::firstRunBackgroundHeight,
        [this](int index) { onLangBtnClick(index); });
    for (const LanguageEntry& entry : entries)
        createButton(entry);
    _list->finish();
}

void LanguageChooser::createButton(const LanguageEntry& entry)
{
    _list->addButton(entry);
}

void LanguageChooser::onLangBtnClick(int index)
{
    if (index < 0 || index >= static_cast<int>(_list->entries().size()))
        return;
    _list->background().setVisible(false);
    _navigator.languageChosen(_list->entries()[index].record);
}

void LanguageChooser::layOut(QSizeF designSize)
{
    const layout::HomeLayout home = layout::homeLayout(designSize);
    layout::layOutHome(_parts, home);
    _heading->setPos(home.heading.x(), home.heading.y());
    if (stage::isLandscape(designSize))
        _heading->setX(home.listWindowPos.x() + home.heading.x());
    if (_list)
        _list->windowChanged();
}

void LanguageChooser::stageChanged(stage::Stage* stage)
{
    Screen::stageChanged(stage);
    if (!stage)
        return;
    // On a desktop the arrow keys scroll the list a button at a time.
    connect(stage, &stage::Node::keyPressed, this, [this](const stage::KeyEvent& event) {
        if (!_list || isCovered() || _navigator.gate().isOpen())
            return;
        if (event.key == Qt::Key_Down)
            _list->scrollButtons(+1);
        else if (event.key == Qt::Key_Up)
            _list->scrollButtons(-1);
    });
}

} // namespace shell
