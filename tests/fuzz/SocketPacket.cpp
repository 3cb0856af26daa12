/*
 * Reads arbitrary bytes as a socket packet; an escaping exception is a failure.
 */
#include "services/SocketIoPacket.h"

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size)
{
    velmora::SocketIoPacket::Read({bytes, size});
    return 0;
}
