#pragma once
#include <cstdint>
#include <vector>

#include "NrbfBytes.h"

// Names the game records in its settings files.
inline constexpr const char* kLibrary = "Brennicup.Game, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr const char* kSettingsClass = "Brennicup.Data.SettingsDto";
inline constexpr const char* kMatchClass = "Brennicup.Data.MatchSettingsDto";
inline constexpr const char* kSoundClass = "Brennicup.Data.SoundSettingsDto";
inline constexpr const char* kDifficultyClass = "Brennicup.MatchDifficultyEnum";

// Single bit patterns used below.
inline constexpr std::uint32_t kFloat4 = 0x40800000;    // 4.0f
inline constexpr std::uint32_t kFloat0_5 = 0x3F000000;  // 0.5f
inline constexpr std::uint32_t kFloat0_75 = 0x3F400000; // 0.75f

// The class record of MatchSettingsDto up to its values, with the difficulty declared either the way the
// .NET formatter declares an enumeration field (Class, naming the enumeration type) or as plain Int32.
inline void MatchSettingsClassRecord(NrbfBytes& s, std::int32_t objectId, bool enumAsClass) {
    s.u8(rec::ClassWithMembersAndTypes).i32(objectId).lps(kMatchClass).i32(3)  // ClassInfo: id, name, 3 members
        .lps("_isRadarOn").lps("_halfLength").lps("_matchDifficulty")          //   member names
        .u8s({bin::Primitive, bin::Primitive, enumAsClass ? bin::Class : bin::Primitive}); // MemberTypeInfo
    s.u8(prim::Boolean).u8(prim::Single);                                       //   additional infos
    if (enumAsClass) s.lps(kDifficultyClass).i32(2);                            //   ClassTypeInfo
    else s.u8(prim::Int32);
    s.i32(2);                                                                   // LibraryId
}

// The enumeration value as the formatter writes it: an object of the enumeration type with one Int32
// member "value__", written in place of the member value.
inline void DifficultyObject(NrbfBytes& s, std::int32_t objectId, std::int32_t value) {
    s.u8(rec::ClassWithMembersAndTypes).i32(objectId).lps(kDifficultyClass).i32(1).lps("value__")
        .u8(bin::Primitive).u8(prim::Int32).i32(2);
    s.i32(value);
}

inline void SoundSettingsClassRecord(NrbfBytes& s, std::int32_t objectId) {
    s.u8(rec::ClassWithMembersAndTypes).i32(objectId).lps(kSoundClass).i32(4)
        .lps("_isSoundOn").lps("_musicVolume").lps("_soundVolume").lps("isSoundEnabled")
        .u8s({bin::Primitive, bin::Primitive, bin::Primitive, bin::Primitive})
        .u8s({prim::Boolean, prim::Single, prim::Single, prim::Boolean})
        .i32(2);
}

inline void SettingsClassRecord(NrbfBytes& s) {
    s.u8(rec::ClassWithMembersAndTypes).i32(1).lps(kSettingsClass).i32(2)     // ClassInfo: id 1, 2 members
        .lps("_matchSettings").lps("_soundSettings")
        .u8s({bin::Class, bin::Class})                                         // both members are classes
        .lps(kMatchClass).i32(2)                                               //   ClassTypeInfo, library 2
        .lps(kSoundClass).i32(2)
        .i32(2);                                                               // LibraryId
}

inline void StreamStart(NrbfBytes& s) {
    s.u8(rec::Header).i32(1).i32(-1).i32(1).i32(0); // SerializationHeaderRecord: root 1, header -1, version 1.0
    s.u8(rec::BinaryLibrary).i32(2).lps(kLibrary);  // BinaryLibrary 2
}

// Settings { match: radar on, 4-minute halves, Hard; sound: on, music 0.5, effects 0.75, enabled false },
// exactly as the game writes them: every record of the stream in order.
inline std::vector<std::uint8_t> SettingsFixture() {
    NrbfBytes s;
    StreamStart(s);
    SettingsClassRecord(s);                         // root SettingsDto, id 1
    s.u8(rec::MemberReference).i32(3);              //   _matchSettings -> object 3
    s.u8(rec::MemberReference).i32(4);              //   _soundSettings -> object 4
    MatchSettingsClassRecord(s, 3, true);           // MatchSettingsDto, id 3
    s.u8(1);                                        //   _isRadarOn true
    s.f32bits(kFloat4);                             //   _halfLength 4
    DifficultyObject(s, 5, 1);                      //   _matchDifficulty: MatchDifficultyEnum id 5, value__ 1 (Hard)
    SoundSettingsClassRecord(s, 4);                 // SoundSettingsDto, id 4
    s.u8(1).f32bits(kFloat0_5).f32bits(kFloat0_75).u8(0); // on, 0.5, 0.75, isSoundEnabled false
    s.u8(rec::MessageEnd);                          // MessageEnd
    return s.bytes;
}
