// Reading controller files: what a good file gives, and one clear message naming file and key for
// every kind of bad one.
#include <filesystem>

#include "AnimationTestSupport.h"
#include "engine/animation/AnimatorControllerError.h"
#include "engine/animation/BehaviourSettings.h"

using namespace engine;
using namespace animtest;

namespace {

// A transition that lists several sources is written once in the file but must end up in the list
// of each source state. Here "Go" leads from both A and B to C, while "Stop" leads only from B to
// A, so A gets one transition and B gets two, with "Go" first as in the file.
TEST_F(AnimationTest, ReaderExpandsTransitionsFromSeveralStatesInFileOrder) {
    auto c = Controller(R"({
      "parameters": [{"name": "Go", "type": "Trigger"}, {"name": "Stop", "type": "Trigger"}],
      "clips": [{"name": "Walk", "length": 0.8, "loop": true, "motion": {"type": "locomotion", "forward": 0.3}}],
      "layers": [{"name": "Base", "defaultState": "B",
        "states": [{"name": "A"}, {"name": "B", "clip": "Walk"}, {"name": "C"}],
        "transitions": [
          {"from": ["A", "B"], "to": "C", "conditions": [{"parameter": "Go"}]},
          {"from": "B", "to": "A", "conditions": [{"parameter": "Stop"}], "exitTime": 0.5, "duration": 0.2, "offset": 0.25}
        ]}]})");
    // ASSERT stops the test here on a wrong size, where EXPECT would go on and index into an empty
    // list. The transition counts below are guarded the same way.
    ASSERT_EQ(c->layers().size(), 1u);
    const auto& layer = c->layers()[0];
    // States are referred to by their position in the file. "B" is the second, so the default is 1
    // and not simply the first state.
    EXPECT_EQ(layer.defaultState, 1);
    // The layer gives no weight, so this is the value filled in for it.
    EXPECT_FLOAT_EQ(layer.defaultWeight, 1.0f);
    ASSERT_EQ(layer.states[0].transitions.size(), 1u);
    ASSERT_EQ(layer.states[1].transitions.size(), 2u);
    // Destinations are positions in the same layer too: C is 2, and A, checked below, is 0.
    EXPECT_EQ(layer.states[1].transitions[0].destination, 2);
    // The only transition here with timing keys of its own. Its values differ from one another, so
    // a mix-up between exit time, duration and offset would show.
    const AnimatorTransition& back = layer.states[1].transitions[1];
    EXPECT_EQ(back.destination, 0);
    EXPECT_TRUE(back.hasExitTime);
    EXPECT_FLOAT_EQ(back.exitTime, 0.5f);
    EXPECT_FLOAT_EQ(back.duration, 0.2f);
    EXPECT_FLOAT_EQ(back.offset, 0.25f);
    EXPECT_FLOAT_EQ(layer.states[0].transitions[0].duration, 0.1f) << "the default fade";
    // The state keeps the clip's index rather than its name, so it is compared with the
    // controller's own lookup.
    EXPECT_EQ(layer.states[1].clip, c->ClipIndex("Walk"));
    EXPECT_EQ(layer.states[0].clip, -1) << "a state without a clip is empty";
    EXPECT_EQ(c->name(), "test.json") << "a nameless controller goes by its source";
}

// One refused file. The fields are plain pointers to string literals, which live as long as the
// program, so gtest can copy and keep the cases freely.
struct BadFile {
    // Becomes the last part of the test's name through the function at the end of the suite, so it
    // must be unique and hold only letters, digits or underscores.
    const char* name;
    // The whole text of the file. Many cases splice in LAYER, a string literal that the compiler
    // joins to its neighbours, so that a good layer need not be spelt out and only the tested
    // piece is wrong.
    const char* json;
    // Searched for anywhere in the message, so a case may give the place alone, as
    // "clips[0].length" does for a length of 0. Places are key paths with positions counted from
    // zero: the second parameter's name is "parameters[1].name".
    const char* expected; // part of the message after "test.json: "
};

// Builds on AnimationTest because its SetUp registers RecordingBehaviour. The case with a label of
// the wrong kind needs that class to be known, or it would be refused for the class name instead.
class BadControllerTest : public AnimationTest, public ::testing::WithParamInterface<BadFile> {};

// Each case must be refused with an AnimatorControllerError whose text suits a person editing the
// file: the source first, then the place and the problem, on one line. Another type of exception
// is not caught here, and gtest reports it as a failure.
TEST_P(BadControllerTest, IsRefusedWithOneMessageNamingFileAndKey) {
    const BadFile& bad = GetParam();
    try {
        Controller(bad.json);
        // Reached only when parsing did not throw. FAIL records the failure and returns from the
        // test, so the checks in the handler are not run.
        FAIL() << "accepted";
    } catch (const AnimatorControllerError& e) {
        const std::string message = e.what();
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // that the message begins with the source name.
        EXPECT_EQ(message.rfind("test.json: ", 0), 0u) << message;
        EXPECT_NE(message.find(bad.expected), std::string::npos) << message;
        // The case with a line break inside a key depends on this: the break must appear in the
        // message as a backslash and an n.
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        // The JSON library puts this marker in its own exception texts, so finding it would mean
        // that a raw library message had come through.
        EXPECT_EQ(message.find("json.exception"), std::string::npos) << message;
    }
}

// A minimal good file to break one piece at a time.
#define LAYER R"({"name": "Base", "states": [{"name": "A"}]})"

// The number cases sit just past different limits. 1e999 is too large even for a double, while
// 1e300 fits a double but not a float, whose largest value is about 3.4e38. 4294967297 is 2^32 +
// 1, which cut down to 32 bits would quietly become 1, and the event's negative number fits 64
// bits but not an int. The invalid UTF-8 case uses an ordinary literal because a raw one would
// keep \xff as four characters.
INSTANTIATE_TEST_SUITE_P(
    Files, BadControllerTest,
    ::testing::Values(
        BadFile{"NotJson", R"({"parameters": [ })", "not valid JSON"},
        BadFile{"NotAnObject", R"([1, 2])", "expected an object"},
        BadFile{"NoParameters", R"({"layers": [)" LAYER R"(]})", "parameters: missing"},
        BadFile{"NoLayers", R"({"parameters": [], "layers": []})", "layers: a controller needs at least one layer"},
        BadFile{"UnknownTopKey", R"({"parameters": [], "layer": [], "layers": [)" LAYER R"(]})", "layer: unknown key"},
        BadFile{"ParameterType", R"({"parameters": [{"name": "P", "type": "Number"}], "layers": [)" LAYER R"(]})",
                "parameters[0].type: unknown parameter type \"Number\""},
        BadFile{"ParameterTwice",
                R"({"parameters": [{"name": "P", "type": "Bool"}, {"name": "P", "type": "Int"}], "layers": [)" LAYER R"(]})",
                "parameters[1].name: parameter \"P\" is declared twice"},
        BadFile{"IntDefault", R"({"parameters": [{"name": "P", "type": "Int", "default": 1.5}], "layers": [)" LAYER R"(]})",
                "parameters[0].default: expected a whole number"},
        BadFile{"ClipLength", R"({"parameters": [], "clips": [{"name": "C", "length": 0}], "layers": [)" LAYER R"(]})",
                "clips[0].length"},
        BadFile{"EventAfterEnd",
                R"({"parameters": [], "clips": [{"name": "C", "length": 0.5, "events": [{"time": 0.6, "function": "F"}]}],
                    "layers": [)" LAYER R"(]})",
                "clips[0].events[0].time: outside the clip"},
        BadFile{"EventWithoutFunction",
                R"({"parameters": [], "clips": [{"name": "C", "length": 0.5, "events": [{"time": 0.1}]}], "layers": [)" LAYER R"(]})",
                "clips[0].events[0].function: missing"},
        BadFile{"CurveWithoutParameter",
                R"({"parameters": [], "clips": [{"name": "C", "length": 1, "curves": {"Nope": [[0, 1]]}}], "layers": [)" LAYER R"(]})",
                "clips[0].curves.Nope: no float parameter named \"Nope\""},
        BadFile{"CurveOnBool",
                R"({"parameters": [{"name": "Flag", "type": "Bool"}], "clips": [{"name": "C", "length": 1,
                    "curves": {"Flag": [[0, 1]]}}], "layers": [)" LAYER R"(]})",
                "clips[0].curves.Flag: a curve can only drive a float parameter"},
        BadFile{"CurveKeysOutOfOrder",
                R"({"parameters": [{"name": "W", "type": "Float"}], "clips": [{"name": "C", "length": 1,
                    "curves": {"W": [[0.5, 1], [0.2, 0]]}}], "layers": [)" LAYER R"(]})",
                "clips[0].curves.W[1]: key times must increase"},
        BadFile{"MotionType",
                R"({"parameters": [], "clips": [{"name": "C", "length": 1, "motion": {"type": "moonwalk"}}], "layers": [)" LAYER R"(]})",
                "clips[0].motion.type: unknown motion \"moonwalk\""},
        BadFile{"MotionInputItDoesNotRead",
                R"({"parameters": [], "clips": [{"name": "C", "length": 1, "motion": {"type": "kick", "side": 1}}], "layers": [)" LAYER R"(]})",
                "clips[0].motion.side: the motion \"kick\" has no input of that name"},
        BadFile{"MotionInputParameter",
                R"({"parameters": [], "clips": [{"name": "C", "length": 1, "motion": {"type": "locomotion", "forward": "Speed"}}],
                    "layers": [)" LAYER R"(]})",
                "clips[0].motion.forward: no parameter named \"Speed\""},
        BadFile{"StateClip", R"({"parameters": [], "layers": [{"name": "Base", "states": [{"name": "A", "clip": "Run"}]}]})",
                "layers[0].states[0].clip: no clip named \"Run\""},
        BadFile{"StateTwice", R"({"parameters": [], "layers": [{"name": "Base", "states": [{"name": "A"}, {"name": "A"}]}]})",
                "layers[0].states[1].name: state \"A\" is declared twice"},
        BadFile{"DefaultState", R"({"parameters": [], "layers": [{"name": "Base", "defaultState": "B", "states": [{"name": "A"}]}]})",
                "layers[0].defaultState: no state named \"B\""},
        BadFile{"TransitionTarget",
                R"({"parameters": [], "layers": [{"name": "Base", "states": [{"name": "A"}],
                    "transitions": [{"from": "A", "to": "B", "exitTime": 1}]}]})",
                "layers[0].transitions[0].to: no state named \"B\" in this layer"},
        BadFile{"TransitionSource",
                R"({"parameters": [], "layers": [{"name": "Base", "states": [{"name": "A"}],
                    "transitions": [{"from": ["A", "Z"], "to": "A", "exitTime": 1}]}]})",
                "layers[0].transitions[0].from: no state named \"Z\""},
        BadFile{"ConditionParameter",
                R"({"parameters": [], "layers": [{"name": "Base", "states": [{"name": "A"}],
                    "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "Kick"}]}]}]})",
                "layers[0].transitions[0].conditions[0].parameter: no parameter named \"Kick\""},
        BadFile{"ConditionModeForType",
                R"({"parameters": [{"name": "Kick", "type": "Trigger"}], "layers": [{"name": "Base", "states": [{"name": "A"}],
                    "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "Kick", "mode": "Greater"}]}]}]})",
                "layers[0].transitions[0].conditions[0].mode: mode \"Greater\" does not suit the parameter \"Kick\""},
        BadFile{"ConditionThreshold",
                R"({"parameters": [{"name": "F", "type": "Float"}], "layers": [{"name": "Base", "states": [{"name": "A"}],
                    "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "F", "mode": "Less"}]}]}]})",
                "layers[0].transitions[0].conditions[0].threshold: missing"},
        BadFile{"TransitionTakenEveryUpdate",
                R"({"parameters": [], "layers": [{"name": "Base", "states": [{"name": "A"}, {"name": "B"}],
                    "transitions": [{"from": "A", "to": "B"}]}]})",
                "layers[0].transitions[0]: a transition needs conditions or an exitTime"},
        BadFile{"MisspeltKey",
                R"({"parameters": [], "layers": [{"name": "Base", "states": [{"name": "A"}],
                    "transitions": [{"from": "A", "to": "A", "exitTim": 1}]}]})",
                "layers[0].transitions[0].exitTim: unknown key"},
        BadFile{"LayerWeight", R"({"parameters": [], "layers": [)" LAYER R"(, {"name": "Top", "weight": 2, "states": [{"name": "A"}]}]})",
                "layers[1].weight: expected 0 to 1"},
        BadFile{"UnregisteredBehaviour",
                R"({"parameters": [], "layers": [{"name": "Base", "states": [{"name": "A", "behaviours": [{"class": "Ghost"}]}]}]})",
                "layers[0].states[0].behaviours[0].class: no state behaviour class named \"Ghost\" is registered"},
        BadFile{"BehaviourFieldOfWrongKind",
                R"({"parameters": [], "layers": [{"name": "Base", "states": [{"name": "A",
                    "behaviours": [{"class": "RecordingBehaviour", "label": 5}]}]}]})",
                "layers[0].states[0].behaviours[0].label: expected a text"},
        // Numbers a float or an int cannot hold, refused where they stand rather than narrowed.
        BadFile{"NumberBeyondDouble",
                R"({"parameters": [], "clips": [{"name": "C", "length": 1e999}], "layers": [)" LAYER R"(]})",
                "clips[0].length: number out of range"},
        BadFile{"NumberBeyondFloat",
                R"({"parameters": [], "clips": [{"name": "C", "length": 1e300}], "layers": [)" LAYER R"(]})",
                "clips[0].length: number out of range"},
        BadFile{"IntDefaultBeyondInt",
                R"({"parameters": [{"name": "P", "type": "Int", "default": 4294967297}], "layers": [)" LAYER R"(]})",
                "parameters[0].default: number out of range"},
        BadFile{"EventIntBeyondInt",
                R"({"parameters": [], "clips": [{"name": "C", "length": 1, "events": [{"time": 0, "function": "F",
                    "int": -9223372036854775807}]}], "layers": [)" LAYER R"(]})",
                "clips[0].events[0].int: number out of range"},
        BadFile{"Truncated", R"({"parameters": [], "layers": [{"name": "Ba)", "layers[0].name: not valid JSON"},
        BadFile{"BadUtf8", "{\"parameters\": [], \"name\": \"\xff\xfe\", \"layers\": [" LAYER "]}",
                "name: not valid JSON: parse error"},
        BadFile{"LineBreakInKey", R"({"parameters": [], "na\nme": 1, "layers": [)" LAYER R"(]})", "na\\nme: unknown key"}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

#undef LAYER

TEST_F(AnimationTest, MissingFileIsNamedInTheMessage) {
    try {
        AnimatorController::LoadFromFile("/nonexistent/dir/Nothing.json");
        FAIL() << "loaded a file that does not exist";
    } catch (const AnimatorControllerError& e) {
        // The path comes first in the message, in the place where parsed text has its source name,
        // so a user can tell which file was asked for.
        EXPECT_NE(std::string(e.what()).find("/nonexistent/dir/Nothing.json: cannot be opened"), std::string::npos) << e.what();
    }
}

TEST_F(AnimationTest, NestingDeeperThanAnyControllerNeedsIsRefused) {
    // The brackets balance, so the text is well-formed JSON and its depth is what must be refused
    // first. A reader that recursed through all 100000 levels could run out of stack, so the limit
    // has to act during reading, not after it.
    const std::string deep = std::string(R"({"parameters": [], "clips": )") + std::string(100000, '[') +
                             std::string(100000, ']') + R"(, "layers": [{"name": "Base", "states": [{"name": "A"}]}]})";
    try {
        Controller(deep);
        FAIL() << "accepted";
    } catch (const AnimatorControllerError& e) {
        const std::string message = e.what();
        // Each array is the first element of the one around it, so the path grows by "[0]" per
        // level. The path can get long, hence only the first 200 characters are printed on a
        // failure.
        EXPECT_EQ(message.rfind("test.json: clips[0][0]", 0), 0u) << message.substr(0, 200);
        EXPECT_NE(message.find(": nested too deeply"), std::string::npos) << message.substr(0, 200);
    }
}

TEST_F(AnimationTest, ABehaviourFloatBeyondAFloatIsRefused) {
    // Built directly, without a controller file. The text given here is the place that error
    // messages start from.
    BehaviourSettings settings("test.json: layers[0].states[0].behaviours[0]");
    // Set accepts this value because it fits a double. The refusal is expected only when Float
    // asks for it as a float, which cannot hold it.
    settings.Set("weight", 1e300);
    try {
        (void)settings.Float("weight", 0.0f);
        FAIL() << "accepted";
    } catch (const AnimatorControllerError& e) {
        // Compares the whole message: the place given above, a dot, the key, then the problem.
        EXPECT_STREQ(e.what(), "test.json: layers[0].states[0].behaviours[0].weight: number out of range");
    }
}

// A folder needs its own check because some systems let one be opened like a file and fail only on
// reading, which would give a less helpful message.
TEST_F(AnimationTest, AFolderInPlaceOfTheFileIsNamed) {
    const std::string folder = ::testing::TempDir() + "/brennicup-controller-folder.json";
    // Does not fail when the folder is already there, so one left by an interrupted run does no
    // harm.
    std::filesystem::create_directories(folder);
    try {
        AnimatorController::LoadFromFile(folder);
        FAIL() << "read a folder as a controller";
    } catch (const AnimatorControllerError& e) {
        EXPECT_EQ(std::string(e.what()), folder + ": is a folder, not a file");
    }
    std::filesystem::remove(folder);
}

TEST_F(AnimationTest, SharedControllersAreReadOncePerPath) {
    const std::string path = std::string(BRENNICUP_DATA_DIR) + "/animators/PenaltyGoalKeeper.json";
    // Empties the cache so that the first load below has to read the file, whatever earlier tests
    // in this program loaded.
    AnimatorController::ClearSharedCache();
    auto a = AnimatorController::LoadShared(path);
    auto b = AnimatorController::LoadShared(path);
    // Compares addresses, not contents: two separate reads would give equal controllers at
    // different places, while the same address shows that the second call reused the first result.
    EXPECT_EQ(a.get(), b.get());
    // Leaves nothing in the cache for the tests that follow.
    AnimatorController::ClearSharedCache();
}

} // namespace
