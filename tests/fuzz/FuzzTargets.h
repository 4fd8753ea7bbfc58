#pragma once

#include <string_view>

// Each takes any bytes at all, and raises only when it has found a fault.
namespace gabblo {

/// Lines are a connection's frames; one that starts with 'b' is binary.
void FuzzPackets(std::string_view input);

/// A voice clip, decoded and scored as the server does, and the same bytes read as Base64.
void FuzzClip(std::string_view input);

/// Lines are things that happen to a server. The first character picks one of four players, the second what they do:
///   r  request, with the rest of the line as its envelope
///   s  the same, with a take attached
///   j  join the latest room
///   b  come back to their seat on a new connection
///   d  disconnect
///   t  let as many seconds pass as the line is long
///   w  let the takes submitted so far be scored
void FuzzRequests(std::string_view input);

}  // namespace gabblo
