// Angle unit conversions shared by the tools that build curves from angles.
#pragma once

#include <numbers>

namespace scrivel {

class Conversions {
public:
    static constexpr double radians(double degrees) { return degrees * std::numbers::pi / 180; }
    static constexpr double degrees(double radians) { return radians * 180 / std::numbers::pi; }
};

} // namespace scrivel
