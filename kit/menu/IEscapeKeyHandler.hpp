#pragma once

namespace Stridekit::Extras {

/// The kit's escape-key handler as the key configuration sees it: a component that acts on the
/// escape key, switched off while a key is being captured (escape then cancels the capture
/// instead) and on again afterwards. The kit's EscapeKeyHandler implements it.
class IEscapeKeyHandler {
public:
    virtual ~IEscapeKeyHandler() = default;
};

}  // namespace Stridekit::Extras
