// The share sheet of a desktop, which has none: the items go to the clipboard, the texts
// joined by line breaks and the first image as an image, and the share reports completed.
#pragma once

#include "stage/platform/ShareSheet.h"

namespace stage {

class DesktopShareSheet : public ShareSheet {
public:
    void share(
        const std::vector<ShareItem>& items, QObject* receiver = nullptr, Done done = {}) override;
    bool copiesToClipboard() const override { return true; }
};

} // namespace stage
