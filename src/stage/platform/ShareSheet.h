// The system's share sheet: hands an ordered list of texts and images to whatever the user
// picks to share with, and reports how it ended. On a desktop the items go to the clipboard.
// The app uses the platform's one instance (ShareSheet::instance()); tests may install their
// own.
#pragma once

#include "stage/pixels/Image.h"
#include "stage/services/Installable.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace stage {

using ShareItem = std::variant<QString, Image>;

enum class ShareOutcome { Completed, Cancelled, Failed };

class ShareSheet : public Installable<ShareSheet> {
public:
    using Done = std::function<void(ShareOutcome)>;
    virtual ~ShareSheet() = default;

    // Offers `items` in their order. The outcome reaches `done` in a later turn of the event
    // loop if `receiver` still exists; a list with nothing to share fails.
    virtual void share(
        const std::vector<ShareItem>& items, QObject* receiver = nullptr, Done done = {})
        = 0;

    // Whether the items go to the clipboard rather than to an app the user picks (a
    // desktop's stand-in): the app then shows that they went.
    virtual bool copiesToClipboard() const { return false; }

    static std::unique_ptr<ShareSheet> createDefault();
};

} // namespace stage
