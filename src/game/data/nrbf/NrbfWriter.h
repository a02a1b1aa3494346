#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/nrbf/NrbfFormat.h"

namespace nrbf {

// How a class record declares one member: a primitive of some type, or an object of a named class
// from a library of the stream.
struct MemberDeclaration {
    std::string name;
    BinaryType type = BinaryType::Primitive;
    PrimitiveType primitive = PrimitiveType::Int32; // for Primitive members
    std::string className;                          // for Class and SystemClass members
    std::int32_t libraryId = 0;                     // for Class members

    static MemberDeclaration Primitive(std::string name, PrimitiveType primitive);
    static MemberDeclaration Class(std::string name, std::string className, std::int32_t libraryId);
};

// Appends MS-NRBF records to a byte buffer, little-endian as the format requires. The caller writes the
// records in a valid order (header first, a library before the classes that name it, member values
// right after their class record, message end last).
class NrbfWriter {
public:
    void Header(std::int32_t rootId, std::int32_t headerId = -1);
    void Library(std::int32_t libraryId, std::string_view libraryName);
    // A class record with member names and types; its member values follow it.
    void ClassWithMembersAndTypes(std::int32_t objectId, std::string_view className,
                                  std::span<const MemberDeclaration> members, std::int32_t libraryId);
    void MemberReference(std::int32_t idRef);
    void ObjectNull();
    void MessageEnd();

    // Untyped member values, written as they are after the class record.
    void Boolean(bool value);
    void Int32(std::int32_t value);
    void Single(float value);

    const std::vector<std::uint8_t>& Bytes() const { return _bytes; }
    std::vector<std::uint8_t> TakeBytes() { return std::move(_bytes); }

private:
    void Byte(std::uint8_t value);
    void Record(RecordType type);
    void UInt32(std::uint32_t value);
    // A string with its length in front, seven bits per length byte.
    void LengthPrefixedString(std::string_view value);

    std::vector<std::uint8_t> _bytes;
};

} // namespace nrbf
