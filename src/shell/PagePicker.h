// The page picker of a chosen category: its title and blurb fading in over a row of page tiles
// that slide in and scroll sideways, with the thumbnails loaded one after another, and the back
// button to the carousel. A tap on a tile that was not the end of a drag chooses the page. Main
// builds it on entering the picker and drops it on leaving; the thumbnails and the row's place
// stay with Main's PickerKeep while a page is coloured.
#pragma once

#include "shell/Catalogues.h"
#include "shell/Screen.h"
#include "shell/ShellLayout.h"
#include "stage/load/Loader.h"
#include "stage/pixels/Image.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace stage {
class DragGuard;
class PushButton;
class Tween;
} // namespace stage

namespace shell {

class Navigator;

// What the picker's category keeps between its visits while a page is coloured.
struct PickerKeep {
    QString xmlName, titleText, blurbText;
    std::vector<stage::Image> loadedThumbPics;
    qreal rowOffset = 0; // how far the row was scrolled when a page was chosen
};

class PagePicker : public Screen {
    Q_OBJECT
public:
    PagePicker(Navigator& navigator, PickerKeep& keep);
    ~PagePicker() override;

    const std::vector<stage::Node*>& tiles() const { return _tiles; }

    void loadContent();
    void LoadEx(const QString& text);
    void ParseData2(const std::vector<Page>& list);
    void loadExIMG();
    void tileLoaded(stage::Image image);
    void onClickSub(int index);
    void clickPlayAgain();

protected:
    void layOut(QSizeF designSize) override;

private:
    void buildPicker();
    // The child's latest kept picture of each page, in a corner of its tile.
    void showKeptCorners();

    Navigator& _navigator;
    PickerKeep& _keep;
    layout::PickerParts _parts;
    layout::PagesLayout _layout;
    QStringList _imageBig, _imageIco, _infoImg, _infoParents;
    int _exNum = 0; // pages in the list
    int _n = 0; // the thumbnail being loaded
    stage::LoadId _pageListLoad = 0;
    stage::LoadId _thumbLoad = 0;
    std::vector<stage::Node*> _tiles;
    stage::PushButton* _galleryButton;
    std::vector<std::unique_ptr<stage::Tween>> _tweens;
    // A tile tap counts only without vertical travel (the rule) or sideways travel (the
    // row scrolls sideways).
    std::unique_ptr<stage::DragGuard> _tileGuard, _tileRowGuard;
    QPointF _tilePress;
};

} // namespace shell
