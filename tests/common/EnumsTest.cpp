/*
 * Pins the numbers, names and sizes of the shared enumerations and checks the helpers that convert
 * between them. The underlying type is checked at compile time. At run time a hand-written table
 * fixes each value and name, and a separate list of counts reveals values the table does not know.
 * The remaining tests cover conversion from integers and from text, including input that matches
 * no value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/Enums.h"

namespace {

// The fold over && holds only if every listed enumeration is stored as a 32-bit signed integer; a
// single one with another type stops the build.
template <typename... E>
constexpr bool AllThirtyTwoBit = ((std::is_same_v<std::underlying_type_t<E>, std::int32_t>) && ...);
static_assert(AllThirtyTwoBit<MatchStatuses, PlayerTypes, KickDecisions, PassTypesEnum, ShotTypesEnum, KickTypes,
                              GameTimeEnum, GameTimeCombosEnum, MatchDifficultyEnum, AttackTypeEnum,
                              DefenceTypeEnum, FormationTypeEnum, SoundTypeEnum, PlayerPositionEnum>);

// One row of the table. The value and the helper's name come from the enumeration itself, the
// expected number is written by hand, and the plain name is the enumerator's spelling in the
// source. The string views own nothing, so the text they refer to must last as long as the table.
struct PinnedValue {
    const char* enumeration;
    std::string_view name;
    std::int32_t value;
    std::int32_t expected;
    std::string_view nameFromHelper;
};

// Save and data files hold these numbers; a change here breaks every file written before it.
#define PIN(E, V, N) PinnedValue{#E, #V, static_cast<std::int32_t>(E::V), N, EnumName(E::V)}
// PIN(KickDecisions, Shot, 1) gives the texts "KickDecisions" and "Shot", the enumerator cast to a
// number, the expected 1 and the name the helper returns. The numbers do not always follow a
// scale: MatchDifficultyEnum has Hard at 1 and Normal at 2, so comparing difficulties by number
// would rank them wrongly. The same name may also differ between enumerations, as Penalties is 2
// in GameTimeEnum and 4 in GameTimeCombosEnum.
const PinnedValue kPinned[] = {
    PIN(MatchStatuses, CornerKick, 0), PIN(MatchStatuses, CounterKick, 1), PIN(MatchStatuses, HalfExhausted, 2),
    PIN(MatchStatuses, GoalKick, 3), PIN(MatchStatuses, GoalScored, 4), PIN(MatchStatuses, ThrowIn, 5),
    PIN(PlayerTypes, Goalkeeper, 0), PIN(PlayerTypes, InFieldPlayer, 1),
    PIN(KickDecisions, Pass, 0), PIN(KickDecisions, Shot, 1), PIN(KickDecisions, Clear, 2),
    PIN(PassTypesEnum, Long, 0), PIN(PassTypesEnum, Short, 1), PIN(PassTypesEnum, None, 2),
    PIN(ShotTypesEnum, Default, 0),
    PIN(KickTypes, HandBall, 0), PIN(KickTypes, Punt, 1),
    PIN(GameTimeEnum, NormalTime, 0), PIN(GameTimeEnum, ExtraTime, 1), PIN(GameTimeEnum, Penalties, 2),
    PIN(GameTimeCombosEnum, NormalTime, 0), PIN(GameTimeCombosEnum, NormalTimeAndExtraTime, 1),
    PIN(GameTimeCombosEnum, NormalTimeAndPenalties, 2),
    PIN(GameTimeCombosEnum, NormalTimeAndExtraTimeAndPenalties, 3), PIN(GameTimeCombosEnum, Penalties, 4),
    PIN(MatchDifficultyEnum, Easy, 0), PIN(MatchDifficultyEnum, Hard, 1), PIN(MatchDifficultyEnum, Normal, 2),
    PIN(AttackTypeEnum, Fast, 0), PIN(AttackTypeEnum, Normal, 1), PIN(AttackTypeEnum, Slow, 2),
    PIN(DefenceTypeEnum, Deep, 0), PIN(DefenceTypeEnum, High, 1), PIN(DefenceTypeEnum, Normal, 2),
    PIN(FormationTypeEnum, FourFourTwo, 0), PIN(FormationTypeEnum, FourTwoThreeOne, 1),
    PIN(FormationTypeEnum, FourThreeThree, 2), PIN(FormationTypeEnum, FourOneTwoOneTwo, 3),
    PIN(SoundTypeEnum, Music, 0), PIN(SoundTypeEnum, Sfx, 1),
    PIN(PlayerPositionEnum, GK, 0), PIN(PlayerPositionEnum, LB, 1), PIN(PlayerPositionEnum, LCB, 2),
    PIN(PlayerPositionEnum, CB, 3), PIN(PlayerPositionEnum, RCB, 4), PIN(PlayerPositionEnum, RB, 5),
    PIN(PlayerPositionEnum, LWB, 6), PIN(PlayerPositionEnum, RWB, 7), PIN(PlayerPositionEnum, LDM, 8),
    PIN(PlayerPositionEnum, CDM, 9), PIN(PlayerPositionEnum, RDM, 10), PIN(PlayerPositionEnum, LM, 11),
    PIN(PlayerPositionEnum, LCM, 12), PIN(PlayerPositionEnum, CM, 13), PIN(PlayerPositionEnum, RCM, 14),
    PIN(PlayerPositionEnum, RM, 15), PIN(PlayerPositionEnum, LW, 16), PIN(PlayerPositionEnum, LAM, 17),
    PIN(PlayerPositionEnum, CAM, 18), PIN(PlayerPositionEnum, RAM, 19), PIN(PlayerPositionEnum, RW, 20),
    PIN(PlayerPositionEnum, LCF, 21), PIN(PlayerPositionEnum, CF, 22), PIN(PlayerPositionEnum, RCF, 23),
    PIN(PlayerPositionEnum, LS, 24), PIN(PlayerPositionEnum, CS, 25), PIN(PlayerPositionEnum, RS, 26),
};
#undef PIN

TEST(SharedEnums, ValuesAndNamesArePinned) {
    for (const PinnedValue& pin : kPinned) {
        // Puts the enumerator into the failure message, since both checks sit in one loop and
        // would otherwise not say which row failed.
        SCOPED_TRACE(std::string(pin.enumeration) + "::" + std::string(pin.name));
        EXPECT_EQ(pin.value, pin.expected);
        EXPECT_EQ(pin.nameFromHelper, pin.name);
    }
}

// Every value has a name, so the pinned table above covers each enumeration completely.
TEST(SharedEnums, EachEnumerationHasExactlyThePinnedValues) {
    struct Count {
        const char* enumeration;
        std::size_t names;
        std::size_t expected;
    };
    // A new enumerator leaves the table test passing, because that test looks only at its own
    // rows; the count here is what fails. Adding a value therefore means a new PIN row and a
    // higher count.
    const Count counts[] = {
        {"MatchStatuses", EnumValueCount<MatchStatuses>(), 6},
        {"PlayerTypes", EnumValueCount<PlayerTypes>(), 2},
        {"KickDecisions", EnumValueCount<KickDecisions>(), 3},
        {"PassTypesEnum", EnumValueCount<PassTypesEnum>(), 3},
        {"ShotTypesEnum", EnumValueCount<ShotTypesEnum>(), 1},
        {"KickTypes", EnumValueCount<KickTypes>(), 2},
        {"GameTimeEnum", EnumValueCount<GameTimeEnum>(), 3},
        {"GameTimeCombosEnum", EnumValueCount<GameTimeCombosEnum>(), 5},
        {"MatchDifficultyEnum", EnumValueCount<MatchDifficultyEnum>(), 3},
        {"AttackTypeEnum", EnumValueCount<AttackTypeEnum>(), 3},
        {"DefenceTypeEnum", EnumValueCount<DefenceTypeEnum>(), 3},
        {"FormationTypeEnum", EnumValueCount<FormationTypeEnum>(), 4},
        {"SoundTypeEnum", EnumValueCount<SoundTypeEnum>(), 2},
        {"PlayerPositionEnum", EnumValueCount<PlayerPositionEnum>(), 27},
    };
    for (const Count& count : counts) EXPECT_EQ(count.names, count.expected) << count.enumeration;
}

TEST(SharedEnums, NumbersOutsideAnEnumerationAreRejected) {
    EXPECT_EQ(EnumFromInt<MatchDifficultyEnum>(1), MatchDifficultyEnum::Hard);
    EXPECT_EQ(EnumFromInt<MatchDifficultyEnum>(-1), std::nullopt);
    // With three values, 0 to 2 are accepted and 3 is the first number too high, so this catches a
    // bound that is off by one.
    EXPECT_EQ(EnumFromInt<MatchDifficultyEnum>(3), std::nullopt);
    EXPECT_EQ(EnumFromInt<PlayerPositionEnum>(26), PlayerPositionEnum::RS);
    EXPECT_EQ(EnumFromInt<PlayerPositionEnum>(27), std::nullopt);
    // The lowest 32-bit number checks the negative side at its extreme, where negating the input
    // would overflow.
    EXPECT_EQ(EnumFromInt<PlayerPositionEnum>(INT32_MIN), std::nullopt);
    // The casts make values without an enumerator, as a damaged file might; the name lookup has to
    // cope with them on both sides of the range 0 to 3.
    EXPECT_EQ(EnumName(static_cast<FormationTypeEnum>(9)), "");
    EXPECT_EQ(EnumName(static_cast<FormationTypeEnum>(-4)), "");
}

TEST(SharedEnums, NamesParseBackToTheirValues) {
    // Counting from zero reaches every value only because the numbers run without gaps, as the
    // pinned table requires.
    for (std::size_t i = 0; i < EnumValueCount<FormationTypeEnum>(); ++i) {
        const auto value = static_cast<FormationTypeEnum>(i);
        EXPECT_EQ(EnumFromName<FormationTypeEnum>(EnumName(value)), value);
    }
    for (std::size_t i = 0; i < EnumValueCount<PlayerPositionEnum>(); ++i) {
        const auto value = static_cast<PlayerPositionEnum>(i);
        EXPECT_EQ(EnumFromName<PlayerPositionEnum>(EnumName(value)), value);
    }
    // The spelling must match in case as well: FourThreeThree is a name, its lower-case form is
    // not.
    EXPECT_EQ(EnumFromName<FormationTypeEnum>("fourthreethree"), std::nullopt);
    EXPECT_EQ(EnumFromName<FormationTypeEnum>(""), std::nullopt);
    // Deep belongs to DefenceTypeEnum; a name is looked up only in the enumeration asked for.
    EXPECT_EQ(EnumFromName<AttackTypeEnum>("Deep"), std::nullopt);
}

} // namespace
