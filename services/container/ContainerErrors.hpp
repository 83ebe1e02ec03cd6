#pragma once
#include <stdexcept>
#include <string>

namespace Brem {

/// A service that was needed and is not there: the lookup of a type that was never registered,
/// or whose creation gave nothing. Code that runs inside engine callbacks lets it pass; the
/// engine reports it and the frame goes on.
class NullReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The missing-service case outside the first scene: the first scene is being reloaded and the
/// caller gets no service.
class ServiceMissingError : public NullReferenceError {
public:
    using NullReferenceError::NullReferenceError;
};

/// A creation function or factory of the container failed.
class ServiceCreationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A stored object that is not of the type asked for.
class ServiceCastError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Brem
