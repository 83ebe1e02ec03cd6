#pragma once
#include <functional>

#include "engine/Component.hpp"

namespace Engine {
class SceneObject;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

/// The parent of the level's hint papers: at the start of a run it leaves lying only a few of
/// the papers whose hints the slot has not collected, never more than there are endings left to
/// unlock, and deactivates the rest.
class HintPapersManager : public Engine::Component {
public:
    /// How many papers a run offers at most.
    int maxVisiblePapers = 0;

    /// Gives a uniformly random index below its argument (which is at least 1); an empty
    /// function puts back the manager's own generator.
    static void SetRandomSource(std::function<int(int)> source);

    static void Describe(Engine::TypeBuilder<HintPapersManager>& t);

    /// The paper of that id (the child at that index); nullptr when there is none.
    Engine::SceneObject* GetPaper(int id) const;

protected:
    void Start() override;

private:
    static int RandomIndex(int count);
    static std::function<int(int)>& Source();
};

}  // namespace Brem
