/*
 * Checks how a handler list calls, counts and removes its subscribers, including changes made by a
 * handler while a raise is under way. Handlers write to local counters or strings, and the tests
 * compare those after Raise returns, which relies on the calls being synchronous.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/common/HandlerList.hpp"

using Stridekit::EventArgs;
using Stridekit::HandlerList;

namespace {

struct Sender {};

struct ValueArgs : EventArgs {
    int value = 0;
};

using List = HandlerList<ValueArgs, Sender>;

TEST(HandlerList, CallsInSubscriptionOrderWithSenderAndRecord) {
    List list;
    Sender sender;
    std::vector<std::string> calls;
    auto record = [&](const char* who, int value, bool fromSender) {
        std::string call = who;
        call += std::to_string(value);
        // A question mark marks a call whose sender was a different object, so a copied sender
        // would fail the comparison of the strings.
        if (!fromSender) call += "?";
        calls.push_back(call);
    };
    list.Add([&](Sender& s, const ValueArgs& a) { record("a", a.value, &s == &sender); });
    list.Add([&](Sender&, const ValueArgs& a) { record("b", a.value, true); });
    ValueArgs args;
    args.value = 7;
    list.Raise(sender, args);
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7"}));
}

TEST(HandlerList, RemovedHandlerIsNotCalledAndRemovingTwiceFails) {
    List list;
    Sender sender;
    int a = 0, b = 0;
    auto idA = list.Add([&](Sender&, const ValueArgs&) { ++a; });
    list.Add([&](Sender&, const ValueArgs&) { ++b; });
    EXPECT_TRUE(list.Remove(idA));
    // An id is spent once its handler is gone, and a second removal reports false without touching
    // the other handler.
    EXPECT_FALSE(list.Remove(idA));
    list.Raise(sender, ValueArgs{});
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(list.Count(), 1u);
}

TEST(HandlerList, ChangesDuringARaiseTakeEffectSafely) {
    List list;
    Sender sender;
    std::vector<std::string> calls;
    // Declared before the first handler, which captures it by reference. The real id is stored
    // before Raise, so the handler sees that value and not 0.
    List::Id second = 0;
    list.Add([&](Sender&, const ValueArgs&) {
        calls.push_back("first");
        list.Remove(second);
        // Enough new handlers to force the storage to grow while this one runs.
        for (int i = 0; i < 64; ++i) list.Add([&](Sender&, const ValueArgs&) { calls.push_back("late"); });
    });
    second = list.Add([&](Sender&, const ValueArgs&) { calls.push_back("second"); });
    list.Raise(sender, ValueArgs{});
    // A removal takes effect within the running raise, while handlers added during it are not
    // called by that raise.
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    // The first handler and the 64 new ones remain; the second is gone.
    EXPECT_EQ(list.Count(), 65u);
}

TEST(HandlerList, EmptyListHasNoHandlers) {
    List list;
    EXPECT_FALSE(list.HasHandlers());
    auto id = list.Add([](Sender&, const ValueArgs&) {});
    EXPECT_TRUE(list.HasHandlers());
    list.Remove(id);
    EXPECT_FALSE(list.HasHandlers());
}

}  // namespace
