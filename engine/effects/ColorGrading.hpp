#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.hpp"
#include "engine/TimeDomain.hpp"
#include "engine/effects/Lut.hpp"
#include "engine/render/CameraEffect.hpp"

namespace Engine {

template <class T> class TypeBuilder;

/// A colour-grading volume: a look the picture takes while the volume is entered. The colour is
/// brightened by `exposure` stops (each doubles it), looked up in the strip `lookupTexture`
/// (a content path; empty looks up nothing) and mixed with the original by `blendAmount` (0 to
/// 1). Entering it blends over to it in `enterBlendTime` seconds; among the entered volumes the
/// one of highest `priority` shows, the latest entered of equal priority.
struct LutVolume {
    std::string lookupTexture;
    float exposure = 0;
    float blendAmount = 1;
    float enterBlendTime = 0;
    int priority = 0;

    static void Describe(TypeBuilder<LutVolume>& t);
};

/// Colour grading of the picture of the camera on its object, by lookup tables. With no volume
/// entered the picture takes the default look (`defaultLut`, or its own colours when none). The
/// game enters and leaves volumes (an area's grading, a palette chosen in the options); when the
/// volume that shows changes, the picture blends from the look it had to the new one over the
/// new volume's enter time (over the left volume's when a volume is left). `blendAmount` mixes
/// the whole grading with the original picture (0 leaves it as it is); it may be tweened.
///
/// A volume is known by its address: Leave takes the same record that was entered. The effect
/// keeps a copy of the volume's settings from the moment it was entered, so a volume record may
/// go away while entered (it is never read again).
class ColorGrading : public CameraEffect {
public:
    /// The strip of the default look, read when the effect wakes (SetDefaultLut changes it).
    std::string defaultLut;
    float blendAmount = 1;
    /// The clock of the blends between volumes.
    TimeDomain time = TimeDomain::Scaled;

    /// The default look from a content path (empty: the picture's own colours), at once. A
    /// strip that cannot be read is reported on the console and looks up nothing.
    void SetDefaultLut(const std::string& contentPath);
    void SetDefaultLut(std::shared_ptr<const Lut> lut);

    void Enter(const LutVolume& volume);
    void Leave(const LutVolume& volume);
    void LeaveAll();
    bool IsEntered(const LutVolume& volume) const;
    /// The settings of the volume that shows (the copy taken when it was entered); nullptr when
    /// none is entered.
    const LutVolume* ActiveVolume() const;
    /// How far the blend to the current look has come (1 when none runs).
    float BlendProgress() const { return blending_ ? progress_ : 1.0f; }

    /// The colour `c` (0 to 1) takes in the picture now.
    Vec3 Grade(Vec3 c);

    int EffectOrder() const override { return CameraEffectOrder::ColorGrading; }
    void Apply(RenderView& view) override;

    static void Describe(TypeBuilder<ColorGrading>& t);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    struct Entry {
        const LutVolume* key;
        LutVolume settings;
        std::shared_ptr<const Lut> lut;
        uint64_t order;
    };
    const Entry* Top() const;
    void Changed(const void* before, float enterTime);
    std::shared_ptr<const Lut> LoadLut(const std::string& path) const;
    Vec3 Look(Vec3 c) const;
    void Allocate();
    void Bake();

    std::shared_ptr<const Lut> default_;
    std::vector<Entry> entries_;
    uint64_t nextOrder_ = 1;
    bool blending_ = false;
    float progress_ = 1;
    float blendDuration_ = 0;
    // Baked tables of 32³ colours: the looks blended from (`from_`) and to (`to_`) and the look
    // now before blendAmount (`mix_`).
    std::vector<Vec3> from_, to_, mix_;
    // The colours drawn (the mix after blendAmount) in whole numbers, 128ths of a level, each
    // cell beside its neighbour in red: red, next red, green, next green, blue, next blue, 0, 0.
    // One multiply-add of a pair by its two weights is the step along red.
    struct alignas(16) CellPair {
        int16_t v[8];
    };
    std::vector<CellPair> drawn_;
    bool lookDirty_ = true;
    bool mixDirty_ = true;
    bool identity_ = true;  // the mix leaves every colour as it is
    float bakedAmount_ = -1;
};

}  // namespace Engine
