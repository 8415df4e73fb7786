#pragma once

namespace platform {

class IVibration {
public:
    virtual ~IVibration() = default;
    virtual void Vibrate() = 0;  // one short buzz
};

}  // namespace platform
