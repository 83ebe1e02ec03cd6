/*
 * Answers the calls of the skin service with fixed results: finding or setting a skin succeeds at
 * once, while a random skin, `Subscribe` and `Unsubscribe` are rejected.
 */
#pragma once
#include "services/contracts/PlatformServices.hpp"

namespace RunTests {

/// A skin service for tests that only watch the skins put on the hero: nothing is available
/// and nothing user-made exists; the tests' fakes override what they record.
class NullHeroSkins : public Brem::Services::IHeroSkinsService {
public:
    // The callback is dropped and never called; the token 0 cannot be used to remove anything, as
    // removal answers false.
    Brem::EventToken AddOnSpritesChange(std::function<void(const Brem::Services::SpriteDictionary&)>) override {
        return 0;
    }
    bool RemoveOnSpritesChange(Brem::EventToken) override { return false; }
    Brem::Services::SkinDataInfo Current() const override { return {}; }
    const Brem::ObservableList<Brem::Services::SkinDataInfo>& AllAvailable() const override { return available; }
    Engine::Promise<Brem::Services::SkinDataInfo> RandomNew() override {
        return Refused<Brem::Services::SkinDataInfo>();
    }
    Engine::Promise<Brem::Services::SkinDataInfo> Find(const Brem::Services::SkinDataInfo& skin) override {
        // Hands back the skin asked for without looking whether it exists.
        return Engine::Promise<Brem::Services::SkinDataInfo>::Resolved(skin);
    }
    Engine::Promise<Brem::Services::SkinDataInfo> Find(Brem::HeroSkinTypes skin) override {
        // Goes through the virtual overload above, so a fake that overrides that one changes this
        // answer too.
        return Find(Brem::Services::SkinDataInfo(skin));
    }
    Engine::Promise<void> Set(Brem::HeroSkinTypes) override { return Engine::Promise<void>::Resolved(); }
    Engine::Promise<void> Set(const Brem::Services::SkinDataInfo&) override {
        return Engine::Promise<void>::Resolved();
    }
    Engine::Promise<Brem::Services::SkinDataInfo> Subscribe(std::uint64_t) override {
        return Refused<Brem::Services::SkinDataInfo>();
    }
    Engine::Promise<void> Unsubscribe(std::uint64_t) override { return Refused<void>(); }
    void Refresh() override {}
    void SetRandomAvailable() override {}

private:
    template <class T> static Engine::Promise<T> Refused() {
        // The promise is already rejected when returned, so callers take their error path instead
        // of waiting.
        return Engine::Promise<T>::Rejected(Brem::Services::NotSupportedError("not in this test"));
    }
    // A member because `AllAvailable` returns a reference; nothing here fills it.
    Brem::ObservableList<Brem::Services::SkinDataInfo> available;
};

}  // namespace RunTests
