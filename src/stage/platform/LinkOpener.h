// Hands a link to the system to open outside the app (the store page, a web page). A link the
// system cannot open is dropped without a trace: no message, no error. The app uses the
// platform's one instance (LinkOpener::instance()); tests may install their own.
#pragma once

#include "stage/services/Installable.h"

#include <QUrl>
#include <functional>
#include <memory>

namespace stage {

class LinkOpener : public Installable<LinkOpener> {
public:
    // How the link reaches the system; openOnDesktop() unless a test says otherwise.
    using SystemOpen = std::function<bool(const QUrl&)>;

    explicit LinkOpener(SystemOpen systemOpen = {});
    virtual ~LinkOpener() = default;

    // Only links to stores, web pages and mail are handed on; local files, programs and
    // scripts never are, whatever a data file says. Returns whether the system took it.
    virtual bool open(const QUrl& link);

    static bool isOpenable(const QUrl& link);
    // A desktop's opener program takes any link and reports success even where nothing opens
    // it, so a link outside the web and mail is handed on only when the desktop names a
    // program for its scheme (its mimeapps.list or mimeinfo.cache files); else false.
    static bool openOnDesktop(const QUrl& link);
    static bool desktopHandlesScheme(const QString& scheme);
    static std::unique_ptr<LinkOpener> createDefault();

private:
    SystemOpen _systemOpen;
};

} // namespace stage
