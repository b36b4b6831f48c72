// The first start's screen: the home screen's looks with the heading "Languages" (always in
// English) and the first-run list of every language of the catalogue, without the bottom menu
// or the settings button. A tap on a language chooses it. Main builds it on a first start and
// drops it once a language is chosen.
#pragma once

#include "shell/LanguageList.h"
#include "shell/Screen.h"
#include "shell/ShellLayout.h"
#include "stage/load/Loader.h"

#include <memory>

namespace shell {

class Navigator;

class LanguageChooser : public Screen {
    Q_OBJECT
public:
    static constexpr auto FIRST_START_HEADING = "Languages";

    explicit LanguageChooser(Navigator& navigator);
    ~LanguageChooser() override;

    const std::vector<stage::Node*>& langButtons() const;
    // The catalogue's arrival: the loading indicator goes and the list is built.
    void LoadLangXML(const QString& text);
    void parseLangXML(std::vector<LanguageEntry> entries);
    void createButton(const LanguageEntry& entry);
    void onLangBtnClick(int index);

protected:
    void layOut(QSizeF designSize) override;

private:
    void loadCatalogue();

    Navigator& _navigator;
    layout::HomeParts _parts;
    stage::Node* _heading;
    std::unique_ptr<LanguageList> _list;
    stage::LoadId _catalogueLoad = 0;
};

} // namespace shell
