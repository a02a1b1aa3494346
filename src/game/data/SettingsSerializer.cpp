/*
 * Turns the settings records into NRBF bytes and back. Each Encode opens the stream, writes its
 * class records and closes it with the message end. Each Decode first has the whole object graph
 * read, then converts from the root, checking the class name and finding members by name. A
 * missing or unsuitable member ends as null for the whole record. The member names are spelled out
 * once in the writers and once in the readers, so the two must change together.
 */
#include "game/data/SettingsSerializer.h"

#include <cmath>
#include <optional>

#include "common/EnumNames.h"
#include "game/data/nrbf/NrbfReader.h"
#include "game/data/nrbf/NrbfWriter.h"

using nrbf::MemberDeclaration;
using nrbf::PrimitiveType;
using nrbf::Value;

namespace {

// The header announces this id as the root, so the outermost record of every Encode has to carry
// it.
constexpr std::int32_t RootId = 1;
// Objects and the library draw on the same run of ids, which is why object ids other than the root
// start at 3.
constexpr std::int32_t LibraryId = 2;
constexpr float LongestHalf = 45.0f;

// ---- writing ----------------------------------------------------------------------------------------

void BeginStream(nrbf::NrbfWriter& writer) {
    writer.Header(RootId);
    writer.Library(LibraryId, SettingsSerializer::LibraryName);
}

// The values follow the class record in exactly the order of the declarations, and nothing else
// ties a value to its member. Swapping two declarations without swapping the writes below would
// store values under the wrong names.
void WriteMatchSettings(nrbf::NrbfWriter& writer, std::int32_t id, std::int32_t difficultyId,
                        const MatchSettingsDto& settings) {
    const MemberDeclaration members[] = {
        MemberDeclaration::Primitive("_isRadarOn", PrimitiveType::Boolean),
        MemberDeclaration::Primitive("_halfLength", PrimitiveType::Single),
        MemberDeclaration::Class("_matchDifficulty", SettingsSerializer::MatchDifficultyClassName, LibraryId),
    };
    writer.ClassWithMembersAndTypes(id, SettingsSerializer::MatchSettingsClassName, members, LibraryId);
    writer.Boolean(settings.IsRadarOn());
    writer.Single(settings.HalfLength());
    // An enumeration value is an object of its own type, written in place.
    const MemberDeclaration value[] = {MemberDeclaration::Primitive(nrbf::EnumValueMemberName, PrimitiveType::Int32)};
    writer.ClassWithMembersAndTypes(difficultyId, SettingsSerializer::MatchDifficultyClassName, value, LibraryId);
    writer.Int32(static_cast<std::int32_t>(settings.MatchDifficulty()));
}

// The effects volume is stored as "_soundVolume", and "isSoundEnabled" has no leading underscore.
// ToSoundSettings looks for these exact spellings.
void WriteSoundSettings(nrbf::NrbfWriter& writer, std::int32_t id, const SoundSettingsDto& settings) {
    const MemberDeclaration members[] = {
        MemberDeclaration::Primitive("_isSoundOn", PrimitiveType::Boolean),
        MemberDeclaration::Primitive("_musicVolume", PrimitiveType::Single),
        MemberDeclaration::Primitive("_soundVolume", PrimitiveType::Single),
        MemberDeclaration::Primitive("isSoundEnabled", PrimitiveType::Boolean),
    };
    writer.ClassWithMembersAndTypes(id, SettingsSerializer::SoundSettingsClassName, members, LibraryId);
    writer.Boolean(settings.IsSoundOn());
    writer.Single(settings.MusicVolume());
    writer.Single(settings.SfxVolume());
    writer.Boolean(settings.isSoundEnabled);
}

// ---- reading ----------------------------------------------------------------------------------------

bool IsInstanceOf(const nrbf::Object* object, std::string_view shortName) {
    // Null and string objects simply do not match, so callers can pass a root or a resolved target
    // without testing it first.
    return object != nullptr && !object->isString && object->ShortClassName() == shortName;
}

// A missing member and one of another type give the same empty result.
std::optional<bool> BooleanMember(const nrbf::Object& object, std::string_view name) {
    const Value* value = object.Find(name);
    if (value == nullptr || value->kind != Value::Kind::Boolean) return std::nullopt;
    return value->boolean;
}

// Whole numbers are accepted as well, so a half length stored as the integer 4 reads as 4.0.
// Infinity and NaN are refused here, before the range checks of the callers.
std::optional<float> NumberMember(const nrbf::Object& object, std::string_view name) {
    const Value* value = object.Find(name);
    if (value == nullptr) return std::nullopt;
    double number = 0.0;
    if (value->kind == Value::Kind::Real) number = value->real;
    else if (value->kind == Value::Kind::Integer) number = static_cast<double>(value->integer);
    else return std::nullopt;
    if (!std::isfinite(number)) return std::nullopt;
    return static_cast<float>(number);
}

// An enumeration member: the formatter's object with "value__", or a plain integer.
template <NamedEnum E>
std::optional<E> EnumMember(const nrbf::Graph& graph, const nrbf::Object& object, std::string_view name) {
    const Value* value = object.Find(name);
    if (value == nullptr) return std::nullopt;
    // For a boxed value, `value` is redirected to the inner "value__" member, so the integer check
    // below serves both forms: an object holding 1 and a plain 1 give the same result.
    if (const nrbf::Object* boxed = graph.Resolve(*value)) {
        if (boxed->isString) return std::nullopt;
        value = boxed->Find(nrbf::EnumValueMemberName);
        if (value == nullptr) return std::nullopt;
    }
    if (value->kind != Value::Kind::Integer) return std::nullopt;
    return EnumFromInt<E>(value->integer);
}

bool InUnitRange(float value) { return value >= 0.0f && value <= 1.0f; }

std::shared_ptr<MatchSettingsDto> ToMatchSettings(const nrbf::Graph& graph, const nrbf::Object* object) {
    if (!IsInstanceOf(object, "MatchSettingsDto")) return nullptr;
    const auto radar = BooleanMember(*object, "_isRadarOn");
    const auto halfLength = NumberMember(*object, "_halfLength");
    const auto difficulty = EnumMember<MatchDifficultyEnum>(graph, *object, "_matchDifficulty");
    // All or nothing: one unusable member rejects the record instead of leaving a default in its
    // place.
    if (!radar || !halfLength || !difficulty) return nullptr;
    // The lower bound is exclusive and the upper one inclusive: 0 is refused, 0.5 and 45 pass,
    // 45.5 is refused.
    if (!(*halfLength > 0.0f && *halfLength <= LongestHalf)) return nullptr;
    return std::make_shared<MatchSettingsDto>(*radar, *halfLength, *difficulty);
}

std::shared_ptr<SoundSettingsDto> ToSoundSettings(const nrbf::Object* object) {
    if (!IsInstanceOf(object, "SoundSettingsDto")) return nullptr;
    const auto soundOn = BooleanMember(*object, "_isSoundOn");
    const auto music = NumberMember(*object, "_musicVolume");
    const auto sfx = NumberMember(*object, "_soundVolume");
    const auto enabled = BooleanMember(*object, "isSoundEnabled");
    if (!soundOn || !music || !sfx || !enabled) return nullptr;
    // Both ends count as valid, so a muted slider at 0 and a full one at 1 load normally.
    if (!InUnitRange(*music) || !InUnitRange(*sfx)) return nullptr;
    auto settings = std::make_shared<SoundSettingsDto>(*soundOn, *music, *sfx);
    // The constructor takes only three values, so the fourth is set on its own; without this line
    // it would come back as false after each load.
    settings->isSoundEnabled = *enabled;
    return settings;
}

// A member holding a sub-record: null stays null (and counts as read), a reference must reach a record
// that converts.
template <typename Convert>
bool ReadPart(const nrbf::Graph& graph, const nrbf::Object& owner, std::string_view name, Convert convert,
              auto& out) {
    // An absent member is a failure, while a null one is a success that leaves `out` untouched.
    // The caller's pointer must therefore start out null for "no such part" to come through.
    const Value* value = owner.Find(name);
    if (value == nullptr) return false;
    if (value->kind == Value::Kind::Null) return true;
    const nrbf::Object* target = graph.Resolve(*value);
    if (target == nullptr) return false;
    out = convert(target);
    return out != nullptr;
}

} // namespace

std::vector<std::uint8_t> SettingsSerializer::Encode(const SettingsDto& settings) {
    nrbf::NrbfWriter writer;
    BeginStream(writer);
    const auto& match = settings.MatchSettings();
    const auto& sound = settings.SoundSettings();
    // Ids in the order the formatter hands them out: root, library, the referenced records, then the
    // difficulty written inside the match settings.
    std::int32_t nextId = LibraryId + 1;
    // With both parts present the match settings get 3, the sound settings 4 and the difficulty 5.
    // With only the match settings they are 3 and 4, and with only the sound settings that part
    // gets 3. The 0 of an absent part is never written, because the same conditions guard the
    // writes below.
    const std::int32_t matchId = match ? nextId++ : 0;
    const std::int32_t soundId = sound ? nextId++ : 0;
    const std::int32_t difficultyId = match ? nextId++ : 0;

    const MemberDeclaration members[] = {
        MemberDeclaration::Class("_matchSettings", MatchSettingsClassName, LibraryId),
        MemberDeclaration::Class("_soundSettings", SoundSettingsClassName, LibraryId),
    };
    writer.ClassWithMembersAndTypes(RootId, SettingsClassName, members, LibraryId);
    // The root holds only references; the records they point to come after it. Match before sound
    // follows the order of the declarations above.
    if (match) writer.MemberReference(matchId);
    else writer.ObjectNull();
    if (sound) writer.MemberReference(soundId);
    else writer.ObjectNull();
    // These records define the ids referenced above. A reference left without its record could not
    // be resolved by ReadPart, and the whole file would be refused.
    if (match) WriteMatchSettings(writer, matchId, difficultyId, *match);
    if (sound) WriteSoundSettings(writer, soundId, *sound);
    writer.MessageEnd();
    return writer.TakeBytes();
}

std::vector<std::uint8_t> SettingsSerializer::Encode(const MatchSettingsDto& settings) {
    nrbf::NrbfWriter writer;
    BeginStream(writer);
    // Here the match settings are the root themselves, so they take id 1 and the difficulty takes
    // 3, the first id after the library.
    WriteMatchSettings(writer, RootId, LibraryId + 1, settings);
    writer.MessageEnd();
    return writer.TakeBytes();
}

std::vector<std::uint8_t> SettingsSerializer::Encode(const SoundSettingsDto& settings) {
    nrbf::NrbfWriter writer;
    BeginStream(writer);
    WriteSoundSettings(writer, RootId, settings);
    writer.MessageEnd();
    return writer.TakeBytes();
}

std::shared_ptr<SettingsDto> SettingsSerializer::DecodeSettings(std::span<const std::uint8_t> bytes) {
    const auto graph = nrbf::ReadGraph(bytes);
    if (!graph) return nullptr;
    const nrbf::Object* root = graph->Root();
    if (!IsInstanceOf(root, "SettingsDto")) return nullptr;
    std::shared_ptr<MatchSettingsDto> match;
    std::shared_ptr<SoundSettingsDto> sound;
    // ReadPart passes its converter only the object, so the lambda supplies the graph that is
    // needed to follow the difficulty's reference.
    const auto toMatch = [&](const nrbf::Object* object) { return ToMatchSettings(*graph, object); };
    // A part that is present but invalid fails the whole decode, whereas a null part is kept as
    // null and can be filled in later with FillMissingFrom.
    if (!ReadPart(*graph, *root, "_matchSettings", toMatch, match)) return nullptr;
    if (!ReadPart(*graph, *root, "_soundSettings", ToSoundSettings, sound)) return nullptr;
    return std::make_shared<SettingsDto>(std::move(match), std::move(sound));
}

std::shared_ptr<MatchSettingsDto> SettingsSerializer::DecodeMatchSettings(std::span<const std::uint8_t> bytes) {
    const auto graph = nrbf::ReadGraph(bytes);
    return graph ? ToMatchSettings(*graph, graph->Root()) : nullptr;
}

std::shared_ptr<SoundSettingsDto> SettingsSerializer::DecodeSoundSettings(std::span<const std::uint8_t> bytes) {
    const auto graph = nrbf::ReadGraph(bytes);
    return graph ? ToSoundSettings(graph->Root()) : nullptr;
}
