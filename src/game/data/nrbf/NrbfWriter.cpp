/*
 * Builds a stream by appending to one byte buffer, each public record or value call adding either
 * a whole record or a bare member value. The order of calls is therefore the order of bytes, and
 * nothing already written is changed later. Ids and order are not checked here, so a wrong
 * sequence shows only when the stream is read.
 */
#include "game/data/nrbf/NrbfWriter.h"

#include <bit>

namespace nrbf {

MemberDeclaration MemberDeclaration::Primitive(std::string name, PrimitiveType primitive) {
    MemberDeclaration member;
    member.name = std::move(name);
    member.type = BinaryType::Primitive;
    member.primitive = primitive;
    return member;
}

// The library id here belongs to the member's own class and may differ from that of the class
// declaring the member.
MemberDeclaration MemberDeclaration::Class(std::string name, std::string className, std::int32_t libraryId) {
    MemberDeclaration member;
    member.name = std::move(name);
    member.type = BinaryType::Class;
    member.className = std::move(className);
    member.libraryId = libraryId;
    return member;
}

void NrbfWriter::Byte(std::uint8_t value) { _bytes.push_back(value); }

void NrbfWriter::Record(RecordType type) { Byte(static_cast<std::uint8_t>(type)); }

// Lowest byte first: 0x01020304 goes out as 04 03 02 01, the cast keeping just the low eight bits
// of each shift.
void NrbfWriter::UInt32(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(value >> shift));
}

void NrbfWriter::Int32(std::int32_t value) { UInt32(static_cast<std::uint32_t>(value)); }

void NrbfWriter::Single(float value) { UInt32(std::bit_cast<std::uint32_t>(value)); }

void NrbfWriter::Boolean(bool value) { Byte(value ? 1 : 0); }

void NrbfWriter::LengthPrefixedString(std::string_view value) {
    auto length = static_cast<std::uint32_t>(value.size());
    // The loop tests at its end so that an empty string still writes one zero length byte. A
    // length of 300 goes out as AC 02: the low seven bits, 44, with the top bit set, then 300 >> 7
    // = 2.
    do {
        std::uint8_t part = length & 0x7F;
        length >>= 7;
        if (length != 0) part |= 0x80;
        Byte(part);
    } while (length != 0);
    _bytes.insert(_bytes.end(), value.begin(), value.end());
}

void NrbfWriter::Header(std::int32_t rootId, std::int32_t headerId) {
    Record(RecordType::SerializedStreamHeader);
    Int32(rootId);
    Int32(headerId);
    Int32(MajorVersion);
    Int32(MinorVersion);
}

void NrbfWriter::Library(std::int32_t libraryId, std::string_view libraryName) {
    Record(RecordType::BinaryLibrary);
    Int32(libraryId);
    LengthPrefixedString(libraryName);
}

void NrbfWriter::ClassWithMembersAndTypes(std::int32_t objectId, std::string_view className,
                                          std::span<const MemberDeclaration> members, std::int32_t libraryId) {
    Record(RecordType::ClassWithMembersAndTypes);
    Int32(objectId);
    LengthPrefixedString(className);
    Int32(static_cast<std::int32_t>(members.size()));
    for (const auto& member : members) LengthPrefixedString(member.name);
    // Names, type bytes and type details are three separate runs over the same members, as
    // ReadMemberTypes expects; merging the loops would interleave them.
    for (const auto& member : members) Byte(static_cast<std::uint8_t>(member.type));
    for (const auto& member : members) {
        switch (member.type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            Byte(static_cast<std::uint8_t>(member.primitive));
            break;
        case BinaryType::SystemClass:
            LengthPrefixedString(member.className);
            break;
        case BinaryType::Class:
            LengthPrefixedString(member.className);
            Int32(member.libraryId);
            break;
        default:
            break;
        }
    }
    Int32(libraryId);
}

void NrbfWriter::MemberReference(std::int32_t idRef) {
    Record(RecordType::MemberReference);
    Int32(idRef);
}

void NrbfWriter::ObjectNull() { Record(RecordType::ObjectNull); }

void NrbfWriter::MessageEnd() { Record(RecordType::MessageEnd); }

} // namespace nrbf
