/*
 * Checks what the analytics service sends and what it reports back. A service call builds a named
 * event with parameters, passes it to the installed sink, logs it with the sink's result and
 * returns true when that result is Ok. Most tests install a sink that keeps the events in memory,
 * one writes to a real file, and one removes the sink to see the call fail.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Analytics.hpp"
#include "skins/platform/EngineAnalyticsService.hpp"
#include "support/EngineFixture.hpp"
#include "SkinsFixture.hpp"

namespace {

using namespace Brem;

/// Keeps every event and answers what it is told.
class RecordingSink : public Engine::IAnalyticsSink {
public:
    struct Event {
        std::string name;
        Engine::AnalyticsParameters parameters;
    };
    std::vector<Event> events;
    // Returned for every event until a test changes it, which lets a test play a refusing backend.
    Engine::AnalyticsResult answer = Engine::AnalyticsResult::Ok;

    // The event is kept even when the answer is a refusal.
    Engine::AnalyticsResult Record(const std::string& name, const Engine::AnalyticsParameters& parameters) override {
        events.push_back({name, parameters});
        return answer;
    }
};

class AnalyticsTest : public SkinsTest::SkinsFixture {
protected:
    AnalyticsTest() { Engine::Analytics::SetSink(sink); }
    // The sink is static state, so it is removed here or the next test would still send to this
    // one's.
    ~AnalyticsTest() override { Engine::Analytics::SetSink(nullptr); }

    // Created before the constructor body installs it. The fixture shares ownership, so the events
    // stay readable after another sink has taken its place.
    std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
};

TEST_F(AnalyticsTest, TheEndingEventCarriesItsFourParametersAndIsLogged) {
    EngineAnalyticsService analytics;
    EXPECT_TRUE(analytics.SendEndingUnlockedEvent({EndingTypes::PickupAnvil, 10, 3, 61.5f}));

    ASSERT_EQ(sink->events.size(), 1u);
    EXPECT_EQ(sink->events[0].name, "EndingUnlocked");
    // The ending travels as its name, not its number. The three numbers follow in the order of the
    // record: 10 endings, 3 items and 61.5 s of play.
    const Engine::AnalyticsParameters expected = {{"ending_type", std::string("PickupAnvil")},
                                                  {"endings_unlocked", 10},
                                                  {"items_obtained", 3},
                                                  {"playing_time", 61.5f}};
    EXPECT_EQ(sink->events[0].parameters, expected);
    EXPECT_TRUE(console.Contains("Analytics Event sent: EndingUnlocked\nparameters: \n{\n\tending_type = PickupAnvil\n"
                                 "\tendings_unlocked = 10\n\titems_obtained = 3\n\tplaying_time = 61.5\n}\nresult: Ok"));
}

TEST_F(AnalyticsTest, AFunnelStepIsSentByItsName) {
    EngineAnalyticsService analytics;
    EXPECT_TRUE(analytics.SendFTUXEvent("LeaveBed"));
    EXPECT_TRUE(analytics.SendFTUXEvent("UseItem"));
    ASSERT_EQ(sink->events.size(), 2u);
    EXPECT_EQ(sink->events[1].name, "FTUX");
    // The event name is the same for all steps, and the step itself is the "id" parameter.
    EXPECT_EQ(sink->events[1].parameters, (Engine::AnalyticsParameters{{"id", std::string("UseItem")}}));
}

TEST_F(AnalyticsTest, ARefusedEventIsReportedAsAFailure) {
    EngineAnalyticsService analytics;
    sink->answer = Engine::AnalyticsResult::TooManyRequests;
    EXPECT_FALSE(analytics.SendFTUXEvent("StartGame"));
    EXPECT_TRUE(console.Contains("result: TooManyRequests"));

    // Sending without a sink is allowed: the call logs NotInitialized and returns false.
    Engine::Analytics::SetSink(nullptr);
    EXPECT_FALSE(analytics.SendEndingUnlockedEvent({EndingTypes::PickupAnvil, 1, 0, 1}));
    EXPECT_TRUE(console.Contains("result: NotInitialized"));
}

TEST_F(AnalyticsTest, TheLocalSinkAppendsOneLinePerEventToItsFile) {
    const auto file = TempDir() / "analytics.log";
    Engine::Analytics::SetSink(std::make_shared<Engine::LocalFileAnalyticsSink>(file));
    EngineAnalyticsService analytics;
    EXPECT_TRUE(analytics.SendFTUXEvent("StartGame"));
    EXPECT_TRUE(analytics.SendFTUXEvent("LoadGame"));

    // Read while the sink is still installed, so each line must have reached the file by the time
    // the send call returns.
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{R"({"event":"FTUX","parameters":{"id":"StartGame"}})",
                                               R"({"event":"FTUX","parameters":{"id":"LoadGame"}})"}));
}

TEST_F(AnalyticsTest, TheNullServiceSendsNothing) {
    Services::DummyAnalyticsService none;
    // A sink is installed here, so the false result and the empty list come from the null service
    // itself.
    EXPECT_FALSE(none.SendFTUXEvent("StartGame"));
    EXPECT_FALSE(none.SendEndingUnlockedEvent({}));
    EXPECT_TRUE(sink->events.empty());
}

}  // namespace
