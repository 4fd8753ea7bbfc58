/*
 * Parses frames into packets, keeping state between calls to Read. A text frame is consumed from
 * the left: type digit, message digit, attachment count, namespace, id, JSON. If it announces
 * attachments, the packet waits in `incomplete` until that many binary frames have come, and
 * Attach then puts them in place of their placeholders. What does not fit raises ProtocolError.
 */
#include "net/socketio/PacketReader.h"

#include <charconv>
#include <utility>

namespace gabblo {
namespace {

using enum Packet::Type;

void Require(bool holds, const char* problem) {
    if (!holds) throw ProtocolError(problem);
}

char TakeCharacter(std::string_view& text) {
    Require(!text.empty(), "truncated packet");
    return std::exchange(text, text.substr(1)).front();
}

// None when the text does not start with a digit, and the text is then left as it was. A number
// beyond 64 bits raises instead of passing for absent.
std::optional<std::uint64_t> TakeNumber(std::string_view& text) {
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc::invalid_argument) return std::nullopt;
    Require(error == std::errc(), "number out of range");
    text.remove_prefix(end - text.data());
    return number;
}

// "/chat,7[]" gives "/chat" and leaves "7[]". Without a comma the rest is all namespace, and the
// min keeps the removal within the text.
std::string TakeNamespace(std::string_view& text) {
    if (!text.starts_with('/')) return "/";
    std::string space(text.substr(0, text.find(',')));
    text.remove_prefix(std::min(space.size() + 1, text.size()));
    return space;
}

Json ReadPayload(std::string_view text) {
    if (text.empty()) return nullptr;
    std::optional<Json> payload = ParseJson(text);
    Require(payload.has_value(), "payload is not JSON");
    return std::move(*payload);
}

Packet::Type MessageType(char code) {
    switch (code) {
        case '0': return Connect;
        case '1': return Disconnect;
        case '2':
        // The binary forms map to the plain types, since their attachments end up inside the data.
        case '5': return Event;
        case '3':
        case '6': return Ack;
        case '4': return ConnectError;
        default: throw ProtocolError("unknown message type");
    }
}

bool HasRightShape(const Packet& packet) {
    const Json& data = packet.data;
    switch (packet.type) {
        case Event: return data.is_array() && !data.empty() && data[0].is_string();
        case Ack: return data.is_array() && packet.ackId;
        default: return !packet.ackId && (data.is_null() || data.is_object() || data.is_string());
    }
}

}  // namespace

std::optional<Packet> PacketReader::Read(Frame frame) {
    // A packet is waiting exactly when the next frame must be binary, so one comparison catches
    // both a text frame too early and a stray binary one.
    Require(frame.isBinary == incomplete.has_value(), incomplete ? "missing attachment" : "unexpected binary frame");
    if (frame.isBinary) {
        attachments.emplace_back(std::move(frame.data));
    } else {
        incomplete = ReadText(frame.data);
    }
    if (attachments.size() < expectedAttachments) return std::nullopt;

    if (expectedAttachments > 0) Attach(incomplete->data);
    attachments.clear();
    // ReadMessage sets this only for the binary forms, so a leftover count would make the next
    // plain packet wait.
    expectedAttachments = 0;
    return std::exchange(incomplete, std::nullopt);
}

Packet PacketReader::ReadText(std::string_view text) {
    switch (TakeCharacter(text)) {
        case '0': return {Open, ReadPayload(text)};
        case '1': return {Close};
        case '2': return {Ping};
        case '3': return {Pong};
        case '4': return ReadMessage(text);
        case '6': return {Noop};
        default: throw ProtocolError("unknown packet type");
    }
}

Packet PacketReader::ReadMessage(std::string_view text) {
    const char code = TakeCharacter(text);
    Packet packet{MessageType(code)};
    if (code == '5' || code == '6') {
        const std::optional<std::uint64_t> count = TakeNumber(text);
        // The count is bounded before Read starts collecting frames for it.
        Require(count && *count <= maxAttachments && TakeCharacter(text) == '-', "bad attachment count");
        expectedAttachments = *count;
    }
    packet.space = TakeNamespace(text);
    packet.ackId = TakeNumber(text);
    packet.data = ReadPayload(text);
    Require(HasRightShape(packet), "payload of the wrong shape");
    return packet;
}

void PacketReader::Attach(Json& value) {
    if (!value.is_structured()) return;
    if (!value.contains("_placeholder")) {
        for (Json& child : value) Attach(child);
        return;
    }

    // Each attachment is used once, or a small packet could multiply a large one.
    const Json& number = value["num"];
    // A missing "num" has just been created as null and fails here, as does a negative one. With
    // two attachments, 0 and 1 pass.
    Require(number.is_number_unsigned() && number.get<std::size_t>() < attachments.size(), "bad placeholder");
    const std::optional<std::string> bytes = std::exchange(attachments[number.get<std::size_t>()], std::nullopt);
    Require(bytes.has_value(), "attachment used twice");
    value = Json::binary({bytes->begin(), bytes->end()});
}

}  // namespace gabblo
