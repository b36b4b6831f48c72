// My pictures: the child's kept pictures as tiles, newest first, each the picture as it was
// saved, outline and all, in a grid that scrolls under the finger; a tap on a tile that was not the
// end of a drag colours on that picture. Thumbnails are read from the picture store only as
// their tiles come into view, and let go again when they are far out of it. The bin, after the
// grown-up's check, puts a cross on every tile that removes its picture. Main builds it when the
// picture button is tapped or the child comes back from a kept picture, and drops it on leaving.
#pragma once

#include "shell/Catalogues.h"
#include "shell/GalleryLayout.h"
#include "shell/Screen.h"
#include "stage/load/Loader.h"
#include "stage/platform/PictureStore.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace stage {
class DragGuard;
}

namespace shell {

class Navigator;

class Gallery : public Screen {
    Q_OBJECT
public:
    explicit Gallery(Navigator& navigator);
    ~Gallery() override;

    const std::vector<stage::Node*>& tiles() const { return _tiles; }
    // The entry each tile shows, in the same order.
    const std::vector<stage::KeptPictureEntry>& entries() const { return _entries; }
    bool removing() const { return _removing; }
    // How many tiles have asked the store for their thumbnail so far.
    int thumbnailsRead() const { return _thumbnailsRead; }

    void openTile(int index);
    void binClicked();
    void removeTile(int index);

protected:
    void layOut(QSizeF designSize) override;

private:
    // A page list as read for the tiles: its pages, or nothing when it could not be read.
    struct PageListState {
        bool arrived = false;
        std::optional<std::vector<Page>> pages;
        stage::LoadId load = 0;
    };

    void buildTiles();
    void placeTiles();
    void followScrolling();
    void showVisible();
    void fillTile(int index);
    void emptyTile(int index);
    // The page a tile's entry names, once its list has arrived; nothing while it has not or
    // when the page is no longer in it.
    const Page* pageOf(int index) const;
    void requestPageList(const QString& pageList);
    void checkPages();
    void markBroken(int index);
    void setRemoving(bool removing);

    Navigator& _navigator;
    layout::GalleryParts _parts;
    layout::GalleryLayout _layout;
    std::vector<stage::KeptPictureEntry> _entries;
    std::vector<stage::Node*> _tiles;
    std::vector<bool> _filled, _broken;
    std::map<QString, PageListState> _pageLists;
    bool _removing = false;
    int _thumbnailsRead = 0;
    std::unique_ptr<stage::DragGuard> _guard;
    QPointF _press;
    QMetaObject::Connection _following;
};

} // namespace shell
