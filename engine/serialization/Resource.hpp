#pragma once
#include <string>

namespace Engine {

/// Something loaded by resource path through Resources (a data asset or an object template).
/// The path is the one it was loaded from ("Data/Bootstrapper/Platforms/Vanilla"); empty for
/// things made in code.
class Resource {
public:
    virtual ~Resource() = default;
    const std::string& ResourcePath() const { return resourcePath_; }
    /// The last part of the path ("Vanilla"), as the asset's name.
    std::string ResourceName() const;

private:
    friend class Resources;
    friend struct ResourceAccess;
    std::string resourcePath_;
};

/// Base of every data asset type (`TypeRegistry::Asset<T>("T")`). A data asset file reads
/// {"type": "T", ...fields}.
class DataAsset : public Resource {
public:
    /// The registered type name the asset was read as (empty for assets made in code).
    const std::string& AssetTypeName() const { return assetTypeName_; }

private:
    friend struct ResourceAccess;
    std::string assetTypeName_;
};

}  // namespace Engine
