#include "colouring/SaveName.h"

#include <gtest/gtest.h>

namespace colouring {
namespace {

TEST(SaveNameTest, LocalDateAndTimeWithoutLeadingZeros)
{
    const struct {
        QDateTime at;
        const char* name;
    } cases[] = {
        {QDateTime(QDate(2024, 3, 7), QTime(9, 5, 2)), "HU_img_2024_3_7_9_5_2.png"},
        {QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59)), "HU_img_2025_12_31_23_59_59.png"},
        {QDateTime(QDate(2030, 1, 1), QTime(0, 0, 0)), "HU_img_2030_1_1_0_0_0.png"},
        // Milliseconds do not count: two saves within one second share the name.
        {QDateTime(QDate(2024, 3, 7), QTime(9, 5, 2, 999)), "HU_img_2024_3_7_9_5_2.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(saveFileName(c.at), c.name);
}

} // namespace
} // namespace colouring
