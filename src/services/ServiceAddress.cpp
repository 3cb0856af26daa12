#include "services/ServiceAddress.h"

namespace velmora {
namespace {

std::string& TheAddress()
{
    static std::string address;
    return address;
}

} // namespace

const std::string& ServiceAddress()
{
    return TheAddress();
}

void SetServiceAddress(std::string address)
{
    while (!address.empty() && address.back() == '/') {
        address.pop_back();
    }
    TheAddress() = std::move(address);
}

} // namespace velmora
