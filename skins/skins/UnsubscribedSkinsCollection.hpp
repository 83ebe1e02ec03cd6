#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "services/util/ObservableList.hpp"
#include "skins/skins/SkinCollection.hpp"

namespace Brem {

/// How far the catalogue has been read.
enum class CollectionState { Loaded = 0, Loading = 1, Full = 2 };

/// The paged catalogue of other players' skins that are not installed, read page by page as
/// random new skins are asked for; it only grows.
class UnsubscribedSkinsCollection {
public:
    UnsubscribedSkinsCollection();

    /// One skin by id, fetched from the content service when not known yet.
    Engine::Promise<Services::SkinDataInfo> Get(std::uint64_t ID);
    Engine::Promise<Services::SkinDataInfo> operator[](std::uint64_t ID) { return Get(ID); }
    /// A random catalogue skin whose id is none of `excludedRequest`'s, reading further pages
    /// as needed.
    Engine::Promise<Services::SkinDataInfo> Random(const ObservableList<Services::SkinDataInfo>& excludedRequest,
                                                   bool allDownloaded);

    CollectionState State() const { return state; }
    std::uint32_t NextPage() const { return nextPage; }
    std::size_t Count() const { return dictionary.Count(); }

private:
    using Skins = std::vector<std::shared_ptr<Services::SkinData>>;

    Services::SkinDataInfo Wrap(std::uint64_t ID) const;
    void TryGetRandomSkin(std::vector<std::uint64_t> excluded, const Skins& skins,
                          Engine::Promise<Services::SkinDataInfo> promise);
    Engine::Promise<Skins> LoadNextPage();
    void ChangeState(CollectionState next);

    SkinDictionary dictionary;
    std::shared_ptr<Services::IModService> modService;
    std::uint32_t nextPage = 1;
    CollectionState state = CollectionState::Loaded;
    std::vector<std::function<void()>> onLoaded;
};

}  // namespace Brem
