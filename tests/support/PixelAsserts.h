// Pixel comparisons for tests: exact comparison that names the first differing pixel, and a
// tolerant golden comparison that writes the actual image next to the expected one on failure.
#pragma once

#include <QImage>
#include <QString>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace testsupport {

// Passes when both images have the same size and every pixel's 32-bit value is equal.
::testing::AssertionResult sameImages(const QImage& expected, const QImage& actual);

// Passes when every channel of every pixel differs by at most `tolerance`. On failure the
// actual image is written to `<name>.actual.png` in the test's working folder.
::testing::AssertionResult closeImages(
    const QImage& expected, const QImage& actual, int tolerance, const QString& name);

// Builds a small ARGB32 image from rows of characters, each mapped through `palette`.
QImage imageFromRows(const std::vector<std::string>& rows, const std::map<char, unsigned>& palette);

} // namespace testsupport
