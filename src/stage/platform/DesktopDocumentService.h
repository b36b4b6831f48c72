// The desktop's document service: writes each document as a new file into one folder (the
// one HUELOO_PICTURES names, or "Hueloo" in the user's Pictures folder). The write is atomic,
// so a failure leaves no partial file; a name already taken gets " (1)", " (2)", ... before
// its extension; a title cannot name a place outside the folder.
#pragma once

#include "stage/platform/DocumentService.h"

#include <optional>

namespace stage {

class DesktopDocumentService : public DocumentService {
public:
    // Writes into `folder`, or into defaultFolder() as it is at each write if none is given.
    explicit DesktopDocumentService(std::optional<QString> folder = std::nullopt);

    void createDocument(const QByteArray& bytes, const QString& title, const QString& mimeType,
        QObject* receiver = nullptr, Done done = {}) override;

    // Writes at once and returns the new file's path, or nothing if it could not be written.
    std::optional<QString> write(
        const QByteArray& bytes, const QString& title, const QString& mimeType) const;

    static QString defaultFolder();

private:
    std::optional<QString> _folder;
};

// A file name made from `title` that stays one name in one folder: separators and characters
// that file systems refuse become '_', leading dots and spaces go, and an empty result becomes
// "Untitled". If the title has no extension, the MIME type's usual one is added.
QString documentFileName(const QString& title, const QString& mimeType);
// `fileName` if no such file is in `folder`, else the first free "name (n).ext".
std::optional<QString> freeFileName(const QString& folder, const QString& fileName);

} // namespace stage
