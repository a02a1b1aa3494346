/*
 * Decodes a byte stream into a Graph in one forward pass and turns a rejection into an empty
 * result. ReadGraph builds a StreamReader for a single call; its Read loop takes a record type and
 * hands over to ReadObject, which reads the class description and then the member values, coming
 * back to itself through ReadValueRecord for objects written in place. All of it shares one
 * cursor, so each step must consume exactly the bytes of its item or everything after it is
 * misread. Libraries and class descriptions are remembered by id, since later records refer back
 * to them.
 */
#include "game/data/nrbf/NrbfReader.h"

#include <bit>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "game/data/nrbf/NrbfFormat.h"

namespace nrbf {
namespace {

// Thrown inside the reader on the first thing that is wrong; ReadGraph turns it into "nothing".
struct Malformed {};

[[noreturn]] void Reject() { throw Malformed{}; }

struct MemberType {
    BinaryType type = BinaryType::Primitive;
    PrimitiveType primitive = PrimitiveType::Int32;
};

// What a class record says about its class; ClassWithId records reuse it by the id of the record
// that first carried it.
struct ClassMetadata {
    std::string name;
    std::string libraryName;
    std::vector<std::string> memberNames;
    // False for records that carry names alone. Each member value must then come as a record,
    // since nothing would tell the width of a bare one, and memberTypes stays empty.
    bool hasTypes = false;
    std::vector<MemberType> memberTypes;
};

// The type numbers run from 1 to 18 with a gap at 4. Testing the raw byte before the cast keeps
// unnamed values out of the switch in ReadPrimitive.
bool IsKnownPrimitive(std::uint8_t raw) { return raw >= 1 && raw <= 18 && raw != 4; }

class StreamReader {
public:
    StreamReader(std::span<const std::uint8_t> bytes, const ReadLimits& limits) : _bytes(bytes), _limits(limits) {}

    Graph Read() {
        ReadHeader();
        for (;;) {
            const auto type = static_cast<RecordType>(NextRecordType());
            if (type == RecordType::MessageEnd) break;
            if (type == RecordType::BinaryLibrary) {
                ReadLibrary();
                continue;
            }
            // At the top level only libraries and objects may stand before the end; a null, a
            // reference or a second header is rejected here.
            if (!IsObjectRecord(type)) Reject();
            ReadObject(type, 0);
        }
        CheckReferences();
        // The root id comes from the header, before any object is read, so whether that object
        // exists can be told only now.
        if (_graph.Root() == nullptr) Reject();
        return std::move(_graph);
    }

private:
    // ---- bytes -------------------------------------------------------------------------------------
    std::size_t Remaining() const { return _bytes.size() - _position; }

    // Compares with what is left instead of adding to the position, so a huge count cannot
    // overflow a sum. Every read calls this before it touches the bytes, which keeps _position
    // within the size and Remaining from wrapping.
    void Need(std::size_t count) const {
        if (count > Remaining()) Reject();
    }
    std::uint8_t Byte() {
        Need(1);
        return _bytes[_position++];
    }
    // Assembles the value byte by byte, so the result does not depend on the machine's byte order:
    // 2C 01 gives 0x2C + 0x01 * 256 = 300.
    std::uint64_t LittleEndian(int byteCount) {
        Need(static_cast<std::size_t>(byteCount));
        std::uint64_t value = 0;
        for (int i = 0; i < byteCount; ++i) value |= static_cast<std::uint64_t>(_bytes[_position++]) << (8 * i);
        return value;
    }
    std::int32_t Int32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(LittleEndian(4))); }

    // Length in front, seven bits per byte, at most five bytes, at most 2^31 - 1.
    std::string LengthPrefixedString() {
        // For example, AC 02 gives 44 from the first byte, whose top bit announces another, plus 2
        // << 7 = 256 from the second: 300.
        std::uint32_t length = 0;
        for (int i = 0;; ++i) {
            if (i == 5) Reject();
            const std::uint8_t part = Byte();
            // The fifth byte lands at bit 28, so only its low three bits fit under 2^31. The mask
            // also refuses a top bit that would announce a sixth byte.
            if (i == 4 && (part & 0xF8) != 0) Reject();
            length |= static_cast<std::uint32_t>(part & 0x7F) << (7 * i);
            if ((part & 0x80) == 0) break;
        }
        if (length > _limits.maxStringBytes) Reject();
        Need(length);
        std::string text(reinterpret_cast<const char*>(_bytes.data() + _position), length);
        _position += length;
        return text;
    }

    // Counts nested records as well as top-level ones, since member values written as records come
    // through here too. With a limit of 4096 the 4097th is refused. Bare primitives of typed
    // classes have no record byte and are not counted.
    std::uint8_t NextRecordType() {
        if (++_records > _limits.maxRecords) Reject();
        return Byte();
    }

    // ---- records -----------------------------------------------------------------------------------
    void ReadHeader() {
        if (NextRecordType() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) Reject();
        _graph.rootId = Int32();
        Int32(); // header id: no header lists in these streams
        const std::int32_t major = Int32();
        const std::int32_t minor = Int32();
        if (major != MajorVersion || minor != MinorVersion) Reject();
    }

    void ReadLibrary() {
        const std::int32_t id = Int32();
        std::string name = LengthPrefixedString();
        // emplace leaves an existing entry alone and reports it, so a library id used twice is
        // refused.
        if (!_libraries.emplace(id, std::move(name)).second) Reject();
    }

    // A class record can name only a library that has already passed; an unknown id is an error
    // here, not a forward reference.
    const std::string& LibraryName(std::int32_t id) const {
        const auto it = _libraries.find(id);
        if (it == _libraries.end()) Reject();
        return it->second;
    }

    static bool IsObjectRecord(RecordType type) {
        switch (type) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::BinaryObjectString:
            return true;
        default:
            return false;
        }
    }

    // Reads a class or string record whose type byte has just been read, with its member values, and
    // returns the new object's id.
    std::int32_t ReadObject(RecordType type, std::size_t nesting) {
        // Top-level objects have nesting 0 and each object in place adds one, so a limit of 32
        // admits a chain of 33 objects. This is what bounds the recursion.
        if (nesting > _limits.maxNesting) Reject();
        if (type == RecordType::BinaryObjectString) {
            const std::int32_t id = Int32();
            Object& object = AddObject(id);
            object.className = "System.String";
            object.isString = true;
            object.text = LengthPrefixedString();
            return id;
        }

        std::int32_t id = 0;
        // Points into _metadata while nested objects may add classes to it. unordered_map keeps
        // its elements in place when it grows, so the pointer stays valid; a container that moves
        // its elements would break this.
        const ClassMetadata* metadata = nullptr;
        if (type == RecordType::ClassWithId) {
            id = Int32();
            // The first id is the new object's own, the second names the object whose record
            // described the class. Only records with a class description enter _metadata, so the
            // id of another ClassWithId object is not found.
            const auto it = _metadata.find(Int32());
            if (it == _metadata.end()) Reject();
            metadata = &it->second;
        } else {
            ClassMetadata read;
            id = ReadClassInfo(read);
            const bool typed = type == RecordType::SystemClassWithMembersAndTypes ||
                               type == RecordType::ClassWithMembersAndTypes;
            if (typed) ReadMemberTypes(read);
            const bool inLibrary = type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes;
            if (inLibrary) read.libraryName = LibraryName(Int32());
            // Stored before the member values are read, so that an object nested in the first
            // instance can already reuse the class by id.
            const auto [it, added] = _metadata.emplace(id, std::move(read));
            if (!added) Reject();
            metadata = &it->second;
        }

        // Claims the id before the members are read, so a nested object that uses the same id is
        // refused as a duplicate.
        AddObject(id);
        std::vector<Member> members;
        members.reserve(metadata->memberNames.size());
        for (std::size_t i = 0; i < metadata->memberNames.size(); ++i) {
            Member member;
            member.name = metadata->memberNames[i];
            member.value = metadata->hasTypes ? ReadTypedValue(metadata->memberTypes[i], nesting)
                                              : ReadValueRecord(nesting);
            members.push_back(std::move(member));
        }
        // The object is looked up again: nested objects were added to the map meanwhile.
        Object& object = _graph.objects.at(id);
        object.className = metadata->name;
        object.libraryName = metadata->libraryName;
        object.members = std::move(members);
        return id;
    }

    Object& AddObject(std::int32_t id) {
        if (_graph.objects.size() >= _limits.maxObjects) Reject();
        const auto [it, added] = _graph.objects.try_emplace(id);
        if (!added) Reject();
        it->second.id = id;
        return it->second;
    }

    std::int32_t ReadClassInfo(ClassMetadata& metadata) {
        const std::int32_t id = Int32();
        metadata.name = LengthPrefixedString();
        const std::int32_t count = Int32();
        // Every member name takes at least one byte, so a count beyond what is left cannot be true.
        if (count < 0 || static_cast<std::size_t>(count) > _limits.maxMembers ||
            static_cast<std::size_t>(count) > Remaining())
            Reject();
        metadata.memberNames.reserve(static_cast<std::size_t>(count));
        // Names must differ within a class because Object::Find returns the first match, which
        // would hide a second member of the same name.
        std::unordered_set<std::string> seen;
        for (std::int32_t i = 0; i < count; ++i) {
            std::string name = LengthPrefixedString();
            if (!seen.insert(name).second) Reject();
            metadata.memberNames.push_back(std::move(name));
        }
        return id;
    }

    void ReadMemberTypes(ClassMetadata& metadata) {
        metadata.hasTypes = true;
        const std::size_t count = metadata.memberNames.size();
        Need(count);
        metadata.memberTypes.resize(count);
        for (auto& member : metadata.memberTypes) {
            const std::uint8_t raw = Byte();
            if (raw > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) Reject();
            member.type = static_cast<BinaryType>(raw);
        }
        // A second pass is needed because all type bytes come first and their details follow in
        // member order. An Int32 member and then a Class member give 0, 4, then 8 for Int32, then
        // the class name and library id.
        for (auto& member : metadata.memberTypes) {
            switch (member.type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: {
                const std::uint8_t raw = Byte();
                if (!IsKnownPrimitive(raw)) Reject();
                member.primitive = static_cast<PrimitiveType>(raw);
                if (member.type == BinaryType::Primitive &&
                    (member.primitive == PrimitiveType::Null || member.primitive == PrimitiveType::String))
                    Reject();
                break;
            }
            case BinaryType::SystemClass:
                LengthPrefixedString();
                break;
            case BinaryType::Class:
                // The class's library may be written later in the stream; only its name matters here.
                LengthPrefixedString();
                Int32();
                break;
            default:
                break;
            }
        }
    }

    // A primitive member of a typed class: the bare value, no record around it.
    Value ReadTypedValue(const MemberType& type, std::size_t nesting) {
        if (type.type == BinaryType::Primitive) return ReadPrimitive(type.primitive);
        return ReadValueRecord(nesting);
    }

    // A member value written as a record: null, a reference, a typed primitive or an object written in
    // place. Library records may stand in front of it.
    Value ReadValueRecord(std::size_t nesting) {
        for (;;) {
            const auto type = static_cast<RecordType>(NextRecordType());
            switch (type) {
            case RecordType::BinaryLibrary:
                ReadLibrary();
                continue;
            case RecordType::ObjectNull:
                return Value::Null();
            case RecordType::MemberReference:
                return Value::To(Int32());
            case RecordType::MemberPrimitiveTyped: {
                const std::uint8_t raw = Byte();
                if (!IsKnownPrimitive(raw)) Reject();
                const auto primitive = static_cast<PrimitiveType>(raw);
                if (primitive == PrimitiveType::Null || primitive == PrimitiveType::String) Reject();
                return ReadPrimitive(primitive);
            }
            default:
                if (!IsObjectRecord(type)) Reject();
                return Value::To(ReadObject(type, nesting + 1));
            }
        }
    }

    Value ReadPrimitive(PrimitiveType type) {
        switch (type) {
        case PrimitiveType::Boolean:
            return Value::Of(Byte() != 0);
        case PrimitiveType::Byte:
            return Value::OfInteger(Byte());
        case PrimitiveType::SByte:
            // The signed cast restores the sign before widening: the byte FF becomes -1, not 255.
            return Value::OfInteger(static_cast<std::int8_t>(Byte()));
        case PrimitiveType::Int16:
            return Value::OfInteger(static_cast<std::int16_t>(LittleEndian(2)));
        case PrimitiveType::UInt16:
            return Value::OfInteger(static_cast<std::uint16_t>(LittleEndian(2)));
        case PrimitiveType::Int32:
            return Value::OfInteger(Int32());
        case PrimitiveType::UInt32:
            return Value::OfInteger(static_cast<std::uint32_t>(LittleEndian(4)));
        case PrimitiveType::Int64:
            return Value::OfInteger(static_cast<std::int64_t>(LittleEndian(8)));
        case PrimitiveType::UInt64: {
            const std::uint64_t raw = LittleEndian(8);
            // Values above 2^63 - 1 do not fit the signed field and would turn negative, so they
            // become Other.
            if (raw > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return Value::OfOther();
            return Value::OfInteger(static_cast<std::int64_t>(raw));
        }
        case PrimitiveType::Single:
            return Value::OfReal(std::bit_cast<float>(static_cast<std::uint32_t>(LittleEndian(4))));
        case PrimitiveType::Double:
            return Value::OfReal(std::bit_cast<double>(LittleEndian(8)));
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            // The value is dropped, but its eight bytes must still be consumed to bring the cursor
            // to the next member.
            LittleEndian(8);
            return Value::OfOther();
        case PrimitiveType::Decimal:
            LengthPrefixedString();
            return Value::OfOther();
        case PrimitiveType::Char: {
            // One UTF-8 encoded character; its first byte tells how many follow.
            const std::uint8_t lead = Byte();
            // A lead of E2 matches the third pattern and takes two more bytes. A lead of 80 to BF
            // fits no pattern and gives 4, the mark for an invalid character.
            const std::size_t extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2
                                                   : (lead & 0xF8) == 0xF0 ? 3 : 4;
            if (extra == 4) Reject();
            for (std::size_t i = 0; i < extra; ++i)
                if ((Byte() & 0xC0) != 0x80) Reject();
            return Value::OfOther();
        }
        case PrimitiveType::String:
            return Value::OfText(LengthPrefixedString());
        case PrimitiveType::Null:
            return Value::Null();
        }
        Reject();
    }

    // References may point forwards, so they are checked once the whole stream is in.
    void CheckReferences() const {
        for (const auto& [id, object] : _graph.objects)
            for (const auto& member : object.members)
                if (member.value.kind == Value::Kind::Reference && _graph.Find(member.value.reference) == nullptr)
                    Reject();
    }

    std::span<const std::uint8_t> _bytes;
    const ReadLimits& _limits;
    std::size_t _position = 0;
    std::size_t _records = 0;
    std::unordered_map<std::int32_t, std::string> _libraries;
    std::unordered_map<std::int32_t, ClassMetadata> _metadata;
    Graph _graph;
};

} // namespace

std::optional<Graph> ReadGraph(std::span<const std::uint8_t> bytes, const ReadLimits& limits) {
    // Read either completes or throws, so a partly filled graph never leaves this function.
    try {
        return StreamReader(bytes, limits).Read();
    } catch (const Malformed&) {
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    } catch (const std::length_error&) {
        return std::nullopt;
    }
}

} // namespace nrbf
