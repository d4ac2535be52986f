#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

// SHA-256, for checking downloaded content against the digest its version list names.
class Sha256 {
public:
    Sha256();
    void Update(const void* data, std::size_t size);
    std::array<std::uint8_t, 32> Finish();

    static std::string HexOf(const void* data, std::size_t size);  // lower-case hex digest
    static std::string HexOf(std::string_view text) { return HexOf(text.data(), text.size()); }

private:
    void Block(const std::uint8_t* block);
    std::uint32_t m_state[8];
    std::uint8_t m_buffer[64];
    std::size_t m_bufferSize = 0;
    std::uint64_t m_totalBytes = 0;
};

}  // namespace plat
