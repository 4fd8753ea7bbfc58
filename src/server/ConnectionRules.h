#pragma once

#include <cstddef>

namespace gabblo {

/// What a server puts up with from the network. Times are in seconds.
struct ConnectionRules {
    int maxConnections = 16384;  ///< about 130 MB while they are idle
    int maxConnectionsPerAddress = 64;
    /// Connections not yet served: reading their heads, or waiting for their turn to be. When they are all taken, a
    /// newcomer takes the place of the oldest of an address that holds at least two more than the newcomer's.
    int maxWaitingHeads = 4096;
    int maxWaitingHeadsPerAddress = 16;  ///< but for a trusted proxy, whose heads count only among all the others
    /// Connections closed to make way whose files are not yet given back: past them, a newcomer is closed at once.
    int maxLeaving = 64;
    double headTimeout = 5;                ///< from acceptance until the head has been read and served
    std::size_t maxFrameBytes = 64 << 10;  ///< twice the largest take, so that one too large is told so
    std::size_t maxTextBytes = 4 << 10;
    /// WebSocket frames of every kind, each message's fragments and control frames too.
    double framesPerSecond = 50;  ///< far beyond the rooms' request rate: whoever exceeds it is cut off
    double frameBurst = 400;
    /// What a ping costs of its connection's frames, since its pong is a write of ours: a connection is answered 5 a
    /// second at most. Of its address's, it costs one like any frame.
    double framesPerPing = 10;
    /// Of one message; a browser or the game sends one, a proxy may cut 64 KiB into pieces of 1 KiB.
    int maxFramesPerMessage = 64;
    /// For all the connections of an address together: past it they are read no faster, and none is cut off. One
    /// connection's rate, and two connections' burst, so that one alone meets its own limit first.
    double framesPerSecondPerAddress = 50;
    double frameBurstPerAddress = 800;
    /// WebSockets opened by an address, the client behind a trusted proxy, counted once its head asks for one. Past
    /// them a head waits its turn, the oldest of the address's first, until the head's time is up; one that hangs up
    /// before its turn spends nothing.
    double dialsPerSecondPerAddress = 1;
    double dialBurstPerAddress = 64;  ///< its whole share at once
    /// GETs of an address, likewise but apart, so that probes and fetches of the configuration never spend what a
    /// WebSocket needs.
    double getsPerSecondPerAddress = 4;
    double getBurstPerAddress = 16;
    /// Requests of a connection waiting for the rooms: past them it is not read until one is answered.
    int maxWaitingRequests = 4;

    double joinTimeout = 10;  ///< from the WebSocket handshake until joining the root namespace
    double pingInterval = 5;
    double pingTimeout = 10;
};

}  // namespace gabblo
