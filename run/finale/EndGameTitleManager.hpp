#pragma once
#include <string>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace Engine {
class Localize;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

/// The title cards between the places of the final journey: a term faded in, held and faded out.
class EndGameTitleManager : public Engine::Component {
public:
    Engine::Handle<Engine::Localize> text;
    float fadeInTime = 0.5f;
    float fadeOutTime = 0.5f;
    /// The card the test command shows, and for how long.
    std::string keyTest;
    float timeTest = 5;

    static EndGameTitleManager* Instance();
    /// Shows `term` as a card for `time` seconds, fades included (scaled time); a card still
    /// showing is finished at once. Nothing without a manager in the scene.
    static void ShowTitle(const std::string& term, float time);
    /// The test command: `keyTest` for `timeTest` seconds.
    void ShowTestTitle();

    Engine::CanvasGroup* Group() const { return group_.Get(); }

    static void Describe(Engine::TypeBuilder<EndGameTitleManager>& t);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void DoShowTitle(const std::string& term, float time);

    Engine::Handle<Engine::CanvasGroup> group_;
    Engine::Sequence sequence_;
};

}  // namespace Brem
