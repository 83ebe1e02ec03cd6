#pragma once
#include <string>
#include <utility>

#include "character/common/HandlerList.hpp"

namespace Stridekit {

/// A score changed: by how much, to what, and which score.
class ScoreEventArgs : public EventArgs {
public:
    explicit ScoreEventArgs(std::string type) : ScoreType(std::move(type)) {}
    ScoreEventArgs(int change, int current, std::string type)
        : Change(change), Current(current), ScoreType(std::move(type)) {}

    void UpdateScore(int change, int current) {
        Change = change;
        Current = current;
    }

    int Change = 0;
    int Current = 0;
    std::string ScoreType;
};

/// An event record that carries one integer.
class IntegerBasedEventArgs : public EventArgs {
public:
    IntegerBasedEventArgs() = default;
    explicit IntegerBasedEventArgs(int value) : value_(value) {}

    virtual int IntValue() const { return value_; }
    virtual void SetIntValue(int value) { value_ = value; }

private:
    int value_ = 0;
};

}  // namespace Stridekit
