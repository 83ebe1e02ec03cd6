/*
 * Checks when Promise continuations run and what each outcome turns into further down a chain. A
 * handler attached to a settled promise runs inside the attaching call; on a pending one it waits
 * for Resolve or Reject, which then runs the waiting handlers in the order they were attached.
 * Then, Catch and Finally hand back a new promise that takes the handler's result or the error it
 * throws, while Forward passes an outcome to an existing promise. Copies of a promise share one
 * state, so a test can keep a handle and settle it after a step has returned it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Promise.hpp"

using namespace Engine;

namespace {

// Derives from runtime_error without adding anything, so that ErrorIs can be checked both for an
// exact type and for a base class.
struct CustomError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

TEST(PromiseTest, ContinuationOfASettledPromiseRunsInsideTheAttachingCall) {
    int seen = 0;
    // The temporary promise is gone after this statement, so the check below holds only if the
    // handler ran during Then.
    Promise<int>::Resolved(7).Then([&](const int& v) { seen = v; });
    EXPECT_EQ(seen, 7);

    bool voidRan = false;
    Promise<void>::Resolved().Then([&] { voidRan = true; });
    EXPECT_TRUE(voidRan);

    std::string error;
    Promise<int>::Rejected(std::runtime_error("nope")).Catch([&](const std::exception_ptr& e) {
        error = ErrorMessage(e);
        return 0;
    });
    EXPECT_EQ(error, "nope");
}

TEST(PromiseTest, PendingContinuationsRunAtSettlementInAttachmentOrder) {
    Promise<int> p;
    std::vector<std::string> order;
    p.Then([&](int v) { order.push_back("a" + std::to_string(v)); });
    p.Then([&](int v) { order.push_back("b" + std::to_string(v)); });
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(p.IsPending());

    p.Resolve(3);
    // Both handlers had run by the time Resolve returned; nothing has to be pumped in between.
    EXPECT_EQ(order, (std::vector<std::string>{"a3", "b3"}));
    EXPECT_TRUE(p.IsResolved());
    EXPECT_EQ(p.Value(), 3);
}

TEST(PromiseTest, SettlesOnlyOnce) {
    Promise<int> p;
    int calls = 0;
    p.Then([&](int) { ++calls; });
    p.Resolve(1);
    // Later settlements are ignored without throwing: the handler count stays at one and the value
    // stays 1, not 2.
    p.Resolve(2);
    p.Reject(std::make_exception_ptr(std::runtime_error("late")));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(p.Value(), 1);
    EXPECT_FALSE(p.IsRejected());

    auto r = Promise<void>::Rejected(std::runtime_error("first"));
    r.Resolve();
    EXPECT_TRUE(r.IsRejected());
    EXPECT_EQ(r.ErrorText(), "first");
}

TEST(PromiseTest, ValueOfAnUnresolvedPromiseThrows) {
    Promise<int> pending;
    EXPECT_THROW((void)pending.Value(), std::logic_error);
    // A rejected promise does not rethrow its own error from Value: the stored runtime_error is no
    // logic_error and would fail this check.
    EXPECT_THROW((void)Promise<int>::Rejected(std::runtime_error("x")).Value(), std::logic_error);
}

TEST(PromiseTest, ThenChainsValueVoidAndPromiseResults) {
    Promise<int> source;
    Promise<std::string> inner;
    std::vector<std::string> steps;

    // The results go int, int, string, void, void. The second step returns a promise, and the
    // chain unwraps it, so the third step receives the string itself rather than a
    // Promise<std::string>.
    Promise<void> end = source.Then([](int v) { return v * 2; })
                            .Then([&](int v) {
                                steps.push_back("doubled " + std::to_string(v));
                                return inner;
                            })
                            .Then([&](const std::string& s) { steps.push_back("inner " + s); })
                            .Then([&] { steps.push_back("void"); });

    // 21 is doubled to 42 and reaches the second step, which returns the still pending inner
    // promise. The remaining steps are held until that one settles.
    source.Resolve(21);
    EXPECT_EQ(steps, (std::vector<std::string>{"doubled 42"}));
    EXPECT_TRUE(end.IsPending()) << "waits for the promise returned by a step";

    inner.Resolve("ok");
    EXPECT_EQ(steps, (std::vector<std::string>{"doubled 42", "inner ok", "void"}));
    EXPECT_TRUE(end.IsResolved());
}

TEST(PromiseTest, ThenReturningAVoidPromiseWaitsForIt) {
    Promise<void> later;
    // The lambda returns a copy of later, yet resolving the original below settles chained,
    // because both handles refer to the same state.
    auto chained = Promise<int>::Resolved(1).Then([&](int) { return later; });
    static_assert(std::is_same_v<decltype(chained), Promise<void>>);
    EXPECT_TRUE(chained.IsPending());
    later.Resolve();
    EXPECT_TRUE(chained.IsResolved());
}

TEST(PromiseTest, RejectionPassesThroughThenToCatch) {
    Promise<int> source;
    int thenCalls = 0;
    std::exception_ptr caught;
    // The links have different result types, int and then void, so the error has to be carried
    // from one type of promise to the next without a value to convert.
    auto tail = source
                    .Then([&](int v) {
                        ++thenCalls;
                        return v + 1;
                    })
                    .Then([&](int) { ++thenCalls; });
    tail.Catch([&](const std::exception_ptr& e) { caught = e; });

    source.Reject(std::make_exception_ptr(CustomError("broken")));
    EXPECT_EQ(thenCalls, 0);
    // Attaching a Catch does not change the promise it is attached to: tail stays rejected, and
    // only the promise returned by Catch would show a recovery.
    EXPECT_TRUE(tail.IsRejected());
    ASSERT_TRUE(caught);
    EXPECT_TRUE(ErrorIs<CustomError>(caught));
    EXPECT_EQ(ErrorMessage(caught), "broken");
}

TEST(PromiseTest, ErrorIsMatchesTheErrorType) {
    struct Case {
        std::exception_ptr error;
        bool custom, runtime, argument;
    };
    // A match includes base classes: CustomError counts as a runtime_error as well. ArgumentError
    // matches std::invalid_argument and InvalidCastError matches runtime_error. A thrown int and a
    // null pointer match none of the three, and neither may make ErrorIs throw.
    const Case cases[] = {
        {std::make_exception_ptr(CustomError("c")), true, true, false},
        {std::make_exception_ptr(std::runtime_error("r")), false, true, false},
        {std::make_exception_ptr(ArgumentError("a")), false, false, true},
        {std::make_exception_ptr(InvalidCastError("i")), false, true, false},
        {std::make_exception_ptr(42), false, false, false},
        {nullptr, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ErrorMessage(c.error));
        EXPECT_EQ(ErrorIs<CustomError>(c.error), c.custom);
        EXPECT_EQ(ErrorIs<std::runtime_error>(c.error), c.runtime);
        EXPECT_EQ(ErrorIs<std::invalid_argument>(c.error), c.argument);
    }
    // An error that is no std::exception still gets a text, while no error at all gives an empty
    // one.
    EXPECT_EQ(ErrorMessage(std::make_exception_ptr(42)), "unknown error");
    EXPECT_EQ(ErrorMessage(nullptr), "");
}

TEST(PromiseTest, CatchRecoversAValuePromiseWithItsResult) {
    auto recovered = Promise<int>::Rejected(std::runtime_error("x")).Catch([](const std::exception_ptr&) { return 5; });
    ASSERT_TRUE(recovered.IsResolved());
    EXPECT_EQ(recovered.Value(), 5);

    // A handler that gives no value only observes: the value promise stays rejected.
    bool observed = false;
    auto observedOnly =
        Promise<int>::Rejected(CustomError("y")).Catch([&](const std::exception_ptr&) { observed = true; });
    EXPECT_TRUE(observed);
    EXPECT_TRUE(observedOnly.IsRejected());
    EXPECT_TRUE(ErrorIs<CustomError>(observedOnly.Error()));

    bool voidHandled = false;
    // On a void promise the same kind of handler does recover, since there is no value it would
    // have to supply.
    auto voidRecovered =
        Promise<void>::Rejected(CustomError("z")).Catch([&](const std::exception_ptr&) { voidHandled = true; });
    EXPECT_TRUE(voidHandled);
    EXPECT_TRUE(voidRecovered.IsResolved());
}

TEST(PromiseTest, CatchPassesAResolvedValueThroughWithoutCallingTheHandler) {
    bool called = false;
    // The handler's 0 differs from 9, so a result wrongly taken from it would show in the value as
    // well as in the flag.
    auto p = Promise<int>::Resolved(9).Catch([&](const std::exception_ptr&) {
        called = true;
        return 0;
    });
    EXPECT_FALSE(called);
    EXPECT_EQ(p.Value(), 9);
}

TEST(PromiseTest, ExceptionThrownInsideAHandlerRejectsTheNextPromise) {
    // The explicit int return type matters: a lambda that only throws is deduced as void, and
    // fromThen would then not be the Promise<int> that the last chain of this test needs.
    auto fromThen = Promise<int>::Resolved(1).Then([](int) -> int { throw CustomError("in then"); });
    EXPECT_TRUE(fromThen.IsRejected());
    EXPECT_TRUE(ErrorIs<CustomError>(fromThen.Error()));
    EXPECT_EQ(fromThen.ErrorText(), "in then");

    auto fromVoidThen = Promise<void>::Resolved().Then([] { throw std::runtime_error("in void then"); });
    EXPECT_EQ(fromVoidThen.ErrorText(), "in void then");

    // Returning int makes this a recovering handler rather than an observing one; its own error
    // replaces "first".
    auto fromCatch = Promise<int>::Rejected(std::runtime_error("first")).Catch([](const std::exception_ptr&) -> int {
        throw CustomError("second");
    });
    EXPECT_TRUE(ErrorIs<CustomError>(fromCatch.Error()));

    std::string reached;
    // fromThen is already rejected, so its Then is skipped and the Catch behind it runs at once,
    // leaving "in then" rather than "then".
    fromThen.Then([&](int) { reached = "then"; }).Catch([&](const std::exception_ptr& e) {
        reached = ErrorMessage(e);
    });
    EXPECT_EQ(reached, "in then");
}

TEST(PromiseTest, FinallyRunsOnEitherOutcome) {
    int count = 0;
    Promise<int> ok;
    Promise<int> bad;
    // The handler takes no argument, so one form serves both a value and an error.
    ok.Finally([&] { ++count; });
    bad.Finally([&] { ++count; });
    EXPECT_EQ(count, 0);
    ok.Resolve(1);
    bad.Reject(std::make_exception_ptr(std::runtime_error("x")));
    EXPECT_EQ(count, 2);
}

TEST(PromiseTest, ForwardSettlesTheTargetLikeTheSource) {
    Promise<int> source;
    Promise<int> target;
    // Forward is called while the source is pending, so the target must be settled later, when the
    // source is.
    source.Forward(target);
    source.Resolve(4);
    EXPECT_EQ(target.Value(), 4);

    Promise<void> failing;
    Promise<void> failTarget;
    failing.Forward(failTarget);
    failing.Reject(std::make_exception_ptr(CustomError("f")));
    EXPECT_TRUE(ErrorIs<CustomError>(failTarget.Error()));
}

// A promise that is dropped unsettled must release what its continuations hold.
TEST(PromiseTest, DroppedPendingPromiseReleasesItsContinuations) {
    // Both handlers copy the token, so its use count tells whether they are still alive. A cycle
    // between a promise and its continuations would keep them, and the token, after the scope
    // ends.
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> watch = token;
    {
        Promise<int> p;
        p.Then([token](int) {});
        p.Catch([token](const std::exception_ptr&) { return 0; });
        Promise<int> target;
        p.Forward(target);
    }
    // Drops the test's own reference; from here only a leaked continuation could keep watch from
    // expiring.
    token.reset();
    EXPECT_TRUE(watch.expired());
}

// A throwing Finally handler must not keep later continuations from running.
TEST(PromiseTest, ThrowingFinallyHandlerDoesNotStopOtherContinuations) {
    Promise<int> p;
    bool laterRan = false;
    // The exception is stored in the promise returned by Finally. It must not leave Resolve, or
    // the Then attached after it would be skipped.
    auto afterFinally = p.Finally([] { throw CustomError("in finally"); });
    p.Then([&](int) { laterRan = true; });
    EXPECT_NO_THROW(p.Resolve(1));
    EXPECT_TRUE(laterRan);
    EXPECT_TRUE(ErrorIs<CustomError>(afterFinally.Error()));
}

// A continuation may destroy the owner of the promise that is settling; the others still run.
TEST(PromiseTest, ContinuationThatDropsTheLastHandleLetsTheOthersRun) {
    // Held by pointer so that a handler can destroy the promise while Resolve is still going
    // through its continuations. The list being run must therefore outlive the Promise object.
    auto owner = std::make_unique<Promise<int>>();
    std::vector<int> seen;
    owner->Then([&](int v) {
        seen.push_back(v);
        owner.reset();
    });
    owner->Then([&](int v) { seen.push_back(v + 1); });
    owner->Resolve(1);
    // The first handler adds 1 and drops the owner; the second still gets the value and adds 1 +
    // 1.
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

}  // namespace
