/*
 * Checks the Socket.IO packet format in both directions, by encoding packets to frames and reading
 * the same frames back, and then feeds the reader frames it must refuse. A packet with binary data
 * spans several frames, so reading goes through one reader that keeps its state between them.
 */
#include <gtest/gtest.h>

#include "net/socketio/PacketReader.h"

namespace gabblo {
namespace {

using Type = Packet::Type;

std::optional<Packet> ReadAll(const std::vector<Frame>& frames) {
    PacketReader reader;
    std::optional<Packet> packet;
    // Only the result of the last frame counts, since a packet is complete once its final
    // attachment has been read.
    for (const Frame& frame : frames) packet = reader.Read(frame);
    return packet;
}

TEST(Packet, ReadsAndWritesTheWireFormat) {
    const std::pair<Packet, std::vector<Frame>> cases[] = {
        {{Type::Ping}, {{"2"}}},
        {{Type::Connect}, {{"40"}}},
        {{Type::ConnectError, {{"message", "no"}}, std::nullopt, "/admin"}, {{R"(44/admin,{"message":"no"})"}}},
        {{Type::Event, {"a", 1}, 12}, {{R"(4212["a",1])"}}},
        {{Type::Ack, Json::array(), 0}, {{"430[]"}}},
        {{Type::Event, {"a", Json::binary({1, 0}), {{"b", Json::binary({})}}}, 3},
         {{R"(452-3["a",{"_placeholder":true,"num":0},{"b":{"_placeholder":true,"num":1}}])"},
          {std::string("\1\0", 2), true},
          {"", true}}},
    };
    // In 4212["a",1] the 4 is a message, the 2 an event and 12 the acknowledgement id. In 452-3
    // the 5 is a binary event with 2 attachments and id 3; even an empty attachment needs its own
    // frame.
    for (const auto& [packet, frames] : cases) {
        EXPECT_EQ(packet.Encode(), frames) << frames[0].data;
        EXPECT_EQ(ReadAll(frames), packet) << frames[0].data;
    }
}

TEST(Packet, RefusesWhatTheProtocolForbids) {
    const auto withAttachment = [](const std::string& arguments) {
        // The header promises one attachment and one follows, so only the placeholders can be at
        // fault: the sole valid number is 0, used once.
        return std::vector<Frame>{{R"(451-["a",)" + arguments + "]"}, {"x", true}};
    };
    // The deeply nested case has balanced brackets, so it is refused for its depth and not its
    // syntax. In the case with two text frames, text arrives where an attachment is due.
    const std::vector<Frame> cases[] = {
        {{""}},
        {{"4"}},
        {{"9"}},
        {{"47"}},
        {{"42"}},
        {{"42[]"}},
        {{"42[1]"}},
        {{"43[]"}},
        {{"42[\"\xff\"]"}},
        {{R"(4299999999999999999999["a"])"}},
        {{R"(45["a"])"}},
        {{R"(455-["a"])"}},
        {{"42[\"a\"," + std::string(500, '[') + std::string(501, ']')}},
        {{"x", true}},
        {{R"(451-["a"])"}, {"2"}},
        withAttachment(R"({"_placeholder":true,"num":1})"),
        withAttachment(R"({"_placeholder":true,"num":-1})"),
        withAttachment(R"({"_placeholder":true})"),
        withAttachment(R"({"_placeholder":true,"num":0},{"_placeholder":true,"num":0})"),
    };
    for (const std::vector<Frame>& frames : cases) EXPECT_THROW(ReadAll(frames), ProtocolError) << frames[0].data;
}

}  // namespace
}  // namespace gabblo
