// A data folder of a few files for loader tests, a module to load, and a record of every
// report a load makes, so a test can see what arrived, what failed and in which order.
#pragma once

#include "stage/load/Loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace stage::test {

class PlainModule : public Module {
public:
    void init(ModuleHost& host) override { link = host.linkId(); }
    DrawingSource* canvas() const override { return nullptr; }
    QString link;
};

struct Report {
    QString what; // "text", "image", "module" or "failed"
    QString detail; // the text, "WxH", the module's address, or the failed path
    LoadError::Reason reason = LoadError::Reason::Missing;
    bool operator==(const Report&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Report& report)
{
    return out << report.what.toStdString() << ":" << report.detail.toStdString();
}

class LoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        write("lang.xml", "<langs>zażółć</langs>");
        write("menu/a.txt", "A");
        write("menu/b.txt", "B");
        QImage picture(3, 2, QImage::Format_ARGB32);
        picture.fill(0x80FF0000);
        ASSERT_TRUE(picture.save(root.filePath("menu/pic.png")));
        write("menu/broken.png", "not a picture");
    }

    void write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(root.filePath(path)).absolutePath());
        QFile file(root.filePath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Loads of each kind that record their reports into `reports`.
    LoadId text(Loader& loader, const QString& path, QObject* receiver)
    {
        return loader.loadText(
            path, receiver,
            [this](const QString& t) {
                reports.push_back({"text", t});
            },
            failed());
    }
    LoadId image(Loader& loader, const QString& path, QObject* receiver)
    {
        return loader.loadImage(
            path, receiver,
            [this](Image i) {
                reports.push_back(
                    {"image", QStringLiteral("%1x%2").arg(i.width()).arg(i.height())});
                images.push_back(std::move(i));
            },
            failed());
    }
    LoadId module(Loader& loader, const QString& name, QObject* receiver)
    {
        return loader.loadModule(
            name, receiver,
            [this](std::unique_ptr<Module> m) {
                reports.push_back({"module", m->metaObject()->className()});
                modules.push_back(std::move(m));
            },
            failed());
    }
    Loader::Failed failed()
    {
        return [this](const LoadError& e) { reports.push_back({"failed", e.path, e.reason}); };
    }

    static void turn() { QCoreApplication::processEvents(); }

    QTemporaryDir root;
    QObject receiver;
    std::vector<Report> reports;
    std::vector<Image> images;
    std::vector<std::unique_ptr<Module>> modules;
};

} // namespace stage::test
