#pragma once
// Opens the app's store page (the storePageUrl setting with the application id) in the desktop's
// browser through xdg-open; without a desktop session, or without xdg-open, the address is
// logged instead.
#include <functional>
#include <string>

#include "platform/device/StorePage.h"

namespace platform {

class DesktopStorePage final : public IStorePage {
public:
    // Asks the desktop to open a URL; false when it cannot (the page is then only logged).
    using Opener = std::function<bool(const std::string& url)>;

    explicit DesktopStorePage(std::string urlPattern, Opener opener = &OpenWithXdgOpen);

    void Open(std::string_view applicationId) override;
    const std::string& LastUrl() const { return _lastUrl; }

    // Runs "xdg-open URL" detached (no shell, so the URL cannot become a command).
    static bool OpenWithXdgOpen(const std::string& url);

private:
    std::string _urlPattern;
    Opener _opener;
    std::string _lastUrl;
};

}  // namespace platform
