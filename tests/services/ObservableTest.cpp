/*
 * Checks the observable value wrapper: each write, by SetValue or by assignment, calls the added
 * handlers with the new value, and reading gives back the last one written.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/util/Observable.hpp"

namespace {

TEST(ObservableTest, EveryWriteCallsTheHandlersWithTheNewValue) {
    Brem::Observable<int> value(3);
    std::vector<int> seen;
    value.onValueChanged.Add([&](const int& v) { seen.push_back(v); });
    EXPECT_TRUE(seen.empty()) << "the initial value calls nothing";
    value.SetValue(4);
    value = 4;  // the same value again still calls
    value = 9;
    EXPECT_EQ(seen, (std::vector<int>{4, 4, 9}));
    int read = value;
    EXPECT_EQ(read, 9);
}

TEST(ObservableTest, DefaultValueAndWritesWithoutHandlers) {
    Brem::Observable<std::string> name;
    EXPECT_EQ(name.Value(), "");
    // With no handler added, the write only has to store the value.
    name = std::string("Ana");
    EXPECT_EQ(name.Value(), "Ana");
}

}  // namespace
