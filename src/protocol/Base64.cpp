/*
 * Wraps OpenSSL's block functions for Base64, sizing the buffers that they write to and rejecting
 * malformed text before it reaches them.
 */
#include "protocol/Base64.h"

#include <algorithm>
#include <stdexcept>

#include <openssl/evp.h>

namespace gabblo::Base64 {

std::string Encode(std::span<const std::uint8_t> bytes) {
    // Each started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    // OpenSSL also writes a closing zero, which falls on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    return text;
}

std::vector<std::uint8_t> Decode(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // OpenSSL takes padding anywhere and skips some stray characters, so the shape is checked here.
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // All from the first character outside the alphabet: "TQ==" gives "==", which passes, and
    // "TQ=A" gives "=A", which does not.
    const std::string padding = packed.substr(std::min(packed.find_first_not_of(alphabet), packed.size()));
    if (packed.size() % 4 != 0 || !std::string_view("==").starts_with(padding)) {
        throw std::invalid_argument("The text is not valid Base64.");
    }

    std::vector<std::uint8_t> bytes(packed.size() / 4 * 3);
    EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(packed.data()),
                    static_cast<int>(packed.size()));
    // OpenSSL decodes padding as zero bytes, so "TQ==" yields 3 bytes, of which 1 is kept.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

}  // namespace gabblo::Base64
