#pragma once
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

// Assembles MS-NRBF test streams field by field, straight from the published layout (little-endian
// integers, length-prefixed strings with a 7-bit length), independently of the game's own writer.
class NrbfBytes {
public:
    NrbfBytes& u8(std::uint8_t value) {
        bytes.push_back(value);
        return *this;
    }
    NrbfBytes& u8s(std::initializer_list<std::uint8_t> values) {
        bytes.insert(bytes.end(), values.begin(), values.end());
        return *this;
    }
    NrbfBytes& i32(std::int32_t value) {
        const auto raw = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(raw >> shift));
        return *this;
    }
    // A Single given by its IEEE 754 bit pattern, so the fixture shows the exact bytes.
    NrbfBytes& f32bits(std::uint32_t bits) {
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
        return *this;
    }
    NrbfBytes& lps(std::string_view text) {
        auto length = static_cast<std::uint32_t>(text.size());
        do {
            std::uint8_t part = length & 0x7F;
            length >>= 7;
            if (length) part |= 0x80;
            bytes.push_back(part);
        } while (length);
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    NrbfBytes& append(const std::vector<std::uint8_t>& more) {
        bytes.insert(bytes.end(), more.begin(), more.end());
        return *this;
    }

    std::vector<std::uint8_t> bytes;
};

// Record type numbers and type codes, as the format publishes them.
namespace rec {
inline constexpr std::uint8_t Header = 0, ClassWithId = 1, SystemClassWithMembersAndTypes = 4,
                              ClassWithMembersAndTypes = 5, BinaryObjectString = 6, MemberPrimitiveTyped = 8,
                              MemberReference = 9, ObjectNull = 10, MessageEnd = 11, BinaryLibrary = 12;
}
namespace bin {
inline constexpr std::uint8_t Primitive = 0, String = 1, Object = 2, SystemClass = 3, Class = 4;
}
namespace prim {
inline constexpr std::uint8_t Boolean = 1, Double = 6, Int32 = 8, Single = 11;
}
