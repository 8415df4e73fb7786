#pragma once
#include <string_view>

namespace platform {

// The platform's app store page of an application.
class IStorePage {
public:
    virtual ~IStorePage() = default;
    virtual void Open(std::string_view applicationId) = 0;
};

}  // namespace platform
