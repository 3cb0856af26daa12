/*
 * Checks the reading and writing of Socket.IO text packets, where leading digits give the kind, an
 * optional number gives the acknowledgement id and JSON follows. Text that does not fit yields an
 * empty result instead of a packet.
 */
#include "services/SocketIoPacket.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using Kind = SocketIoPacket::Packet::Kind;

TEST(SocketPacket, ServersTextIsReadOrPassedOver)
{
    const auto open = SocketIoPacket::Read(R"(0{"sid":"x","pingInterval":1000,"pingTimeout":500})");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->kind, Kind::Open);
    // The server gives milliseconds and the packet holds seconds: 1000 becomes 1 and 500 becomes
    // 0.5.
    EXPECT_DOUBLE_EQ(open->pingInterval, 1);
    EXPECT_DOUBLE_EQ(open->pingTimeout, 0.5);

    // "42" marks an event and the 12 after it is the id. The array's first element becomes the
    // name, which leaves two arguments.
    const auto event = SocketIoPacket::Read(R"(4212["msgAsync",{"Name":"PING"},3])");
    ASSERT_TRUE(event);
    EXPECT_EQ(event->kind, Kind::Event);
    EXPECT_EQ(event->ackId, 12);
    EXPECT_EQ(event->name, "msgAsync");
    ASSERT_EQ(event->arguments.size(), 2U);
    EXPECT_EQ(event->arguments[1].AsInt(), 3);

    // The argument is a string that itself contains JSON. It stays one argument and is not
    // unpacked.
    const auto ack = SocketIoPacket::Read(R"(437["{\"Status\":1}"])");
    ASSERT_TRUE(ack);
    EXPECT_EQ(ack->kind, Kind::Ack);
    EXPECT_EQ(ack->ackId, 7);
    EXPECT_EQ(ack->arguments.size(), 1U);

    EXPECT_EQ(SocketIoPacket::Read(R"(44{"message":"not allowed"})")->name, "not allowed");
    EXPECT_EQ(SocketIoPacket::Read("2")->kind, Kind::Ping);
    EXPECT_EQ(SocketIoPacket::Read("41")->kind, Kind::Disconnect);

    for (const char* rubbish : {"", "9", "4", "42", "42{}", "42[1]", "42[]", "43", "421234567890[\"a\"]",
                                "42/admin,[\"a\"]", "42[\"a\"", "5", "4x"}) {
        EXPECT_FALSE(SocketIoPacket::Read(rubbish)) << rubbish;
    }
    EXPECT_EQ(SocketIoPacket::EventText(R"(["a"])", 4), R"(424["a"])");
    // An id of -1 means that no acknowledgement is wanted, so no number is written, whereas 4 goes
    // between "42" and the array.
    EXPECT_EQ(SocketIoPacket::EventText(R"(["a"])", -1), R"(42["a"])");
}

} // namespace
} // namespace velmora
