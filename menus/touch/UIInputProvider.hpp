#pragma once
#include <memory>
#include <string>

#include "engine/Object.hpp"
#include "engine/serialization/Resource.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/database/DatabaseValue.hpp"
#include "services/database/IDataBase.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

/// The default layout of the on-screen controls, a data asset.
class UIInputDataScriptableObject : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<UIInputDataScriptableObject>& t);
    Services::UIInputData data;
};

/// The on-screen touch controls of an edition that has them. The layout record lives in the
/// options database under DATA_KEY; every write of it is told to the change listeners and, through
/// the save listener, put into the options database's cache (it reaches the file at the next
/// persist). A stored gamepad mode is never started in: the game starts in the touch mode that
/// was active before it.
class UIInputProvider : public Services::IUIInputService {
public:
    static constexpr const char* DATA_KEY = "mobileControlsData";
    static constexpr const char* DEFAULT_DATA_PATH = "Data/Input/UIInputData";

    /// Loads the default layout (std::runtime_error "Default data not found in resources" when the
    /// asset is missing) and the stored one.
    UIInputProvider();

    EventToken AddOnDataChanged(DataChangedListener listener) override { return OnDataChanged.Add(std::move(listener)); }
    using IUIInputService::AddOnDataChanged;
    bool RemoveOnDataChanged(EventToken token) override { return OnDataChanged.Remove(token); }
    bool Available() const override { return true; }
    void SetInput(UIInput* input) override;
    Services::UIInputMode Mode() const override { return data_.mode; }
    void SetMode(Services::UIInputMode mode) override;
    Services::UIInputData Data() const override { return data_; }
    void SetData(const Services::UIInputData& value) override;
    bool AdjustmentMode() const override { return adjustmentMode_; }
    void SetAdjustmentMode(bool active) override;
    void NextMode() override;
    void Animate(Services::UIInputType type, Services::UIInputAnimation animation) override;
    void SetFunctionality(Services::UIInputType inputType, Services::UIInputFunctionality functionality) override;
    void ResetToDefault() override;
    bool TryGetInput(UIInput*& input) override;

    const Services::UIInputData& DefaultData() const { return defaultData_; }
    /// The top of the controls band as a fraction of the screen height (the current layout's).
    float ControlsScreenProportion() const override { return data_.controlsScreenProportion; }
    /// The stored touch source's pause button went down this frame (false without a source).
    bool PauseButtonDown() const override;

    MulticastEvent<const Services::UIInputDataChangeEvent&> OnDataChanged;

private:
    void CheckLoadedMode();

    int totalModes_ = 3;
    std::unique_ptr<Services::DatabaseValue<Services::UIInputData, Services::IOptionsDatabase>> persistentData_;
    bool adjustmentMode_ = false;
    Services::UIInputData defaultData_;
    Services::UIInputData data_;
    Engine::Handle<UIInput> input_;
};

}  // namespace Brem
