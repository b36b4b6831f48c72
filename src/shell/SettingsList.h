// The settings language list over the home screen: it reads the catalogue again and shows one
// button per language in a scrolling window under the heading; a tap on a language chooses it.
// The home screen makes one on settingsClicked and drops it on settingsXClicked or a choice.
#pragma once

#include "shell/LanguageList.h"
#include "shell/Screen.h"
#include "stage/load/Loader.h"

#include <memory>

namespace shell {

class Navigator;

class SettingsList : public Screen {
    Q_OBJECT
public:
    explicit SettingsList(Navigator& navigator);
    ~SettingsList() override;

    const std::vector<stage::Node*>& langButtons() const;
    // The catalogue's arrival: the list is built from it.
    void LoadLangXML2(const QString& text);
    void parseLangXML2(std::vector<LanguageEntry> entries);
    void createButton2(const LanguageEntry& entry);
    void onLangBtnClick2(int index);

protected:
    void layOut(QSizeF designSize) override;

private:
    void loadCatalogue();

    Navigator& _navigator;
    stage::Node* _window; // LangBtns
    stage::Node* _container; // listingLF
    std::unique_ptr<LanguageList> _list;
    stage::LoadId _catalogueLoad = 0;
};

} // namespace shell
