#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.hpp"
#include "engine/Routine.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/serialization/JsonSceneSource.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/Resources.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

// Components whose results depend on the order they run in and on the clock, so that any
// difference between two runs (order, time steps, creation at run time) shows in the transforms.

/// Circles its starting place and turns.
class Orbit : public Component {
public:
    float radius = 1;
    float rate = 1;

protected:
    void Start() override { origin_ = GetTransform().LocalPosition(); }
    void Update() override {
        const float t = static_cast<float>(GetWorld().GetTime().time) * rate;
        GetTransform().SetLocalPosition(origin_ + Vec3(radius * std::cos(t), radius * std::sin(t), 0));
        GetTransform().SetLocalRotation(GetTransform().LocalRotation() + 40 * rate * GetWorld().GetTime().deltaTime);
    }

private:
    Vec3 origin_;
};

/// Closes a share of the distance to its target every fixed step: it sees the target where the
/// target's own component has (or has not yet) put it.
class Chase : public Component {
public:
    Handle<SceneObject> target;
    float share = 0.5f;

protected:
    void FixedUpdate() override {
        if (SceneObject* t = target.Get()) {
            Vec3 p = GetTransform().Position();
            GetTransform().SetPosition(p + (t->GetTransform().Position() - p) * share);
        }
    }
};

/// Grows and shrinks in steps from a routine that waits scaled seconds.
class Breathe : public Component {
public:
    float pause = 0.1f;

protected:
    void Start() override { StartRoutine(Run()); }

private:
    Routine Run() {
        for (int i = 0;; ++i) {
            co_await WaitSeconds{pause};
            float s = 1 + 0.1f * static_cast<float>(i % 5);
            GetTransform().SetLocalScale({s, 2 - s, 1});
        }
    }
};

/// Copies an object every few frames and destroys each copy some frames later.
class Spawn : public Component {
public:
    Handle<SceneObject> original;
    int every = 5;
    int lifetime = 10;

protected:
    void Update() override {
        ++frame_;
        if (SceneObject* o = original.Get(); o && frame_ % every == 0) {
            SceneObject* copy = Templates::Instantiate(*o);
            copy->GetTransform().SetPosition(copy->GetTransform().Position() +
                                             Vec3(0.25f * static_cast<float>(frame_ % 3), 0, 0));
            live_.push_back({Handle<SceneObject>(copy), frame_ + lifetime});
        }
        while (!live_.empty() && live_.front().until <= frame_) {
            if (SceneObject* c = live_.front().copy.Get()) GetWorld().Destroy(c);
            live_.pop_front();
        }
    }

private:
    struct Copy {
        Handle<SceneObject> copy;
        int until;
    };
    int frame_ = 0;
    std::deque<Copy> live_;
};

void RegisterTypes() {
    TypeRegistry::Component<Orbit>("Orbit").Field("radius", &Orbit::radius).Field("rate", &Orbit::rate);
    TypeRegistry::Component<Chase>("Chase").Field("target", &Chase::target).Field("share", &Chase::share);
    TypeRegistry::Component<Breathe>("Breathe").Field("pause", &Breathe::pause);
    TypeRegistry::Component<Spawn>("Spawn")
        .Field("original", &Spawn::original)
        .Field("every", &Spawn::every)
        .Field("lifetime", &Spawn::lifetime);
}

/// One object's pose, as the bits of its floats.
struct Pose {
    std::string path;
    std::vector<uint32_t> bits;
    bool operator==(const Pose&) const = default;
};

void Collect(const Transform& t, const std::string& parent, std::vector<Pose>& out) {
    Pose p;
    p.path = parent.empty() ? t.Owner().Name() : parent + "/" + t.Owner().Name();
    const Vec3 pos = t.Position(), local = t.LocalPosition(), scale = t.LossyScale();
    for (float f : {pos.x, pos.y, pos.z, local.x, local.y, local.z, t.Rotation(), scale.x, scale.y, scale.z})
        p.bits.push_back(std::bit_cast<uint32_t>(f));
    out.push_back(p);
    for (const Transform* c : t.Children()) Collect(*c, p.path, out);
}

std::vector<Pose> Poses(const World& world) {
    std::vector<Pose> out;
    for (const Transform* r : world.Roots())
        if (!r->Owner().IsDestroyRequested()) Collect(*r, "", out);
    return out;
}

class Determinism : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        RegisterTypes();
        Application::SetContentPath(std::filesystem::path(PIXELRUN_TEST_SOURCE_DIR) / "engine" / "data");
        Resources::ClearCache();
    }
    void TearDown() override {
        Resources::ClearCache();
        Application::SetContentPath({});
    }

    /// A fresh world with the scene loaded, stepped `frames` times with a fixed dt of a sixtieth
    /// of a second (not a multiple of the fixed step, so the accumulator carries remainders).
    static std::vector<Pose> Run(int frames) {
        World run;
        run.SetSceneSource(std::make_shared<JsonSceneSource>());
        run.LoadSceneImmediate("Scenes/Determinism");
        for (int i = 0; i < frames; ++i) run.Step(1.0f / 60.0f);
        return Poses(run);
    }
};

TEST_F(Determinism, TwoRunsOfASceneGiveBitIdenticalTransforms) {
    const std::vector<Pose> start = Run(0);
    const std::vector<Pose> first = Run(150);
    const std::vector<Pose> second = Run(150);

    // The run changed the scene: things moved and copies were made at run time.
    ASSERT_NE(first, start);
    EXPECT_GT(first.size(), start.size());

    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].path, second[i].path) << "object " << i;
        EXPECT_EQ(first[i].bits, second[i].bits) << "object " << first[i].path;
    }
}

}  // namespace
