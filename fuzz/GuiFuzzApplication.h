// The set-up of a fuzz target that reads text objects: their fonts need Qt's application object,
// made once for the run, and the leak checker passes over fontconfig's caches. Included by the
// one source file of such a target.
#pragma once

#include <QFontMetrics>
#include <QGuiApplication>
#include <cstdlib>

// Fontconfig, which Qt's font database uses, keeps its patterns behind offsets rather than
// pointers, so the leak checker takes its caches, built as texts ask for fonts, for leaks.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* application = new QGuiApplication(*argc, *argv);
    // libFuzzer ends the run with exit(). The application has to go before Qt's font cache
    // does, or the fonts it holds are never freed: the cache is made first (by measuring a
    // text), and the application's end is registered after it, so that it runs earlier.
    QFontMetrics(QFont()).horizontalAdvance(QStringLiteral("A"));
    std::atexit([] { delete application; });
    return 0;
}
