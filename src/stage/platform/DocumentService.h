// The system's document service: creates a new document from bytes, with a title (the file
// name) and a MIME type, in a place the service chooses. On a desktop it is a file in the
// user's Pictures folder. The app uses the platform's one instance
// (DocumentService::instance()); tests may install their own.
#pragma once

#include "stage/services/Installable.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace stage {

struct DocumentOutcome {
    enum class Status { Created, Cancelled, Failed };
    Status status;
    // Where the document landed (a file path on a desktop); empty unless created.
    QString location;
};

class DocumentService : public Installable<DocumentService> {
public:
    using Done = std::function<void(const DocumentOutcome&)>;
    virtual ~DocumentService() = default;

    // Creates the document; the outcome reaches `done` in a later turn of the event loop if
    // `receiver` still exists. Never replaces an existing document.
    virtual void createDocument(const QByteArray& bytes, const QString& title,
        const QString& mimeType, QObject* receiver = nullptr, Done done = {})
        = 0;

    static std::unique_ptr<DocumentService> createDefault();
};

} // namespace stage
