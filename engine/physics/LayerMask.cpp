/*
 * Keeps one process-wide table of layer names and a collision matrix behind static functions. Bit
 * b of row a says whether layers a and b collide, and writes change both rows so that either can
 * be read alone. Changes to the matrix raise a version number; naming a layer does not.
 */
#include "engine/physics/LayerMask.hpp"

#include <stdexcept>

namespace Engine {
namespace {

struct LayerTable {
    std::array<std::string, LayerCount> names;
    std::array<uint32_t, LayerCount> collides;
    uint64_t version = 1;

    LayerTable() { Reset(); }
    void Reset() {
        for (auto& n : names) n.clear();
        names[0] = "Default";
        collides.fill(0xFFFFFFFFu);
        // Counts on instead of starting over, so a reset also shows as a change; a new table
        // begins at 2.
        ++version;
    }
};

LayerTable& Table() {
    // Built at first use, so it is ready even for callers that run during static initialization.
    static LayerTable table;
    return table;
}

bool InRange(int layer) { return layer >= 0 && layer < LayerCount; }

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto& names = Table().names;
    for (int i = 0; i < LayerCount; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
    static const std::string none;
    return InRange(layer) ? Table().names[static_cast<size_t>(layer)] : none;
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view n : names) mask |= Of(NameToLayer(n));
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (!InRange(layer)) throw std::out_of_range("Layer " + std::to_string(layer) + " is out of range 0-31");
    Table().names[static_cast<size_t>(layer)] = std::move(name);
}

bool LayerMask::LayersCollide(int a, int b) {
    if (!InRange(a) || !InRange(b)) return false;
    return (Table().collides[static_cast<size_t>(a)] >> static_cast<unsigned>(b)) & 1u;
}

void LayerMask::SetLayersCollide(int a, int b, bool collide) {
    if (!InRange(a) || !InRange(b))
        throw std::out_of_range("Layer pair " + std::to_string(a) + ", " + std::to_string(b) + " is out of range 0-31");
    auto& t = Table();
    // With a = 1 and b = 3, bit 3 of row 1 and bit 1 of row 3 change. When a equals b, both
    // references are the same row and the second write repeats the first.
    uint32_t ba = 1u << static_cast<unsigned>(b), ab = 1u << static_cast<unsigned>(a);
    auto& ra = t.collides[static_cast<size_t>(a)];
    auto& rb = t.collides[static_cast<size_t>(b)];
    ra = collide ? (ra | ba) : (ra & ~ba);
    rb = collide ? (rb | ab) : (rb & ~ab);
    ++t.version;
}

int LayerMask::CollisionMask(int layer) {
    return InRange(layer) ? static_cast<int>(Table().collides[static_cast<size_t>(layer)]) : 0;
}

void LayerMask::ResetToDefaults() { Table().Reset(); }

uint64_t LayerMask::MatrixVersion() { return Table().version; }

}  // namespace Engine
