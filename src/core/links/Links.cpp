#include "core/links/Links.h"

#include "platform/Device.h"
#include "services/Settings.h"

#include <string>

namespace velmora::Links {
namespace {

bool OpenAddressOrPage(const std::string& address, const char* page)
{
    auto& device = Device::Current();
    return address.empty() ? device.OpenPage(page) : device.OpenLink(address);
}

} // namespace

bool OpenStore()
{
    return OpenAddressOrPage(Settings::Current().storeLink, StorePage);
}

bool OpenPolicy()
{
    return OpenAddressOrPage(Settings::Current().policyLink, PolicyPage);
}

bool OpenTerms()
{
    return OpenAddressOrPage(Settings::Current().termsLink, TermsPage);
}

} // namespace velmora::Links
