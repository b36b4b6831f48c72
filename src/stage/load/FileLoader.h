// The app's loader: reads data files from the data root (the compiled-in resources or the
// `--data` folder) in a later turn of the event loop, on the event thread. Created by
// Loader::createDefault() for the app; tests may make one over a folder of their own.
#pragma once

#include "stage/load/Loader.h"

namespace stage {

class FileLoader : public Loader {
    Q_OBJECT
public:
    // Reads below `root`, or below dataRoot() as it is at each read if no root is given.
    explicit FileLoader(std::optional<QString> root = std::nullopt);
    ~FileLoader() override;

protected:
    void submit(const Request& request) override;
    std::optional<QByteArray> read(const QString& path) override;

private:
    std::optional<QString> _root;
};

} // namespace stage
