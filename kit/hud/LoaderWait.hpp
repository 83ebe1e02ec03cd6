#pragma once
#include <functional>

#include "character/core/EventRecords.hpp"
#include "character/persistence/CharacterLoader.hpp"
#include "engine/Object.hpp"

namespace Stridekit {

/// A widget's wait for the scene's character loader: one subscription to CharacterLoaded,
/// dropped again when the widget goes.
class LoaderWait {
public:
    using Handler = std::function<void(Engine::Component& sender, const CharacterEventArgs& args)>;

    LoaderWait() = default;
    LoaderWait(const LoaderWait&) = delete;
    LoaderWait& operator=(const LoaderWait&) = delete;
    ~LoaderWait() { Release(); }

    /// The given loader, else the scene's first; none when there is none.
    static CharacterLoader* Find(CharacterLoader* given) {
        return given ? given : CharacterLoader::GetCharacterLoader();
    }

    void Wait(CharacterLoader& loader, Handler handler) {
        Release();
        loader_ = &loader;
        id_ = loader.CharacterLoaded.Add(std::move(handler));
    }
    void Release() {
        if (CharacterLoader* l = loader_.Get(); l && id_ != 0) l->CharacterLoaded.Remove(id_);
        loader_ = nullptr;
        id_ = 0;
    }

private:
    Engine::Handle<CharacterLoader> loader_;
    HandlerList<CharacterEventArgs>::Id id_ = 0;
};

}  // namespace Stridekit
