/*
 * Runs the game in-process without a window and follows one save from the request to the file.
 * SetUp loads the services, the first scene and the test level, and keeps the systems through
 * which the framebuffer is read. The test takes the corner's pixels as a baseline, changes the
 * database, asks for a save and then steps frame by frame, recording the icon's alpha, the changed
 * pixels and the frame of the write. The container and the database registry are process-wide, so
 * they are reset around each run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/GameSystems.hpp"
#include "app/ProviderList.hpp"
#include "app/TypeList.hpp"
#include "engine/Application.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/serialization/JsonSceneSource.hpp"
#include "engine/serialization/Resources.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "services/container/Core.hpp"
#include "services/container/GameInitializer.hpp"
#include "services/database/BinaryFileDatabase.hpp"
#include "services/database/DatabaseUtils.hpp"
#include "services/database/IDataBase.hpp"
#include "services/database/SaveInProgressController.hpp"
#include "support/EngineFixture.hpp"

namespace {

using namespace Engine;
using Brem::Services::SaveInProgressController;

// The game as the executable runs it headless (every type, the game's systems, the start-up, the
// first scene and then the test level), with its data folder in a temporary one; a save is asked
// for as a scene change asks for it.
class SavingIndicatorRun : public TestSupport::EngineFixture {
protected:
    // The fixed step of 1/60 s lets the test turn frame numbers into seconds; the resets drop
    // whatever an earlier test in the same process left registered.
    SavingIndicatorRun() {
        dt = 1.0f / 60;
        Brem::Core::Reset();
        Brem::Services::DatabaseUtils::Reset();
    }
    ~SavingIndicatorRun() override {
        // The world goes first, while the container and the registry are still filled; left to the
        // base class, it would be released only after both resets.
        world.reset();
        Brem::Services::DatabaseUtils::Reset();
        Brem::Core::Reset();
    }
    void SetUp() override {
        Application::SetPersistentDataPath(TempDir());
        App::RegisterAllTypes();
        App::ApplyPhysicsSettings();
        Resources::ClearCache();
        systems = App::AddGameSystems(*world, nullptr, AudioOutput::Silent);
        systems.render->drawWithoutPresenter = true;  // every frame is looked at
        world->SetSceneSource(std::make_shared<JsonSceneSource>());
        world->SetBuildList(JsonSceneSource::LoadBuildList());
        ASSERT_TRUE(Brem::GameInitializer::Load(
            Brem::ProviderList::AddTo, Brem::Services::Bootstrapper::SelectorEnvironment{{}, [] { return false; }}));
        world->LoadSceneImmediate(world->BuildList().front());
        world->LoadSceneImmediate("Scenes/TestLevel");
        Step();
    }
    void TearDown() override {
        Resources::ClearCache();
        LayerMask::ResetToDefaults();
        Application::SetPersistentDataPath({});
    }

    /// The indicator's corner of the last frame (the bottom right of the picture).
    std::vector<Color32> Corner() const {
        const Framebuffer& f = systems.render->GetFramebuffer();
        std::vector<Color32> out;
        // 26 columns by 24 rows, 624 pixels, read row by row; a smaller framebuffer would lead to
        // negative coordinates.
        for (int row = f.Height() - 24; row < f.Height(); ++row)
            for (int x = f.Width() - 26; x < f.Width(); ++x) out.push_back(f.GetPixel(x, row));
        return out;
    }
    static int Differences(const std::vector<Color32>& a, const std::vector<Color32>& b) {
        int n = 0;
        for (size_t i = 0; i < a.size(); ++i) n += a[i] == b[i] ? 0 : 1;
        return n;
    }

    App::GameSystems systems;
};

TEST_F(SavingIndicatorRun, TheIndicatorShowsAndFadesAroundASave) {
    auto db = Brem::Core::Get<Brem::Services::IDataBase>();
    ASSERT_NE(db, nullptr);
    Step(40);  // the level's screen has faded in
    SaveInProgressController* indicator = SaveInProgressController::Instance();
    ASSERT_NE(indicator, nullptr) << "the file database brings the indicator onto the global canvas";
    CanvasGroup* group = indicator->canvasGroup.Get();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->alpha, 0);
    // Taken after the level's fade and before the save, so a later difference comes from the
    // indicator as long as nothing else moves in that corner.
    const std::vector<Color32> before = Corner();
    auto file = std::dynamic_pointer_cast<Brem::Services::BinaryFileDatabase>(db);
    ASSERT_NE(file, nullptr) << "this edition saves to files";

    // Gives the save something to write: the loop below recognises the write by the database
    // ceasing to be dirty.
    db->Set<int>("indicatorProbe", 1);
    Brem::Services::DatabaseUtils::PersistAllDatabases();
    const float shown = indicator->TimeDisplaying();
    EXPECT_GE(shown, indicator->minTimeToDisplayIcon);
    EXPECT_LE(shown, indicator->maxTimeToDisplayIcon);

    std::vector<float> alpha;
    int writtenAt = -1, mostChanged = 0;
    // The extra 0.6 s leaves time for the fade out: with a display of 2 s the loop runs about 156
    // frames, and the write is expected near frame 60.
    for (int frame = 0; frame < static_cast<int>((shown + 0.6f) * 60); ++frame) {
        Step();
        alpha.push_back(group->alpha);
        if (writtenAt < 0 && !file->IsDirty()) writtenAt = frame;
        mostChanged = std::max(mostChanged, Differences(before, Corner()));
        // Halfway through, the picture a player sees while the game saves (PIXELRUN_SAVING_SHOT names
        // a PNG file to look at it).
        if (const char* shot = std::getenv("PIXELRUN_SAVING_SHOT"); shot && frame == static_cast<int>(shown * 30))
            systems.render->GetFramebuffer().GetImage().SavePng(shot);
    }
    // max_element gives the first of equal maxima, so the distance from the start is the frame in
    // which the peak is first reached, however long it is held.
    const auto peak = std::max_element(alpha.begin(), alpha.end());
    EXPECT_EQ(*peak, 1) << "fully shown";
    EXPECT_LT(peak - alpha.begin(), 30) << "shown within half a second";
    EXPECT_EQ(alpha.back(), 0) << "hidden again after the display";
    EXPECT_GT(mostChanged, 40) << "the minion is drawn in the corner";
    EXPECT_EQ(Differences(before, Corner()), 0) << "and gone again";
    ASSERT_GE(writtenAt, 0);
    EXPECT_NEAR(writtenAt / 60.0, shown / 2, 0.05) << "written halfway through the display";
    // A second database object over the same file shows that the value reached the disk; the
    // fallback 0 differs from the 1 that was set.
    Brem::Services::BinaryFileDatabase reopened((TempDir() / "data.sav").string(), false);
    EXPECT_EQ(reopened.Load<int>("indicatorProbe", 0).Value(), 1);
}

}  // namespace
