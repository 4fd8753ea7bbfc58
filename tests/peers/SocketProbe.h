/*
 * Opens a client socket at construction and turns its callbacks into two mailboxes that a test
 * reads in its own time, one for changes of state as short texts and one for named events with
 * their data.
 */
#pragma once

#include <memory>
#include <string>

#include "base/Json.h"
#include "net/Network.h"
#include "support/Mailbox.h"

namespace gabblo {

/// An opened socket whose doings a test can wait for.
struct SocketProbe {
    SocketProbe(Network& network, SocketClient::Options options) : socket(network.CreateSocket(std::move(options))) {
        socket->Open({.onConnect = [states = states] { states("connect"); },
                      .onEvent =
                          [events = events](const auto& name, const Json& data) {
                              events({name, data});
                          },
                      .onConnectError = [states = states](const auto& why) { states("connect_error: " + why); },
                      .onError = [states = states](const auto& why) { states("error: " + why); },
                      .onDisconnect = [states = states] { states("disconnect"); }});
    }

    /// Emits, and waits for the acknowledgement.
    Json Ask(const std::string& event, const Json& argument, std::optional<std::vector<std::uint8_t>> bytes = {}) {
        // The socket gets a copy as its callback while this one is read, so both must share one
        // queue, as the copies in the handlers above must.
        const Mailbox<Json> answer;
        socket->Emit(event, argument, std::move(bytes), answer);
        return answer.Take();
    }

    Mailbox<std::string> states;
    Mailbox<std::pair<std::string, Json>> events;
    std::unique_ptr<SocketClient> socket;
};

}  // namespace gabblo
