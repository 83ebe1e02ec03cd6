#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/Application.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/PhysicsSettings.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/Resources.hpp"
#include "kit/KitTypes.hpp"
#include "presentation/PresentationTypes.hpp"
#include "presentation/cinematics/CinematicTypes.hpp"
#include "presentation/narration/NarrationTypes.hpp"
#include "run/GameplayFixture.hpp"
#include "run/NullHeroSkins.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "skins/SkinsTypes.hpp"
#include "skins/jails/HeroJail.hpp"
#include "skins/jails/JailSpawner.hpp"
#include "skins/jails/SkinJailProvider.hpp"
#include "world/WorldTypes.hpp"

namespace SkinsTests {

/// A skin service that hands out catalogue skins (ids from 100 on, by an unknown author), or
/// refuses them, and records the installations asked of it; they are answered at once, or held
/// for the test to answer.
class JailSkins : public RunTests::NullHeroSkins {
public:
    bool refuse = false;
    bool holdSubscriptions = false;
    int asked = 0;
    std::uint64_t next = 100;
    std::function<void()> onRandomNew;
    std::vector<Engine::Promise<Brem::Services::SkinDataInfo>> subscriptions;
    std::vector<std::uint64_t> subscribed;
    std::vector<std::uint64_t> unsubscribed;
    Engine::SpriteRef stand = Engine::Sprites::Solid(16, 16, {200, 40, 40, 255}, {0.5f, 0}, "Viri_Stand");

    Brem::Services::SkinDataInfo Skin(std::uint64_t id) const {
        auto data = std::make_shared<Brem::Services::SkinData>();
        data->ID = id;
        data->name = "Skin " + std::to_string(id);
        data->owner = "[unknown]";
        data->sprites.SetValue({{"Viri_Stand", stand}});
        return Brem::Services::SkinDataInfo(Brem::Services::SkinSourceType::Unsubscribed, data);
    }

    Engine::Promise<Brem::Services::SkinDataInfo> RandomNew() override {
        ++asked;
        if (onRandomNew) onRandomNew();
        if (refuse)
            return Engine::Promise<Brem::Services::SkinDataInfo>::Rejected(
                Brem::Services::NotSupportedError("Random new skins is not suported"));
        return Engine::Promise<Brem::Services::SkinDataInfo>::Resolved(Skin(next++));
    }
    Engine::Promise<Brem::Services::SkinDataInfo> Subscribe(std::uint64_t id) override {
        subscribed.push_back(id);
        if (holdSubscriptions) return subscriptions.emplace_back();
        return Engine::Promise<Brem::Services::SkinDataInfo>::Resolved(Skin(id));
    }
    Engine::Promise<void> Unsubscribe(std::uint64_t id) override {
        unsubscribed.push_back(id);
        return Engine::Promise<void>::Resolved();
    }
};

/// The run's small scene (a floor under x -100 to 100, top at 0) with the jail service of the
/// editions that spawn jails, and a spawner of cages built on demand.
class JailFixture : public RunTests::GameplayFixture {
protected:
    JailFixture() {
        dt = 1.0f / 60;
        Brem::RegisterPresentationTypes();
        Brem::RegisterNarrationTypes();
        Brem::RegisterCinematicTypes();
        Stridekit::RegisterKitTypes();
        Brem::RegisterWorldTypes();
        Brem::RegisterSkinsTypes();
        // The shipped templates name the game's layers.
        Engine::PhysicsSettings::LoadFile((Engine::Application::ContentPath() / "Settings" / "Physics.json").string())
            .Apply();
        ProvideJails();
        BuildScene();
        Listen<Brem::Services::SkinJailServiceUtils::Messages::E_OnJailOpened>(
            [this](const Brem::Services::SkinJailServiceUtils::Messages::E_OnJailOpened& e) { opened.push_back(e.id); });
    }

    ~JailFixture() override { previousPhysics_.Apply(); }

    /// The jail service over the main database (and an options database, which a persist of
    /// every database writes too).
    void ProvideJails() {
        Brem::Core::Provide<Brem::Services::IOptionsDatabase>(
            [] { return std::make_shared<Brem::Services::MemoryDatabase>(); });
        Brem::Core::Provide<Brem::Services::ISkinJailService>([] { return std::make_shared<Brem::SkinJailProvider>(); });
    }
    void UseJailSkins() {
        fakes = std::make_shared<JailSkins>();
        Brem::Core::Provide<Brem::Services::IHeroSkinsService>([f = fakes] { return f; });
    }

    /// A spawner at (x, 0) with `count` hidden cages at (x + 2 i, 4), each freeing the shipped figure.
    void BuildJails(int count, float x = 0) {
        spawner = world->CreateObject("Jails");
        spawner->GetTransform().SetPosition({x, 0, 0});
        auto figure = Engine::Resources::Load<Engine::ObjectTemplate>("World/Prefabs/RescuedHero");
        world->BeginBatch();
        for (int i = 0; i < count; ++i) {
            Engine::SceneObject* cage = world->CreateObject("Cage " + std::to_string(i), &spawner->GetTransform());
            cage->GetTransform().SetLocalPosition({2.0f * static_cast<float>(i), 4, 0});
            cage->SetActive(false);
            auto* look = cage->AddComponent<Engine::SpriteRenderer>();
            look->sprite = closedSprite;
            cage->AddComponent<Engine::BoxCollider2D>()->SetSize({1, 1});
            Engine::SceneObject* inside = world->CreateObject("Captured", &cage->GetTransform());
            auto* jail = cage->AddComponent<Brem::HeroJail>();
            jail->rescuedHeroNPC = figure;
            jail->capturedHero = inside;
            jail->jailSpriteRenderer = look;
            jail->openJailSprite = openSprite;
        }
        spawner->AddComponent<Brem::JailSpawner>();
        world->EndBatch();
    }

    Brem::HeroJail& Cage(int id) {
        return *spawner->GetTransform().GetChild(static_cast<size_t>(id))->Owner().GetComponent<Brem::HeroJail>();
    }
    Engine::SpriteRenderer& Renderer(Brem::HeroJail& jail) { return *jail.jailSpriteRenderer.Get(); }
    int ActiveCages() const {
        int active = 0;
        for (size_t i = 0; i < spawner->GetTransform().ChildCount(); ++i)
            active += spawner->GetTransform().GetChild(i)->Owner().ActiveSelf() ? 1 : 0;
        return active;
    }
    /// The errors written to the console so far, one a line.
    std::string Errors() const {
        std::string errors;
        for (const auto& e : console.Entries())
            // A first start has no stored list: the database says so once, by design.
            if (e.level == Engine::ConsoleLevel::Error && e.text.find("not found in database") == std::string::npos)
                errors += e.text + "\n";
        return errors;
    }
    Brem::Services::ISkinJailService& Jails() { return *Brem::Core::Get<Brem::Services::ISkinJailService>(); }

    std::shared_ptr<JailSkins> fakes = std::make_shared<JailSkins>();
    Engine::SceneObject* spawner = nullptr;
    std::vector<int> opened;
    Engine::SpriteRef closedSprite = Engine::Sprites::Solid(8, 8, {90, 90, 90, 255});
    Engine::SpriteRef openSprite = Engine::Sprites::Solid(8, 8, {200, 200, 200, 255});

private:
    Engine::PhysicsSettings previousPhysics_ = Engine::PhysicsSettings::Current();
};

}  // namespace SkinsTests
