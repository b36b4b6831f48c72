/*
 * Checks the text form of a path, in which each command letter is followed by its coordinates and
 * a z ends the text. pathText() and readPathText() are tested apart on tables, including damaged
 * input, and then together on random paths.
 */
#include "scrivel/converters/PathText.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>
#include <random>

using namespace scrivel::degrafa;

namespace {

// M and L each use two numbers, C uses four: control point, then anchor.
constexpr int M = 1;
constexpr int L = 2;
constexpr int C = 3;

TEST(PathText, WritesOnePiecePerCommandAndAlwaysCloses)
{
    // An empty path still gets its closing z, with the space before it. In the case {7, M, 0} the
    // 7 uses up no numbers, so M still gets 1,2.
    const struct {
        std::vector<int> commands;
        std::vector<double> data;
        const char* text;
    } cases[] = {
        {{}, {}, " z"},
        {{M, L}, {0, 0, 10, 5.5}, "M 0,0 L 10,5.5 z"},
        {{L, L}, {-3.25, 0.1, 1e21, 1e-7}, "L -3.25,0.1 L 1e+21,1e-7 z"},
        {{M, C}, {1, 2, 3, 4, 5, 6}, "M 1,2 C 3,4,5,6 z"},
        // Unknown commands take no coordinates; missing coordinates are written as 0.
        {{7, M, 0}, {1, 2}, "M 1,2 z"},
        {{M, L}, {1, 2, 3}, "M 1,2 L 3,0 z"},
        {{C}, {}, "C 0,0,0,0 z"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pathText(c.commands, c.data), QString::fromLatin1(c.text)) << c.text;
    }
}

TEST(PathText, ReadsMoveLineAndCurvePiecesAndPassesOverTheRest)
{
    // The piece after a command letter is taken as its coordinates whatever it holds. In "M  1,2
    // z" the doubled space makes an empty piece, which reads as 0,0, and the 1,2 is then passed
    // over. Drop leaves out a curve together with its four numbers, so the later commands keep
    // their own.
    const struct {
        const char* text;
        Curves curves;
        std::vector<int> commands;
        std::vector<double> data;
    } cases[] = {
        {"M 0,0 L 10,5.5 z", Curves::Keep, {M, L}, {0, 0, 10, 5.5}},
        {" z", Curves::Keep, {}, {}},
        {"", Curves::Keep, {}, {}},
        {"M 1,2 C 3,4,5,6 L 7,8 z", Curves::Keep, {M, C, L}, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"M 1,2 C 3,4,5,6 L 7,8 z", Curves::Drop, {M, L}, {1, 2, 7, 8}},
        {"X 1,2 M 3,4 Q", Curves::Keep, {M}, {3, 4}},
        {"M", Curves::Keep, {}, {}},
        {"M 1 z", Curves::Keep, {M}, {1, 0}},
        {"M a,b z", Curves::Keep, {M}, {0, 0}},
        {"L 1,2,3 z", Curves::Keep, {L}, {1, 2}},
        {"C 1,2 z", Curves::Keep, {C}, {1, 2, 0, 0}},
        {"M  1,2 z", Curves::Keep, {M}, {0, 0}},
        {"M M 1,2", Curves::Keep, {M}, {0, 0}},
        {"m 1,2 l 3,4", Curves::Keep, {}, {}},
    };
    for (const auto& c : cases) {
        const PathData path = readPathText(QString::fromLatin1(c.text), c.curves);
        EXPECT_EQ(path.commands, c.commands) << c.text;
        EXPECT_EQ(path.drawingData, c.data) << c.text;
    }
}

TEST(PathText, GeneratedPathsReadBackUnchanged)
{
    std::mt19937 random(3);
    std::uniform_real_distribution<double> coordinate(-2000, 2000);
    for (int round = 0; round < 300; ++round) {
        PathData path;
        const int count = static_cast<int>(random() % 30);
        for (int i = 0; i < count; ++i) {
            const int command = static_cast<int>(random() % 3) + 1;
            path.commands.push_back(command);
            // The count of numbers must fit the command, or the writer would fill in zeros and the
            // paths would differ.
            for (int n = 0; n < (command == C ? 4 : 2); ++n) {
                path.drawingData.push_back(coordinate(random));
            }
        }
        // Exact equality holds only because the numbers are written with enough digits to read
        // back as the same double.
        const PathData read = readPathText(pathText(path.commands, path.drawingData), Curves::Keep);
        EXPECT_EQ(read.commands, path.commands);
        EXPECT_EQ(read.drawingData, path.drawingData);
    }
}

} // namespace
