#include <gtest/gtest.h>

#include "PresentationFixture.hpp"
#include "engine/Transform.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "presentation/camera/Parallax.hpp"
#include "presentation/camera/ParallaxBgManager.hpp"

namespace {

using namespace Brem;
using namespace PresentationTests;

class ParallaxTest : public PresentationFixture {
protected:
    void SetUp() override {
        cameraObject = Build("Main Camera", [&](Engine::SceneObject& o) {
            camera = o.AddComponent<Engine::Camera>();
            o.AddComponent<Engine::CameraRig>();
        });
    }
    void MoveCamera(Engine::Vec3 p) {
        cameraObject->GetTransform().SetPosition(p);
        Step();
    }
    Engine::SceneObject* Layer(const std::string& name, Engine::Vec3 at, Engine::Transform* parent) {
        Engine::SceneObject* o = world->CreateObject(name, parent);
        o->GetTransform().SetPosition(at);
        return o;
    }
    Engine::SceneObject* cameraObject = nullptr;
    Engine::Camera* camera = nullptr;
};

TEST_F(ParallaxTest, WeightedLayersScaleWithTheCameraAndItsZoom) {
    Engine::SceneObject *still = nullptr, *far = nullptr;
    Parallax* parallax = nullptr;
    Build("Backgrounds", [&](Engine::SceneObject& o) {
        parallax = o.AddComponent<Parallax>();
        still = Layer("Still", {3, 3, 0}, &o.GetTransform());
        far = Layer("Far", {0, 0, 0}, &o.GetTransform());
        parallax->layers.push_back({still, 0, {}});
        parallax->layers.push_back({far, 5.625f, {2, 1}});
    });
    camera->orthographicSize = 11.25f;
    MoveCamera({20, 11, -10});
    EXPECT_EQ(still->GetTransform().Position(), (Engine::Vec3{0, 0, 0})) << "weight 0 stays at the origin";
    // (camera - offset) x 5.625 / 11.25 = half of it.
    EXPECT_EQ(far->GetTransform().Position(), (Engine::Vec3{9, 5, -5}));

    camera->orthographicSize = 22.5f;
    MoveCamera({20, 11, -10});
    EXPECT_EQ(far->GetTransform().Position(), (Engine::Vec3{4.5f, 2.5f, -2.5f})) << "twice the size, half the way";

    parallax->baseWeight = 2;
    MoveCamera({20, 11, -10});
    EXPECT_EQ(far->GetTransform().Position(), (Engine::Vec3{9, 5, -5}));
}

TEST_F(ParallaxTest, SpeedLayersMoveByTheirShareOfTheCamerasWay) {
    Engine::SceneObject *sky = nullptr, *ground = nullptr, *half = nullptr;
    Parallax1* parallax = nullptr;
    Build("Backgrounds", [&](Engine::SceneObject& o) {
        parallax = o.AddComponent<Parallax1>();
        parallax->rootPosition = {10, 4, 0};
        sky = Layer("Sky", {2, 1, 0}, &o.GetTransform());
        ground = Layer("Ground", {4, 2, 0}, &o.GetTransform());
        half = Layer("Half", {6, 2, 0}, &o.GetTransform());
        parallax->layers.push_back({sky, 1});
        parallax->layers.push_back({ground, 0});
        parallax->layers.push_back({half, 0.5f});
    });
    MoveCamera({30, 8, -10});
    ASSERT_EQ(parallax->InitialPositions().size(), 3u);
    EXPECT_EQ(parallax->InitialPositions()[1], (Engine::Vec3{6, 2, 0}));
    const Engine::Vec3 skyAt = sky->GetTransform().Position();
    EXPECT_FLOAT_EQ(skyAt.x, 30) << "speed 1 stays with the camera";
    EXPECT_FLOAT_EQ(skyAt.y, 8);
    EXPECT_FLOAT_EQ(skyAt.z, -10);
    EXPECT_FLOAT_EQ(ground->GetTransform().Position().x, 6) << "speed 0 stays at its reference";
    EXPECT_FLOAT_EQ(ground->GetTransform().Position().y, 2);
    // Reference 10-6, 4-2 = (4, 2): 4 + (30 - 4) x 0.5, 2 + (8 - 2) x 0.5.
    EXPECT_FLOAT_EQ(half->GetTransform().Position().x, 17);
    EXPECT_FLOAT_EQ(half->GetTransform().Position().y, 5);
    EXPECT_EQ(parallax->RootOffset(), (Engine::Vec3{26, 6, -10}));
}

TEST_F(ParallaxTest, EditingCommandsRebuildTheLayers) {
    Engine::LayerMask::SetLayerName(12, "Parallax1");
    Parallax* parallax = nullptr;
    Engine::SceneObject* backgrounds =
        Build("Backgrounds", [&](Engine::SceneObject& o) { parallax = o.AddComponent<Parallax>(); });
    Engine::SceneObject* layer0 = Layer("Layer0", {}, &backgrounds->GetTransform());
    Engine::SceneObject* layer1 = Layer("Layer1", {}, &backgrounds->GetTransform());
    parallax->FillWitchChildren();
    ASSERT_EQ(parallax->layers.size(), 2u);
    EXPECT_EQ(parallax->layers[1].layer.Get(), layer1);
    EXPECT_FLOAT_EQ(parallax->layers[1].weight, 0);

    Engine::SceneObject* old = world->CreateObject("Old");
    Engine::SceneObject* group = Layer("Group", {}, &old->GetTransform());
    Engine::SceneObject* tree = Layer("Tree", {7, 3, 0}, &group->GetTransform());
    tree->SetLayer(12);
    tree->GetTransform().SetRotation(15);
    tree->AddComponent<Engine::SpriteRenderer>();
    Layer("Unlayered", {1, 1, 0}, &group->GetTransform());
    parallax->oldBackgrounds = old;
    parallax->GenerateBackgrounds();
    ASSERT_EQ(layer1->GetTransform().Children().size(), 1u);
    EXPECT_TRUE(layer0->GetTransform().Children().empty());
    Engine::SceneObject& copy = layer1->GetTransform().Children()[0]->Owner();
    EXPECT_EQ(copy.Name(), "Tree");
    EXPECT_EQ(copy.Layer(), 0);
    EXPECT_EQ(copy.GetTransform().Position(), (Engine::Vec3{7, 3, 0}));
    EXPECT_FLOAT_EQ(copy.GetTransform().Rotation(), 15);

    parallax->OderLayers();
    EXPECT_EQ(copy.GetComponent<Engine::SpriteRenderer>()->sortingOrder, 1 - 2 * 100);

    parallax->RemoveAssets();
    Step();
    EXPECT_TRUE(layer1->GetTransform().Children().empty());
    EXPECT_EQ(backgrounds->GetTransform().Children().size(), 2u);

    Parallax1* speeds = nullptr;
    Engine::SceneObject* other = Build("Other", [&](Engine::SceneObject& o) { speeds = o.AddComponent<Parallax1>(); });
    speeds->GenerateLayers();
    ASSERT_EQ(other->GetTransform().Children().size(), 6u);
    EXPECT_EQ(other->GetTransform().Children()[5]->Owner().Name(), "Layer5");
    Engine::LayerMask::ResetToDefaults();
}

TEST_F(ParallaxTest, BackgroundManagerSwapsAndRestoresTheFiveLayers) {
    std::vector<Engine::SpriteRenderer*> renderers;
    std::vector<Engine::SpriteRef> day, night;
    ParallaxBgManager* manager = nullptr;
    Build("Mountains", [&](Engine::SceneObject& o) {
        manager = o.AddComponent<ParallaxBgManager>();
        for (int i = 0; i < 5; ++i) {
            auto* r =
                world->CreateObject("M" + std::to_string(i), &o.GetTransform())->AddComponent<Engine::SpriteRenderer>();
            day.push_back(Engine::Sprites::Solid(2, 2, {200, 200, 255, 255}));
            night.push_back(Engine::Sprites::Solid(2, 2, {20, 20, 60, 255}));
            r->sprite = day.back();
            renderers.push_back(r);
        }
        manager->mountains_0 = renderers[0];
        manager->mountains_1 = renderers[1];
        manager->mountains_2 = renderers[2];
        manager->mountains_3 = renderers[3];
        manager->mountains_4 = renderers[4];
    });
    Step();
    manager->SetSprites(night[0], night[1], night[2], night[3], night[4]);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(renderers[static_cast<size_t>(i)]->sprite, night[static_cast<size_t>(i)]);
    manager->RestoreSprites();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(renderers[static_cast<size_t>(i)]->sprite, day[static_cast<size_t>(i)]);
}

}  // namespace
