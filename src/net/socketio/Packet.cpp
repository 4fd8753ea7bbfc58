/*
 * Turns one packet into the frames to send. A copy of the payload is walked for binary values,
 * each moved to its own frame and replaced by a numbered placeholder, and only then can the text
 * frame be written, because its prefix carries their count.
 */
#include "net/socketio/Packet.h"

namespace gabblo {
namespace {

void ExtractAttachments(Json& value, std::vector<Frame>& attachments) {
    if (value.is_binary()) {
        attachments.push_back({std::string(value.get_binary().begin(), value.get_binary().end()), true});
        value = {{"_placeholder", true}, {"num", attachments.size() - 1}};
    } else if (value.is_structured()) {
        for (Json& child : value) ExtractAttachments(child, attachments);
    }
}

std::string Prefix(Packet::Type type, std::size_t attachments) {
    using enum Packet::Type;
    switch (type) {
        case Open: return "0";
        case Close: return "1";
        case Ping: return "2";
        case Pong: return "3";
        case Noop: return "6";
        case Connect: return "40";
        case Disconnect: return "41";
        // With two attachments an event starts "452-", with none "42".
        case Event: return attachments ? "45" + std::to_string(attachments) + "-" : "42";
        case Ack: return attachments ? "46" + std::to_string(attachments) + "-" : "43";
        case ConnectError: return "44";
    }
}

}  // namespace

std::vector<Frame> Packet::Encode() const {
    std::vector<Frame> frames;
    Json payload = data;
    ExtractAttachments(payload, frames);

    std::string text = Prefix(type, frames.size());
    if (space != "/") text += space + ",";
    if (ackId) text += std::to_string(*ackId);
    if (!payload.is_null()) text += DumpJson(payload);
    // Goes in front of the attachments, so placeholder 0 refers to the second frame sent.
    frames.insert(frames.begin(), {std::move(text)});
    return frames;
}

}  // namespace gabblo
