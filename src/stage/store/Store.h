// A named, private key-value store of texts that survives restarts (the shell keeps its
// language choice in "mySO"). It is read once when opened; changes stay in memory until
// flush() writes the whole store through to the device atomically, so a crash mid-write
// leaves the previous contents. A damaged or unreadable store opens empty, and one that holds
// what could not be written back (keys such as "/") opens without it. Whoever opens a store owns
// it.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace stage {

class Store {
public:
    // Opens the store `name` in defaultFolder(), or in `folder`. A name that is not a plain
    // file name (letters, digits, '_', '-', '.', not starting with '.') gives a store that
    // lives in memory only and cannot be flushed.
    explicit Store(const QString& name);
    Store(const QString& name, const QString& folder);

    QString name() const { return _name; }
    // The file behind the store; empty for a name that cannot be a file.
    QString filePath() const { return _filePath; }

    bool contains(const QString& key) const { return _values.contains(key); }
    // The stored text, or `fallback` for a key that is not there.
    QString value(const QString& key, const QString& fallback = {}) const;
    void setValue(const QString& key, const QString& value);
    void remove(const QString& key);
    QStringList keys() const { return _values.keys(); }

    // Writes every value to the device now, replacing the file in one step. Returns false if
    // it could not be written; the values then stay in memory and the old file is untouched.
    bool flush();

    // The folder that the HUELOO_HOME environment setting names, or else the app's data
    // location.
    static QString defaultFolder();

private:
    void read();

    QString _name;
    QString _filePath;
    QMap<QString, QString> _values;
};

} // namespace stage
