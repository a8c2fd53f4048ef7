#include "entry/map/map_shape.h"

#include <unordered_map>

namespace entry::map {
namespace {

std::uint64_t pairKey(std::uint32_t a, std::uint32_t b)
{
    if (a > b)
        std::swap(a, b);
    return std::uint64_t(a) << 32 | b;
}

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
    // An edge is on the outline when no other triangle holds both its ends. Counting, for each pair of corners,
    // the triangles that hold both gives that in one pass; an edge whose ends coincide asks for the triangles that
    // hold the one corner.
    std::unordered_map<std::uint64_t, int> holding;
    holding.reserve(FSrcFaces.size() * 4);
    for (const TVec3ui& face : FSrcFaces) {
        const std::uint32_t corners[3] = {face.x, face.y, face.z};
        std::uint64_t keys[6];
        int count = 0;
        for (int i = 0; i < 3; ++i)
            for (int j = i; j < 3; ++j) {
                const std::uint64_t key = pairKey(corners[i], corners[j]);
                if (std::find(keys, keys + count, key) == keys + count)
                    keys[count++] = key;
            }
        for (int i = 0; i < count; ++i)
            ++holding[keys[i]];
    }
    FContour.clear();
    for (const TVec3ui& face : FSrcFaces)
        for (const auto& [a, b] : {std::pair{face.x, face.y}, {face.y, face.z}, {face.z, face.x}})
            if (holding[pairKey(a, b)] == 1)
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
