// Where the app's data files live and how a relative data path becomes a file inside that
// place. The root is the compiled-in resources (":/data") unless the app is started with
// `--data DIR`. A data path is always relative and can never reach outside the root: an
// absolute path, a ".." step or a link out of the root makes it fail like a missing file.
#pragma once

#include <QByteArray>
#include <QCommandLineOption>
#include <QString>
#include <QStringList>
#include <optional>

namespace stage {

inline constexpr auto DEFAULT_DATA_ROOT = ":/data";

QString dataRoot();
void setDataRoot(const QString& root);
// Takes the root from "--data DIR" or "--data=DIR" in the app's arguments (the program name
// first, as QCoreApplication::arguments() gives them). Returns false, leaving the root as it
// was, if the option is there without a folder name.
bool applyDataRootArguments(const QStringList& arguments);
// The "--data DIR" option, for an app that checks its arguments with QCommandLineParser.
QCommandLineOption dataRootOption();

// The path in a clean form ("a/b.png"), or nothing if it is empty, absolute, uses "..",
// backslashes or a drive or resource prefix.
std::optional<QString> cleanDataPath(const QString& path);
// The existing file that `path` names inside `root`, or nothing.
std::optional<QString> locateDataFile(const QString& root, const QString& path);
// The whole content of that file, or nothing if it is not there or cannot be read.
std::optional<QByteArray> readDataFile(const QString& root, const QString& path);

} // namespace stage
