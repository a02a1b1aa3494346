/*
 * Checks SettingsSerializer in both directions against byte streams built with NrbfBytes and the
 * helpers of SettingsFixture.h. Encode has to reproduce the hand-assembled fixture byte for byte,
 * and decoding has to give back equal settings, both for that stream and for differently laid out
 * streams with the same meaning. The remaining tests feed truncated, foreign, damaged or
 * out-of-range streams and expect a null pointer rather than partly filled settings. The settings
 * from FixtureSettings and the bytes from SettingsFixture describe the same values and have to
 * change together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "NrbfBytes.h"
#include "SettingsFixture.h"
#include "game/data/SettingsSerializer.h"

namespace {

// Builds the whole object tree in one call. The constructor of the sound part takes only three of
// its four values, so isSoundEnabled is set on the object before it is handed to the SettingsDto.
std::shared_ptr<SettingsDto> MakeSettings(bool radar, float halfLength, MatchDifficultyEnum difficulty, bool soundOn,
                                          float music, float sfx, bool enabled) {
    auto sound = std::make_shared<SoundSettingsDto>(soundOn, music, sfx);
    sound->isSoundEnabled = enabled;
    return std::make_shared<SettingsDto>(std::make_shared<MatchSettingsDto>(radar, halfLength, difficulty), sound);
}

// Compares the parts by value, not by pointer, since a decoded tree consists of new objects. The
// ASSERT macros return from this helper alone, so the calling test goes on after a mismatch in
// nullness, with the failure recorded.
void ExpectSameSettings(const SettingsDto& expected, const SettingsDto& actual) {
    ASSERT_EQ(expected.MatchSettings() == nullptr, actual.MatchSettings() == nullptr);
    ASSERT_EQ(expected.SoundSettings() == nullptr, actual.SoundSettings() == nullptr);
    // The nullness of both sides is known to agree here, so a non-null expected part means the
    // actual one can be dereferenced too.
    if (expected.MatchSettings()) {
        EXPECT_EQ(*expected.MatchSettings(), *actual.MatchSettings());
    }
    if (expected.SoundSettings()) {
        EXPECT_EQ(*expected.SoundSettings(), *actual.SoundSettings());
    }
}

// The fixture's settings.
std::shared_ptr<SettingsDto> FixtureSettings() {
    // These values mirror what SettingsFixture writes: radar on, 4.0, Hard as value__ 1, sound on,
    // 0.5, 0.75 and false. A change on one side alone breaks the comparisons in both directions.
    return MakeSettings(true, 4.0f, MatchDifficultyEnum::Hard, true, 0.5f, 0.75f, false);
}

} // namespace

// ---- the stream layout, both directions -------------------------------------------------------------

TEST(SettingsFile, WritesExactlyThePublishedLayout) {
    // Comparing whole vectors also fixes what a reader would not care about: the order of the
    // records and the object ids the encoder hands out, 3 for the match part, 4 for the sound part
    // and 5 for the difficulty.
    EXPECT_EQ(SettingsSerializer::Encode(*FixtureSettings()), SettingsFixture());
}

// The bytes come from the fixture and not from Encode, so an error made the same way in the
// encoder and the decoder cannot cancel itself out here.
TEST(SettingsFile, ReadsTheHandAssembledStream) {
    const auto settings = SettingsSerializer::DecodeSettings(SettingsFixture());
    ASSERT_NE(settings, nullptr);
    ExpectSameSettings(*FixtureSettings(), *settings);
}

// Reads the two values through their getters instead of operator==, so the test does not depend on
// the equality operator covering them. Both volumes are 1.0, the top of the range that the damage
// test at the end accepts.
TEST(SettingsFile, FourMinuteHalfOnHardReadsBackAsSuch) {
    const auto written = MakeSettings(false, 4.0f, MatchDifficultyEnum::Hard, true, 1.0f, 1.0f, true);
    const auto read = SettingsSerializer::DecodeSettings(SettingsSerializer::Encode(*written));
    ASSERT_NE(read, nullptr);
    ASSERT_NE(read->MatchSettings(), nullptr);
    EXPECT_EQ(read->MatchSettings()->HalfLength(), 4.0f);
    EXPECT_EQ(read->MatchSettings()->MatchDifficulty(), MatchDifficultyEnum::Hard);
}

// Runs 3 difficulties by 3 half lengths by 2 flag values, 18 trees in all. The radar flag and the
// sound flag are opposites in each of them, so a mix-up of the two would show.
TEST(SettingsFile, EveryCombinationRoundTrips) {
    for (const auto difficulty : {MatchDifficultyEnum::Easy, MatchDifficultyEnum::Hard, MatchDifficultyEnum::Normal})
        for (const float half : {3.0f, 4.0f, 5.0f})
            for (const bool flag : {false, true}) {
                // 0.3f has no exact binary form, so equality after the round trip requires the
                // stored bits to come back unchanged. 0.0f is the lowest volume.
                const auto written = MakeSettings(flag, half, difficulty, !flag, 0.3f, 0.0f, flag);
                const auto read = SettingsSerializer::DecodeSettings(SettingsSerializer::Encode(*written));
                ASSERT_NE(read, nullptr);
                ExpectSameSettings(*written, *read);
            }
}

// A missing part is a valid state, distinct from a failed decode: the root pointer is non-null
// while the part inside it is null.
TEST(SettingsFile, MissingPartsAreStoredAsNullAndReadBackAsNothing) {
    const auto full = FixtureSettings();
    const SettingsDto cases[] = {
        SettingsDto(nullptr, full->SoundSettings()),
        SettingsDto(full->MatchSettings(), nullptr),
        SettingsDto(nullptr, nullptr),
    };
    for (const auto& written : cases) {
        const auto bytes = SettingsSerializer::Encode(written);
        const auto read = SettingsSerializer::DecodeSettings(bytes);
        ASSERT_NE(read, nullptr);
        ExpectSameSettings(written, *read);
    }
    // The null is an ObjectNull record right after the root's class record.
    NrbfBytes expected;
    StreamStart(expected);
    SettingsClassRecord(expected);
    // The root's class record still declares both members with their class names. Only the values
    // change: each reference to an object gives way to a single ObjectNull byte, and no records
    // for the parts follow.
    expected.u8(rec::ObjectNull).u8(rec::ObjectNull).u8(rec::MessageEnd);
    EXPECT_EQ(SettingsSerializer::Encode(SettingsDto(nullptr, nullptr)), expected.bytes);
}

// Each part can be encoded alone, as the root of its own stream, and has its own decode function.
// The root's class has to match the function called, so the last check expects null for a
// perfectly good settings stream.
TEST(SettingsFile, SubRecordsCanBeTheRoot) {
    const auto full = FixtureSettings();
    const auto match = SettingsSerializer::DecodeMatchSettings(SettingsSerializer::Encode(*full->MatchSettings()));
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(*match, *full->MatchSettings());
    const auto sound = SettingsSerializer::DecodeSoundSettings(SettingsSerializer::Encode(*full->SoundSettings()));
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(*sound, *full->SoundSettings());
    // And a stream of the whole settings is not a stream of one part.
    EXPECT_EQ(SettingsSerializer::DecodeMatchSettings(SettingsFixture()), nullptr);
}

// ---- what other writers may produce -----------------------------------------------------------------

// Variants of the same settings laid out differently; each must read back as the fixture's settings.
struct LayoutCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
};

// Builds streams that differ from the encoder's output in layout, ids, names or number types but
// keep the fixture's values, so one comparison serves for all of them.
std::vector<LayoutCase> EquivalentLayouts() {
    std::vector<LayoutCase> cases;
    {   // The difficulty as a plain 32-bit integer member.
        NrbfBytes s;
        StreamStart(s);
        SettingsClassRecord(s);
        s.u8(rec::MemberReference).i32(3).u8(rec::MemberReference).i32(4);
        MatchSettingsClassRecord(s, 3, false);
        // With the member declared as Int32, the value follows directly as four bytes, without the
        // nested object record that DifficultyObject would write.
        s.u8(1).f32bits(kFloat4).i32(1);
        SoundSettingsClassRecord(s, 4);
        s.u8(1).f32bits(kFloat0_5).f32bits(kFloat0_75).u8(0).u8(rec::MessageEnd);
        cases.push_back({"plain Int32 difficulty", s.bytes});
    }
    {   // A negative id for the unreferenced enumeration object, as the format allows.
        NrbfBytes s;
        StreamStart(s);
        SettingsClassRecord(s);
        s.u8(rec::MemberReference).i32(3).u8(rec::MemberReference).i32(4);
        MatchSettingsClassRecord(s, 3, true);
        s.u8(1).f32bits(kFloat4);
        // The difficulty stands in place as a member value and no MemberReference points at it, so
        // its id matters to nobody. Only the sign of the id differs from a layout such as the
        // fixture's.
        DifficultyObject(s, -5, 1);
        SoundSettingsClassRecord(s, 4);
        s.u8(1).f32bits(kFloat0_5).f32bits(kFloat0_75).u8(0).u8(rec::MessageEnd);
        cases.push_back({"negative value-type id", s.bytes});
    }
    {   // Referenced records in reverse order, and a first MatchSettingsDto (id 7) that nothing references
        // whose class metadata the referenced one (id 3) reuses through ClassWithId, as does its difficulty.
        NrbfBytes s;
        StreamStart(s);
        SettingsClassRecord(s);
        s.u8(rec::MemberReference).i32(3).u8(rec::MemberReference).i32(4);
        // The sound record, object 4, comes before the match record although the root refers to 3
        // first, so references have to be resolved by id and not by position.
        SoundSettingsClassRecord(s, 4);
        s.u8(1).f32bits(kFloat0_5).f32bits(kFloat0_75).u8(0);
        MatchSettingsClassRecord(s, 7, true);
        // The values of object 7 all differ from the fixture's. A reader that took the first
        // MatchSettingsDto it met, instead of following the reference to 3, would return false,
        // 5.0 and Easy and fail the comparison.
        s.u8(0).f32bits(0x40A00000); // false, 5.0f
        DifficultyObject(s, 8, 0);   // Easy
        // A ClassWithId record holds only its own id and the id of the object whose class
        // description it shares. The values follow at once in that object's member order, so
        // object 7 has to be written earlier in the stream.
        s.u8(rec::ClassWithId).i32(3).i32(7); // ClassWithId: object 3 with the metadata of object 7
        s.u8(1).f32bits(kFloat4);
        s.u8(rec::ClassWithId).i32(9).i32(8).i32(1); // difficulty object 9 like object 8, value 1
        s.u8(rec::MessageEnd);
        cases.push_back({"ClassWithId and forward references", s.bytes});
    }
    {   // Sub-records written in place instead of referenced, with a second library in front of one.
        NrbfBytes s;
        StreamStart(s);
        SettingsClassRecord(s);
        // The record itself takes the place of the first member's value, and the nested difficulty
        // takes the place of its last one. The reader has to finish both before it goes on with
        // the root's second member.
        MatchSettingsClassRecord(s, 3, true);
        s.u8(1).f32bits(kFloat4);
        DifficultyObject(s, 5, 1);
        // A library record may precede the object that forms a member's value. It is not a value
        // itself, so it must not be counted as _soundSettings.
        s.u8(rec::BinaryLibrary).i32(6).lps("Another.Library");
        SoundSettingsClassRecord(s, 4);
        s.u8(1).f32bits(kFloat0_5).f32bits(kFloat0_75).u8(0).u8(rec::MessageEnd);
        cases.push_back({"records in place", s.bytes});
    }
    {   // Another namespace for every class and a Double half length: only short names and values count.
        NrbfBytes s;
        s.u8(rec::Header).i32(1).i32(-1).i32(1).i32(0);
        s.u8(rec::BinaryLibrary).i32(2).lps("Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
        s.u8(rec::ClassWithMembersAndTypes).i32(1).lps("SettingsDto").i32(2).lps("_matchSettings").lps("_soundSettings")
            .u8s({bin::Class, bin::Class}).lps("MatchSettingsDto").i32(2).lps("SoundSettingsDto").i32(2).i32(2);
        s.u8(rec::MemberReference).i32(3).u8(rec::MemberReference).i32(4);
        s.u8(rec::ClassWithMembersAndTypes).i32(3).lps("MatchSettingsDto").i32(3)
            .lps("_isRadarOn").lps("_halfLength").lps("_matchDifficulty")
            .u8s({bin::Primitive, bin::Primitive, bin::Class}).u8(prim::Boolean).u8(prim::Double)
            .lps("MatchDifficultyEnum").i32(2).i32(2);
        // The eight bytes are little-endian, so they read as 0x4010000000000000, which is 4.0. The
        // value has to arrive as the same 4.0f that the other layouts store as a Single.
        s.u8(1).u8s({0, 0, 0, 0, 0, 0, 0x10, 0x40}); // 4.0 as a Double
        s.u8(rec::ClassWithMembersAndTypes).i32(5).lps("MatchDifficultyEnum").i32(1).lps("value__")
            .u8(bin::Primitive).u8(prim::Int32).i32(2).i32(1);
        s.u8(rec::ClassWithMembersAndTypes).i32(4).lps("SoundSettingsDto").i32(4)
            .lps("_isSoundOn").lps("_musicVolume").lps("_soundVolume").lps("isSoundEnabled")
            .u8s({bin::Primitive, bin::Primitive, bin::Primitive, bin::Primitive})
            .u8s({prim::Boolean, prim::Single, prim::Single, prim::Boolean}).i32(2);
        s.u8(1).f32bits(kFloat0_5).f32bits(kFloat0_75).u8(0).u8(rec::MessageEnd);
        cases.push_back({"other names and a Double", s.bytes});
    }
    return cases;
}

TEST(SettingsFile, AcceptsWhatOtherWritersProduce) {
    // The trace names the layout in a failure message. A null result ends the whole test at the
    // ASSERT, so the layouts after it are not tried in that run.
    for (const auto& layout : EquivalentLayouts()) {
        SCOPED_TRACE(layout.name);
        const auto read = SettingsSerializer::DecodeSettings(layout.bytes);
        ASSERT_NE(read, nullptr);
        ExpectSameSettings(*FixtureSettings(), *read);
    }
}

// ---- anything else gives nothing --------------------------------------------------------------------

TEST(SettingsFile, EveryTruncationGivesNothing) {
    const auto fixture = SettingsFixture();
    // The full length is left out because it decodes. The longest prefix lacks only the MessageEnd
    // byte, so even a stream with all of its objects complete is refused without its end record.
    for (std::size_t length = 0; length < fixture.size(); ++length) {
        const std::vector<std::uint8_t> prefix(fixture.begin(), fixture.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_EQ(SettingsSerializer::DecodeSettings(prefix), nullptr) << "prefix of " << length << " bytes";
    }
}

TEST(SettingsFile, GarbageAndForeignStreamsGiveNothing) {
    // LayoutCase serves here as a plain pair of name and bytes; unlike the layouts above, these
    // have to decode to null.
    std::vector<LayoutCase> cases;
    cases.push_back({"empty", {}});
    cases.push_back({"text", {'{', '"', 'a', '"', ':', '1', '}'}});
    cases.push_back({"all ones", std::vector<std::uint8_t>(256, 0xFF)});
    cases.push_back({"all zeros", std::vector<std::uint8_t>(256, 0x00)});
    {
        // The fixed seed makes the noise identical on each run, so a failure can be repeated.
        std::mt19937 random(1234);
        std::vector<std::uint8_t> noise(4096);
        for (auto& b : noise) b = static_cast<std::uint8_t>(random());
        cases.push_back({"noise", noise});
    }
    {
        NrbfBytes s;
        // The header names object 1 as the root, but the stream ends before any object is defined.
        StreamStart(s);
        s.u8(rec::MessageEnd);
        cases.push_back({"no root object", s.bytes});
    }
    {
        NrbfBytes s;
        s.u8(rec::Header).i32(1).i32(-1).i32(1).i32(0);
        // The root id 1 does exist this time, but it belongs to a string and not to a class
        // instance.
        s.u8(rec::BinaryObjectString).i32(1).lps("Settings").u8(rec::MessageEnd);
        cases.push_back({"root is a string", s.bytes});
    }
    {
        NrbfBytes s;
        StreamStart(s);
        // Member names, types and library are those of the real settings and both values are null,
        // which is otherwise accepted. Only the class name can lead to the refusal.
        s.u8(rec::ClassWithMembersAndTypes).i32(1).lps("Brennicup.Data.TeamDto").i32(2)
            .lps("_matchSettings").lps("_soundSettings").u8s({bin::Class, bin::Class})
            .lps(kMatchClass).i32(2).lps(kSoundClass).i32(2).i32(2);
        s.u8(rec::ObjectNull).u8(rec::ObjectNull).u8(rec::MessageEnd);
        cases.push_back({"root of another class", s.bytes});
    }
    cases.push_back({"root is a MatchSettingsDto", SettingsSerializer::Encode(*FixtureSettings()->MatchSettings())});
    {
        auto bytes = SettingsFixture();
        // The record type takes byte 0 and the root and header ids take bytes 1 to 8, so byte 9 is
        // the lowest byte of the major version, changed here from 1 to 2.
        bytes[9] = 0x02; // MajorVersion
        cases.push_back({"format version 2", bytes});
    }
    {
        NrbfBytes s;
        StreamStart(s);
        SettingsClassRecord(s);
        // Neither object 3 nor object 44 is ever defined. An unresolved reference has to fail the
        // decode and must not pass for a missing part.
        s.u8(rec::MemberReference).i32(3).u8(rec::MemberReference).i32(44).u8(rec::MessageEnd);
        cases.push_back({"dangling references", s.bytes});
    }
    {
        NrbfBytes s;
        StreamStart(s);
        SettingsClassRecord(s);
        // Object 1 exists but is the SettingsDto itself, so the reference resolves to the wrong
        // class. It also forms a cycle, which a reader that follows references blindly would not
        // leave.
        s.u8(rec::MemberReference).i32(1).u8(rec::ObjectNull).u8(rec::MessageEnd);
        cases.push_back({"match settings that are the root itself", s.bytes});
    }
    for (const auto& garbage : cases) {
        SCOPED_TRACE(garbage.name);
        EXPECT_EQ(SettingsSerializer::DecodeSettings(garbage.bytes), nullptr);
    }
}

// Streams that are well formed but whose values the game could not use.
TEST(SettingsFile, UnusableValuesGiveNothing) {
    // Floats are given as bit patterns so that NaN and infinity reach the stream exactly as
    // written.
    struct ValueCase {
        const char* name;
        std::uint32_t halfLengthBits;
        std::int32_t difficulty;
        std::uint32_t musicBits;
    };
    // Each row departs from the fixture in a single field, so a null result can be traced to that
    // field. For example, 0x42700000 is 60.0f, above the 45 that the damage test allows, and
    // 0xC0800000 is -4.0f.
    const ValueCase cases[] = {
        {"difficulty with no name", kFloat4, 3, kFloat0_5},
        {"negative difficulty", kFloat4, -1, kFloat0_5},
        {"half length NaN", 0x7FC00000, 1, kFloat0_5},
        {"half length infinite", 0x7F800000, 1, kFloat0_5},
        {"half length zero", 0x00000000, 1, kFloat0_5},
        {"half length negative", 0xC0800000, 1, kFloat0_5},
        {"half length of an hour", 0x42700000, 1, kFloat0_5},
        {"music volume 2", kFloat4, 1, 0x40000000},
        {"music volume NaN", kFloat4, 1, 0x7FC00000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NrbfBytes s;
        StreamStart(s);
        SettingsClassRecord(s);
        s.u8(rec::MemberReference).i32(3).u8(rec::MemberReference).i32(4);
        MatchSettingsClassRecord(s, 3, true);
        s.u8(1).f32bits(c.halfLengthBits);
        DifficultyObject(s, 5, c.difficulty);
        SoundSettingsClassRecord(s, 4);
        s.u8(1).f32bits(c.musicBits).f32bits(kFloat0_75).u8(0).u8(rec::MessageEnd);
        EXPECT_EQ(SettingsSerializer::DecodeSettings(s.bytes), nullptr);
    }
}

TEST(SettingsFile, MissingOrMistypedMembersGiveNothing) {
    {   // MatchSettingsDto without "_matchDifficulty".
        NrbfBytes s;
        StreamStart(s);
        SettingsClassRecord(s);
        // The sound part is null, which is accepted elsewhere, so the refusal has to come from the
        // match part. The same holds for the next block.
        s.u8(rec::MemberReference).i32(3).u8(rec::ObjectNull);
        s.u8(rec::ClassWithMembersAndTypes).i32(3).lps(kMatchClass).i32(2).lps("_isRadarOn").lps("_halfLength")
            .u8s({bin::Primitive, bin::Primitive}).u8s({prim::Boolean, prim::Single}).i32(2);
        s.u8(1).f32bits(kFloat4).u8(rec::MessageEnd);
        EXPECT_EQ(SettingsSerializer::DecodeSettings(s.bytes), nullptr);
    }
    {   // "_isRadarOn" stored as Int32.
        NrbfBytes s;
        StreamStart(s);
        SettingsClassRecord(s);
        s.u8(rec::MemberReference).i32(3).u8(rec::ObjectNull);
        s.u8(rec::ClassWithMembersAndTypes).i32(3).lps(kMatchClass).i32(3)
            .lps("_isRadarOn").lps("_halfLength").lps("_matchDifficulty")
            .u8s({bin::Primitive, bin::Primitive, bin::Primitive}).u8s({prim::Int32, prim::Single, prim::Int32}).i32(2);
        // The value is written as four bytes to agree with the declared Int32, so the stream stays
        // well formed and only the type is wrong. A Double half length is converted, but an
        // integer is not taken for a Boolean.
        s.i32(1).f32bits(kFloat4).i32(1).u8(rec::MessageEnd);
        EXPECT_EQ(SettingsSerializer::DecodeSettings(s.bytes), nullptr);
    }
    {   // "_soundSettings" refers to a MatchSettingsDto.
        NrbfBytes s;
        StreamStart(s);
        SettingsClassRecord(s);
        // Both members point at object 3, which is a valid match part. The wrong class for the
        // sound part has to discard the whole result, not just that part.
        s.u8(rec::MemberReference).i32(3).u8(rec::MemberReference).i32(3);
        MatchSettingsClassRecord(s, 3, false);
        s.u8(1).f32bits(kFloat4).i32(1).u8(rec::MessageEnd);
        EXPECT_EQ(SettingsSerializer::DecodeSettings(s.bytes), nullptr);
    }
}

// Every single-byte change of the fixture either still reads as sensible settings or gives nothing.
TEST(SettingsFile, DamagedBytesNeverGiveNonsense) {
    const auto fixture = SettingsFixture();
    for (std::size_t i = 0; i < fixture.size(); ++i) {
        // Besides 0 and 1, the values set all low bits, the top bit alone and all bits, which hit
        // signs, exponents, lengths and record types. Where the replacement equals the original
        // byte, the stream is simply undamaged.
        for (const std::uint8_t replacement : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
            auto damaged = fixture;
            damaged[i] = replacement;
            const auto read = SettingsSerializer::DecodeSettings(damaged);
            // Refusing the stream is always a correct outcome. Turning the last byte of the half
            // length 4.0f from 0x40 into 0x7F gives 0x7F800000, which is infinity and must end
            // here.
            if (!read) continue;
            if (const auto& match = read->MatchSettings()) {
                // Comparisons with NaN are false, so this range check also fails for NaN. The same
                // goes for the volumes below.
                EXPECT_TRUE(match->HalfLength() > 0.0f && match->HalfLength() <= 45.0f) << "byte " << i;
                EXPECT_FALSE(EnumName(match->MatchDifficulty()).empty()) << "byte " << i;
            }
            if (const auto& sound = read->SoundSettings()) {
                EXPECT_TRUE(sound->MusicVolume() >= 0.0f && sound->MusicVolume() <= 1.0f) << "byte " << i;
                EXPECT_TRUE(sound->SfxVolume() >= 0.0f && sound->SfxVolume() <= 1.0f) << "byte " << i;
            }
        }
    }
}
