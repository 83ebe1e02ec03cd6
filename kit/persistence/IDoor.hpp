#pragma once

namespace Stridekit {

class Character;

/// What the kit's persistence and triggers need of a door: putting it open or closed without any
/// test of keys or conditions (persistence), and opening or closing it on a character's behalf
/// (triggers). The kit's doors implement it; a door that does not test anything on its own
/// behalf keeps the forced forms for Open and Close.
class IDoor {
public:
    virtual ~IDoor() = default;
    virtual void ForceOpen() = 0;
    virtual void ForceClosed() = 0;
    virtual void Open(Character* /*character*/) { ForceOpen(); }
    virtual void Close(Character* /*character*/) { ForceClosed(); }
};

}  // namespace Stridekit
