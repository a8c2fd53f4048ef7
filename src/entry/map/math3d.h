#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

/// The small vector library of the map: plain values, Single precision, with the operations its geometry and
/// drawing need.
namespace entry::map {

struct TVec2ui
{
    std::uint32_t x = 0, y = 0;
    bool operator==(const TVec2ui&) const = default;
};

struct TVec2i
{
    std::int32_t x = 0, y = 0;
    TVec2i operator-(const TVec2i& b) const { return {x - b.x, y - b.y}; }
    bool operator==(const TVec2i&) const = default;
};

struct TVec2f
{
    float x = 0, y = 0;
    TVec2f operator+(const TVec2f& b) const { return {x + b.x, y + b.y}; }
    TVec2f operator-(const TVec2f& b) const { return {x - b.x, y - b.y}; }
    float length() const { return std::sqrt(x * x + y * y); }
    bool operator==(const TVec2f&) const = default;
};

struct TVec3ui
{
    std::uint32_t x = 0, y = 0, z = 0;
    bool operator==(const TVec3ui&) const = default;
};

struct TVec3f
{
    float x = 0, y = 0, z = 0;

    TVec3f operator+(const TVec3f& b) const { return {x + b.x, y + b.y, z + b.z}; }
    TVec3f& operator+=(const TVec3f& b)
    {
        x += b.x, y += b.y, z += b.z;
        return *this;
    }
    TVec3f operator-(const TVec3f& b) const { return {x - b.x, y - b.y, z - b.z}; }
    TVec3f operator*(float s) const { return {x * s, y * s, z * s}; }
    TVec3f& operator*=(float s)
    {
        x *= s, y *= s, z *= s;
        return *this;
    }
    TVec3f operator-() const { return {-x, -y, -z}; }
    float dot(const TVec3f& b) const { return x * b.x + y * b.y + z * b.z; }
    TVec3f cross(const TVec3f& b) const { return {y * b.z - z * b.y, z * b.x - x * b.z, x * b.y - y * b.x}; }
    float length() const { return std::sqrt(dot(*this)); }
    /// A vector of length 0 stays as it is.
    void normalize()
    {
        const float l = length();
        if (l != 0)
            *this *= 1 / l;
    }
    TVec3f normalized() const
    {
        TVec3f copy = *this;
        copy.normalize();
        return copy;
    }
    bool operator==(const TVec3f&) const = default;
};

/// Also an RGBA colour, components 0..1.
struct TVec4f
{
    float x = 0, y = 0, z = 0, w = 0;
    TVec4f operator+(const TVec4f& b) const { return {x + b.x, y + b.y, z + b.z, w + b.w}; }
    TVec4f operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    bool operator==(const TVec4f&) const = default;
};

using T3fArray = std::vector<TVec3f>;
using T3uiArray = std::vector<TVec3ui>;
using T2uiArray = std::vector<TVec2ui>;

/// A stored colour 0x00BBGGRR as an opaque RGBA colour.
inline TVec4f ColorToGL(int color)
{
    const auto value = std::uint32_t(color);
    return {float(value % 256) / 255, float(value / 256 % 256) / 255, float(value / 65536 % 256) / 255, 1};
}

/// The stored colour of an RGBA colour; alpha is dropped.
inline int ColorToTColor(const TVec4f& v)
{
    const auto part = [](float c) { return int(std::lrint(c * 255)) & 0xFF; };
    return part(v.x) | part(v.y) << 8 | part(v.z) << 16;
}

/// A Single as the double that its shortest text reads as, so that settings files hold 16 and not
/// 16.000001907348633.
inline double settingOf(float value)
{
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    double shortest = value;
    if (error == std::errc())
        std::from_chars(text, end, shortest);
    return shortest;
}

} // namespace entry::map
