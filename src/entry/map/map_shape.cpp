#include "entry/map/map_shape.h"

#include <algorithm>
#include <utility>

namespace entry::map {
namespace {

std::uint64_t pairKey(std::uint32_t a, std::uint32_t b)
{
    if (a > b)
        std::swap(a, b);
    return std::uint64_t(a) << 32 | b;
}

/// How often each pair of corners was added: an open-addressed table, as the pairs of one shape are many and
/// short-lived.
class PairCounts
{
public:
    explicit PairCounts(size_t pairs)
    {
        size_t size = 16;
        while (size < pairs * 2)
            size *= 2;
        m_keys.assign(size, empty);
        m_counts.assign(size, 0);
    }

    void add(std::uint64_t key) { ++m_counts[slot(key)]; }
    int count(std::uint64_t key) const { return m_counts[slot(key)]; }

private:
    static constexpr std::uint64_t empty = ~std::uint64_t(0);

    size_t slot(std::uint64_t key) const
    {
        const size_t mask = m_keys.size() - 1;
        size_t at = size_t((key * 0x9E3779B97F4A7C15ULL) >> 20) & mask;
        while (m_keys[at] != key && m_keys[at] != empty)
            at = (at + 1) & mask;
        return at;
    }

    size_t slot(std::uint64_t key)
    {
        const size_t at = std::as_const(*this).slot(key);
        m_keys[at] = key;
        return at;
    }

    std::vector<std::uint64_t> m_keys;
    std::vector<int> m_counts;
};

} // namespace

void TObj::CalcNormals()
{
    FNormals.assign(FVerts.size(), TVec3f{});
    for (const TVec3ui& face : FFaces) {
        const TVec3f& a = FVerts[face.x];
        const TVec3f& b = FVerts[face.y];
        const TVec3f& c = FVerts[face.z];
        const TVec3f normal = (b - a).cross(c - b).normalized();
        // A vertex named twice by one triangle takes its normal once.
        FNormals[face.x] += normal;
        if (face.y != face.x)
            FNormals[face.y] += normal;
        if (face.z != face.x && face.z != face.y)
            FNormals[face.z] += normal;
    }
    for (TVec3f& normal : FNormals)
        normal.normalize();
}

void TRegion::ResetGeometry()
{
    FVerts = FSrcVerts;
    FFaces = FSrcFaces;
    FPivot = FSrcPivot;
}

void TRegion::BuildContour()
{
    // An edge is on the outline when no other triangle holds both its ends. Counting, in one pass, the triangles
    // that hold each pair of distinct corners tells that for every edge at once.
    PairCounts holding(FSrcFaces.size() * 3);
    for (const TVec3ui& face : FSrcFaces) {
        const std::uint64_t keys[3] = {pairKey(face.x, face.y), pairKey(face.y, face.z), pairKey(face.z, face.x)};
        for (int i = 0; i < 3; ++i)
            if (std::find(keys, keys + i, keys[i]) == keys + i && keys[i] >> 32 != (keys[i] & 0xFFFFFFFF))
                holding.add(keys[i]);
    }
    const auto count = [&](std::uint32_t a, std::uint32_t b) {
        if (a != b)
            return holding.count(pairKey(a, b));
        // A corner named twice: the triangles that hold that corner at all.
        return int(std::count_if(FSrcFaces.begin(), FSrcFaces.end(),
                                 [a](const TVec3ui& face) { return face.x == a || face.y == a || face.z == a; }));
    };
    FContour.clear();
    for (const TVec3ui& face : FSrcFaces)
        for (const auto& [a, b] : {std::pair{face.x, face.y}, {face.y, face.z}, {face.z, face.x}})
            if (count(a, b) == 1)
                FContour.push_back({a, b});
}

void TRegion::setHeight(float h)
{
    FHeight = h;
    ResetGeometry();
    if (h != 0) {
        const TVec3f d{0, h, 0};
        FPivot = FSrcPivot + d;
        for (TVec3f& vertex : FVerts)
            vertex += d;
        FVerts.reserve(FVerts.size() + FContour.size() * 6);
        FFaces.reserve(FFaces.size() + FContour.size() * 2);
        for (const TVec2ui& edge : FContour) {
            const TVec3f A = FVerts[edge.x];
            const TVec3f B = FVerts[edge.y];
            const TVec3f A1 = A - d;
            const TVec3f B1 = B - d;
            for (const auto& triangle : {std::array{B, A, A1}, std::array{B, A1, B1}}) {
                const auto first = std::uint32_t(FVerts.size());
                FVerts.insert(FVerts.end(), triangle.begin(), triangle.end());
                FFaces.push_back({first, first + 1, first + 2});
            }
        }
    }
    CalcNormals();
}

} // namespace entry::map
