// What a grown-up chose in the parents' corner: whether the app plays sounds, whether the
// colouring screen may print, and whether a changed picture is kept without asking when the
// child leaves it. Main holds the current choices and keeps them in the shell's store beside
// the language record; plain data with its store form, where anything missing or unreadable
// reads as the choice's default.
#pragma once

#include <QString>
#include <array>

namespace stage {
class Store;
}

namespace shell {

struct ParentsChoices {
    bool soundsOn = true;
    bool printingAllowed = true;
    bool keepUnfinished = false;

    bool operator==(const ParentsChoices&) const = default;

    // The store keys, in the order the fields stand above.
    static const std::array<QString, 3>& keys();

    static ParentsChoices read(const stage::Store& store);
    // Writes all three into `store`; flushing is the caller's.
    void write(stage::Store& store) const;
};

} // namespace shell
