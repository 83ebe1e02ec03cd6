#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

class RopeSection;

/// A climbable rope: the chain of sections (anchors included) among its children, ordered from
/// the top down.
class Rope : public Engine::Component {
public:
    /// Ordered top first.
    std::vector<Engine::Handle<RopeSection>> sections;

    virtual void Init();
    /// The section before this one, none for the first.
    virtual RopeSection* GetSectionAbove(const RopeSection& section) const;
    /// The section after this one, none for the last.
    virtual RopeSection* GetSectionBelow(const RopeSection& section) const;

    static void Describe(Engine::TypeBuilder<Rope>&) {}

protected:
    void Start() override { Init(); }

private:
    int IndexOf(const RopeSection& section) const;
};

}  // namespace Stridekit
