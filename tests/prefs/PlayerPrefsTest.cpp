/*
 * Checks the key-value store through its public calls and through the bytes it leaves on disk. The
 * store is one static object shared by the whole process, so the base fixture points it at a new
 * file before each test and flushes it afterwards. A typical test sets values, saves, calls
 * UseFile again on the same path to force a read from disk, and compares. The later parts plant
 * damaged files, leftovers and blocked folders first, then check what the store reads, what it
 * moves aside and how often it warns. Tests of the frame loop register the store with the runtime
 * and step it by hand.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "LogCapture.h"
#include "TempDir.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"

using engine::PlayerPrefs;
using prefs_test::LogCapture;
using prefs_test::ReadText;
using prefs_test::TempDir;
using prefs_test::WriteText;

namespace {

// The parameterised suites below derive from this fixture too, so its set-up and flush run around
// every test here. GoogleTest builds a new fixture object for each test, which gives each one its
// own folder.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = dir / "prefs.json";
        // Nothing exists at this path yet, so the store starts empty. Tests rely on that when they
        // plant a file here and then call Reload.
        PlayerPrefs::UseFile(path);
    }
    // UseFile writes pending changes to the file it leaves. Flushing here does that while this
    // test's folder is still a live member, and keeps the next SetUp from writing old values to a
    // path of a finished test.
    void TearDown() override { PlayerPrefs::Save(); }

    // Reads the store back from disk as a restarted game would.
    void Reload() { PlayerPrefs::UseFile(path); }

    static bool Exists(const std::string& p) { return std::filesystem::exists(p); }

    TempDir dir;
    std::string path;
};

// Each getter is tried without a default and then with one. The explicit defaults differ from zero
// and the empty string, so a getter that ignored its argument would fail.
TEST_F(PlayerPrefsTest, MissingKeysReadZeroEmptyOrTheGivenDefault) {
    EXPECT_EQ(PlayerPrefs::GetInt("MacSayisi_2"), 0);
    EXPECT_EQ(PlayerPrefs::GetString("Mac0_2"), "");
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("MacSayisi_2", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString("Mac0_2", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetFloat("volume", 0.25f), 0.25f);
    EXPECT_FALSE(PlayerPrefs::HasKey("MacSayisi_2"));

    // Reading alone never creates a file.
    PlayerPrefs::Save();
    EXPECT_FALSE(Exists(path));
}

// The getters do not convert between types: the string "5" read as an int gives the default -1,
// not 5, and the int 1 read as a float gives 2.5, not 1.0. HasKey looks only at the key, so it
// still answers true.
TEST_F(PlayerPrefsTest, AKeyOfAnotherTypeReadsAsTheDefault) {
    PlayerPrefs::SetString("skor1", "5");
    PlayerPrefs::SetInt("kitIslem", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("skor1", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("kitIslem", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("kitIslem", "x"), "x");
    EXPECT_TRUE(PlayerPrefs::HasKey("skor1"));

    // Setting another type replaces the value.
    PlayerPrefs::SetInt("skor1", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("skor1"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("skor1", "gone"), "gone");
}

struct StoredValue {
    std::string key;
    // The alternative held here selects the setter in Store and the getter in ExpectStored, so a
    // literal in the table must have exactly the intended type: 0.1f is stored as a float, and
    // text is wrapped in std::string.
    std::variant<int, float, std::string> value;
};

// The keys must stay unique, because one test stores this list backwards and expects the same
// file; with a duplicate, the last value set would depend on the direction. The entries with an
// embedded NUL pass their length (10 and 3), since a string built from the bare literal would end
// at the NUL.
const std::vector<StoredValue>& AwkwardValues() {
    static const std::vector<StoredValue> values = {
        {"MacSayisi_2", 0},
        {"toplamWins2", INT_MAX},
        {"negative", INT_MIN},
        {"kitIslem", -1},
        {"tenth", 0.1f},
        {"tiny", -3.5e-38f},
        {"huge", FLT_MAX},
        {"empty", std::string()},
        {"selectedTeam1", std::string("Türkiye")},
        {"selectedTeam2", std::string("Côte d'Ivoire")},
        {"Mac0_2", std::string("Japan   2-1   日本   2024-05-01 09:30:00 PM")},
        {"emoji", std::string("goal \xF0\x9F\x8E\x89")},
        {"escapes", std::string("quote \" backslash \\ newline \n tab \t")},
        {std::string("nul\0inside", 10), std::string("a\0b", 3)},
        {"ключ", std::string("значение")},
        {"", std::string("the empty key")},
    };
    return values;
}

void Store(const StoredValue& entry) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // The branch is chosen at compile time for each alternative, so each setter is only
            // compiled with the type it takes. A new alternative in the variant would fall into
            // the SetString branch.
            if constexpr (std::is_same_v<T, int>) PlayerPrefs::SetInt(entry.key, v);
            else if constexpr (std::is_same_v<T, float>) PlayerPrefs::SetFloat(entry.key, v);
            else PlayerPrefs::SetString(entry.key, v);
        },
        entry.value);
}

// The default handed to each getter must differ from the expected value, or a failed lookup would
// pass unnoticed. An expected 0 is therefore read with default 1 and other ints with 0; no float
// in the table is -1 and no string is "missing".
void ExpectStored(const StoredValue& entry) {
    SCOPED_TRACE("key " + entry.key);
    // A failed ASSERT leaves only this helper, so the caller's loop goes on to the next entry. The
    // trace names the key in each failure.
    ASSERT_TRUE(PlayerPrefs::HasKey(entry.key));
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>) EXPECT_EQ(PlayerPrefs::GetInt(entry.key, v == 0 ? 1 : 0), v);
            else if constexpr (std::is_same_v<T, float>) EXPECT_EQ(PlayerPrefs::GetFloat(entry.key, -1.0f), v);
            else EXPECT_EQ(PlayerPrefs::GetString(entry.key, "missing"), v);
        },
        entry.value);
}

// Floats are compared for equality, not within a tolerance, so the text in the file must carry
// enough digits for 0.1f and FLT_MAX to come back as the same float.
TEST_F(PlayerPrefsTest, IntsFloatsAndStringsSurviveARestartExactly) {
    for (const auto& entry : AwkwardValues()) Store(entry);
    PlayerPrefs::Save();

    // The file is plain JSON any tool can read.
    const auto json = nlohmann::json::parse(ReadText(path));
    ASSERT_TRUE(json.is_object());
    EXPECT_EQ(json.at("selectedTeam1"), "Türkiye");
    EXPECT_EQ(json.at("toplamWins2"), INT_MAX);

    // Everything was saved above, so this switch has nothing left to write, and the values checked
    // next come from the file.
    Reload();
    for (const auto& entry : AwkwardValues()) ExpectStored(entry);
}

// The two files are compared as text, not as parsed JSON, so the order of keys and the formatting
// must match as well as the values.
TEST_F(PlayerPrefsTest, TheFileDoesNotDependOnTheOrderValuesWereSet) {
    const auto& values = AwkwardValues();
    for (const auto& entry : values) Store(entry);
    PlayerPrefs::Save();
    const std::string forwards = ReadText(path);

    const std::string otherPath = dir / "other.json";
    PlayerPrefs::UseFile(otherPath);
    for (auto it = values.rbegin(); it != values.rend(); ++it) Store(*it);
    PlayerPrefs::Save();

    EXPECT_EQ(ReadText(otherPath), forwards);
}

TEST_F(PlayerPrefsTest, StoringWhatIsAlreadyThereDoesNotRewriteTheFile) {
    // The runtime is shared by the process like the store, so the test registers the store's
    // system itself and takes it out again at the end; otherwise Step calls in later tests would
    // still reach it.
    engine::Runtime::Reset();
    engine::Runtime::AddSystem(&PlayerPrefs::System());
    PlayerPrefs::SetInt("PutBallBack", 1);
    PlayerPrefs::SetFloat("volume", 0.5f);
    PlayerPrefs::SetString("skor1", "0 - 0");
    PlayerPrefs::Save();

    // Holding the file open keeps its inode alive, so a rewrite is certain to show a different one.
    const int held = open(path.c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    struct stat before {};
    ASSERT_EQ(fstat(held, &before), 0);
    // Looks the path up afresh on each call, whereas `before` describes the file held open. The
    // two inode numbers differ as soon as a new file has taken over the name.
    auto currentInode = [&] {
        struct stat now {};
        EXPECT_EQ(stat(path.c_str(), &now), 0);
        return now.st_ino;
    };

    for (int frame = 0; frame < 5; ++frame) {
        PlayerPrefs::SetInt("PutBallBack", 1); // the goalkeeper does this every frame
        PlayerPrefs::SetFloat("volume", 0.5f);
        PlayerPrefs::SetString("skor1", "0 - 0");
        // Deleting a key that does not exist must not count as a change either, or the file would
        // be rewritten on each of these frames.
        PlayerPrefs::DeleteKey("never-set");
        engine::Runtime::Step(1.0f / 60.0f);
    }
    PlayerPrefs::Save();
    EXPECT_EQ(currentInode(), before.st_ino);

    // The same check does see a real change.
    PlayerPrefs::SetInt("PutBallBack", 2);
    engine::Runtime::Step(1.0f / 60.0f);
    EXPECT_NE(currentInode(), before.st_ino);

    close(held);
    engine::Runtime::RemoveSystem(&PlayerPrefs::System());
    engine::Runtime::Reset();
}

// Save is not called here: the writes come from Step alone. The second round changes a key that is
// already on disk, so the test covers an update as well as the first creation of the file.
TEST_F(PlayerPrefsTest, TheFrameLoopWritesChangesAtTheEndOfTheFrame) {
    engine::Runtime::Reset();
    engine::Runtime::AddSystem(&PlayerPrefs::System());

    PlayerPrefs::SetInt("reklamlar", 1);
    EXPECT_FALSE(Exists(path)); // nothing is written in the middle of a frame
    engine::Runtime::Step(1.0f / 60.0f);
    EXPECT_EQ(nlohmann::json::parse(ReadText(path)).at("reklamlar"), 1);

    PlayerPrefs::SetInt("reklamlar", 0);
    engine::Runtime::Step(1.0f / 60.0f);
    EXPECT_EQ(nlohmann::json::parse(ReadText(path)).at("reklamlar"), 0);

    engine::Runtime::RemoveSystem(&PlayerPrefs::System());
    engine::Runtime::Reset();
}

TEST_F(PlayerPrefsTest, DeletionsAreSavedToo) {
    PlayerPrefs::SetInt("kit1", 1);
    PlayerPrefs::SetString("kit2", "Blue");
    PlayerPrefs::Save();

    PlayerPrefs::DeleteKey("kit1");
    PlayerPrefs::Save();
    Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("kit1"));
    EXPECT_EQ(PlayerPrefs::GetString("kit2"), "Blue");

    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("kit2"));
    // Clearing the store writes an empty object and does not remove the file, so the path still
    // holds valid JSON for the next start.
    EXPECT_EQ(nlohmann::json::parse(ReadText(path)), nlohmann::json::object());
}

// No Save is called before the switch, so "Red" can only be there at the end if UseFile wrote it
// to the file it was leaving. The HasKey check shows that the value did not travel to the new
// file.
TEST_F(PlayerPrefsTest, SwitchingFilesSavesPendingChangesToThePreviousFile) {
    PlayerPrefs::SetString("Local", "Red");
    const std::string otherPath = dir / "other.json";
    PlayerPrefs::UseFile(otherPath);
    EXPECT_EQ(PlayerPrefs::FilePath(), otherPath);
    EXPECT_FALSE(PlayerPrefs::HasKey("Local"));

    PlayerPrefs::UseFile(path);
    EXPECT_EQ(PlayerPrefs::GetString("Local"), "Red");
}

TEST_F(PlayerPrefsTest, TheDefaultFileLivesInThePersistentDataFolder) {
    // The override has to be in place before the store chooses its file, because FilePath is
    // expected to lie inside the new folder straight after the switch.
    engine::Platform::SetDataDirOverride(dir / "data");
    PlayerPrefs::UseFile("");
    EXPECT_EQ(PlayerPrefs::FilePath(), dir / "data/prefs.json");

    // The folder is created on the first write.
    PlayerPrefs::SetInt("toplamWins2", 3);
    PlayerPrefs::Save();
    EXPECT_EQ(nlohmann::json::parse(ReadText(dir / "data/prefs.json")).at("toplamWins2"), 3);
    engine::Platform::SetDataDirOverride("");
}

// JSON has no way to write NaN or infinity. Each of the three bad values is refused with a warning
// and the earlier 1.0 stays, so the count is 3 and must still be 3 after the reload.
TEST_F(PlayerPrefsTest, NonFiniteFloatsAreRefusedSoTheFileStaysReadable) {
    LogCapture log;
    PlayerPrefs::SetFloat("speed", 1.0f);
    for (const float bad : {NAN, INFINITY, -INFINITY}) PlayerPrefs::SetFloat("speed", bad);
    EXPECT_EQ(log.Warnings().size(), 3u);
    EXPECT_EQ(PlayerPrefs::GetFloat("speed"), 1.0f);

    PlayerPrefs::Save();
    Reload();
    EXPECT_EQ(PlayerPrefs::GetFloat("speed"), 1.0f);
    EXPECT_TRUE(log.Warnings().size() == 3u) << "reloading complained";
}

TEST_F(PlayerPrefsTest, TextThatIsNotUtf8IsRepairedOnceAndSavedSafely) {
    LogCapture log;
    const std::string latin1 = "T\xFCrkiye"; // "Türkiye" in Latin-1
    // The bad byte FC becomes EF BF BD, the UTF-8 form of the replacement character U+FFFD, and
    // the letters around it stay. Setting the same bad text again on later frames must not warn
    // again.
    const std::string repaired = "T\xEF\xBF\xBDrkiye";
    for (int frame = 0; frame < 3; ++frame) PlayerPrefs::SetString("selectedTeam1", latin1);
    EXPECT_EQ(log.Warnings().size(), 1u);
    EXPECT_EQ(PlayerPrefs::GetString("selectedTeam1"), repaired);

    // A key with a bad byte reaches the same entry however it is spelled afterwards.
    PlayerPrefs::SetInt("bad\xFFkey", 4);
    // This works only if a lookup repairs the key in the same way as the setter did. The same
    // holds after the reload, when the file contains the repaired spelling.
    EXPECT_EQ(PlayerPrefs::GetInt("bad\xFFkey"), 4);

    PlayerPrefs::Save();
    Reload();
    EXPECT_EQ(PlayerPrefs::GetString("selectedTeam1"), repaired);
    EXPECT_EQ(PlayerPrefs::GetInt("bad\xFFkey"), 4);
}

TEST_F(PlayerPrefsTest, WhatIsReadBeforeARestartIsWhatIsReadAfterIt) {
    struct Case {
        std::string text;
        bool valid;
    };
    // The cases sit on the edges of UTF-8: F4 8F BF BF is the last code point, U+10FFFF, and F4 90
    // 80 80 is one past it. E2 82 is the euro sign without its last byte. The literal "a\x80" "b"
    // is split because b is a hex digit and would otherwise join the escape.
    const std::vector<Case> cases = {
        {"plain", true},
        {"\xC3\xBC \xE2\x82\xAC \xF0\x9F\x8E\x89 \xF4\x8F\xBF\xBF", true}, // 2, 3, 4 bytes, U+10FFFF
        {"\xC0\xAF", false},                                    // overlong '/'
        {"\xE0\x80\xAF", false},                                // overlong, three bytes
        {"\xED\xA0\x80", false},                                // a UTF-16 surrogate
        {"\xF4\x90\x80\x80", false},                            // beyond U+10FFFF
        {"\xE2\x82", false},                                    // cut short
        {"a\x80" "b", false},                                    // stray continuation byte
        {"\xFE\xFF", false},
    };
    LogCapture log;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::string key = "text" + std::to_string(i);
        PlayerPrefs::SetString(key, cases[i].text);
        // Only valid text has to come back unchanged. For the seven others the exact repair is
        // left open; what counts is that it reads the same before and after the restart.
        if (cases[i].valid) {
            EXPECT_EQ(PlayerPrefs::GetString(key), cases[i].text) << i;
        }
    }
    // Taken from the store before it is saved, so the comparison after Reload sets the values in
    // memory against those from disk.
    std::vector<std::string> before;
    for (std::size_t i = 0; i < cases.size(); ++i) before.push_back(PlayerPrefs::GetString("text" + std::to_string(i)));
    PlayerPrefs::Save();
    Reload();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(PlayerPrefs::GetString("text" + std::to_string(i)), before[i]) << "case " << i;
    }
    EXPECT_EQ(log.Warnings().size(), 7u); // one per repaired text, none on reload
}

// ---- Stores that cannot be read ----

struct UnreadableCase {
    const char* name;
    // A std::string and not a C string, because the Binary case starts with a NUL byte and would
    // otherwise be planted as an empty file.
    std::string contents;
};

// The base fixture is already a ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class UnreadableStoreTest : public PlayerPrefsTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableStoreTest, IsMovedAsideIntactAndTheGameStartsEmpty) {
    const std::string contents = GetParam().contents;
    // Written behind the store's back. This works because nothing is pending after SetUp, so
    // Reload reads these bytes and does not first write over them.
    WriteText(path, contents);

    LogCapture log;
    Reload();
    const std::string aside = path + ".unreadable";
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_NE(log.Warnings()[0].find(path), std::string::npos);
    EXPECT_NE(log.Warnings()[0].find(aside), std::string::npos) << "the warning says where the file went";

    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    // The bad file is moved, not copied, and no new one takes its place until a value is set and
    // saved.
    EXPECT_FALSE(Exists(path));
    EXPECT_EQ(ReadText(aside), contents);

    // The game carries on with a fresh store, and the old file stays where it was put.
    PlayerPrefs::SetInt("a", 2);
    PlayerPrefs::Save();
    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
    EXPECT_EQ(ReadText(aside), contents);
    EXPECT_EQ(log.Warnings().size(), 1u);
}

// These cases cost the whole file, because it does not parse, is not an object or nests too
// deeply: 1e999 overflows a double, and the 100 nested lists are valid JSON but are still refused.
// The lambda turns `name` into part of the test name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Contents, UnreadableStoreTest,
    ::testing::Values(UnreadableCase{"Empty", ""}, UnreadableCase{"NotJson", "not json at all"},
                      UnreadableCase{"Truncated", "{\"a\": 1, \"b\": \"hal"},
                      UnreadableCase{"Array", "[1, 2, 3]"}, UnreadableCase{"String", "\"a\""},
                      UnreadableCase{"NumberBeyondDouble", "{\"a\": 1e999}"},
                      UnreadableCase{"NestedTooDeeply", "{\"a\": " + std::string(100, '[') + std::string(100, ']') + "}"},
                      UnreadableCase{"BadUtf8", "{\"a\": \"T\xFCrkiye\"}"},
                      UnreadableCase{"TrailingGarbage", "{\"a\": 1} {\"b\": 2}"},
                      UnreadableCase{"Binary", std::string("\0\x01\x02\xFF", 4)}),
    [](const auto& info) { return std::string(info.param.name); });

// One entry the store cannot hold costs that entry only: the others stay in use, the file as it was is
// kept aside once, and the store is written back clean so the next start says nothing.
struct UnreadableEntry {
    const char* name;
    const char* value; // the JSON under "kit1"
    // The words expected in the warning directly after the text "kit1" holds, for example a list
    // for the value [1].
    const char* described;
};

class UnreadableEntryTest : public PlayerPrefsTest, public ::testing::WithParamInterface<UnreadableEntry> {};

TEST_P(UnreadableEntryTest, IsDroppedAloneAndTheFileKeptAsideOnce) {
    // The bad entry sits between good ones, so both the entry before it and those after it must
    // survive. For the Bool case the middle reads "kit1": true.
    const std::string contents = std::string("{\"selectedTeam1\": \"Brasil\", \"kit1\": ") + GetParam().value +
                                 ", \"skor1\": 3, \"volume\": 0.5}";
    WriteText(path, contents);

    LogCapture log;
    Reload();
    const std::string aside = path + ".unreadable";
    ASSERT_EQ(log.Warnings().size(), 1u);
    const std::string warning = log.Warnings()[0];
    EXPECT_NE(warning.find(path), std::string::npos) << warning;
    EXPECT_NE(warning.find(std::string("\"kit1\" holds ") + GetParam().described), std::string::npos) << warning;
    EXPECT_NE(warning.find(aside), std::string::npos) << warning;
    EXPECT_EQ(warning.find('\n'), std::string::npos) << warning;

    EXPECT_EQ(PlayerPrefs::GetString("selectedTeam1"), "Brasil");
    EXPECT_EQ(PlayerPrefs::GetInt("skor1"), 3);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
    EXPECT_FALSE(PlayerPrefs::HasKey("kit1"));
    EXPECT_EQ(PlayerPrefs::GetInt("kit1", 7), 7);
    EXPECT_EQ(ReadText(aside), contents);
    // No Save was called, so the clean file was written by the reload itself. That is why the
    // second Reload below finds nothing to report and makes no second copy aside.
    EXPECT_EQ(nlohmann::json::parse(ReadText(path)),
              nlohmann::json({{"selectedTeam1", "Brasil"}, {"skor1", 3}, {"volume", 0.5}}));

    Reload();
    EXPECT_EQ(log.Warnings().size(), 1u) << "the clean store reads without a word";
    EXPECT_EQ(PlayerPrefs::GetString("selectedTeam1"), "Brasil");
    EXPECT_FALSE(Exists(aside + ".1"));
}

// The numbers are valid JSON that does not fit the stored types: 3000000000 is above INT_MAX
// (2147483647), and 1e300 fits a double but is far beyond FLT_MAX, about 3.4e38. The file
// therefore parses, and only the entry is lost.
INSTANTIATE_TEST_SUITE_P(
    Values, UnreadableEntryTest,
    ::testing::Values(UnreadableEntry{"Bool", "true", "true or false"}, UnreadableEntry{"Null", "null", "null"},
                      UnreadableEntry{"List", "[1]", "a list"}, UnreadableEntry{"Object", "{}", "an object"},
                      UnreadableEntry{"IntTooBig", "3000000000", "a number out of range"},
                      UnreadableEntry{"IntTooSmall", "-3000000000", "a number out of range"},
                      UnreadableEntry{"FloatTooBig", "1e300", "a number out of range"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- What a kill leaves behind ----

// A kill after the temporary file is written and before it is renamed leaves it beside the store, full
// size: the next start removes it (and only files of that exact form) and reads the last complete store.
TEST_F(PlayerPrefsTest, AKillBetweenTemporaryWriteAndRenameLeavesNothingTheNextStartKeeps) {
    PlayerPrefs::SetString("selectedTeam1", "Brasil");
    PlayerPrefs::SetInt("skor1", 2);
    PlayerPrefs::Save();
    const std::string complete = ReadText(path);

    // The write that was cut short, under the name WriteAtomically would have given it.
    const std::string leftover = path + ".tmp-q7Zx2K";
    WriteText(leftover, "{\n  \"selectedTeam1\": \"Argentina\",\n  \"skor1\": 3\n}\n");
    // Each name misses the removable form in one way: five characters after ".tmp-", eight, six
    // with punctuation among them, or the name of another store. The folder made below has a
    // matching six-letter ending but is not a regular file, so it must stay too.
    const std::vector<std::string> notOurs = {path + ".tmp-short", path + ".tmp-toolong1", path + ".tmp-a.b-c_",
                                              dir / "Settings.binary.tmp-q7Zx2K", path + ".unreadable"};
    for (const auto& name : notOurs) WriteText(name, "someone else's");
    std::filesystem::create_directory(path + ".tmp-Folder");

    LogCapture log;
    Reload();
    EXPECT_FALSE(Exists(leftover));
    EXPECT_EQ(PlayerPrefs::GetString("selectedTeam1"), "Brasil");
    EXPECT_EQ(PlayerPrefs::GetInt("skor1"), 2);
    // The leftover held complete JSON with newer values, yet it is dropped and not adopted: the
    // store keeps Brasil and 2, and its bytes do not change.
    EXPECT_EQ(ReadText(path), complete);
    for (const auto& name : notOurs) EXPECT_EQ(ReadText(name), "someone else's") << name;
    EXPECT_TRUE(std::filesystem::is_directory(path + ".tmp-Folder"));
    EXPECT_TRUE(log.Warnings().empty());
}

TEST_F(PlayerPrefsTest, AFolderWhereTheFileShouldBeIsMovedAsideToo) {
    // SetUp leaves no file at this path, so a folder can take the name. It is expected to move as
    // a whole, with its contents still inside.
    std::filesystem::create_directory(path);
    WriteText(path + "/inside", "kept");
    LogCapture log;
    Reload();
    EXPECT_EQ(log.Warnings().size(), 1u);
    EXPECT_EQ(ReadText(path + ".unreadable/inside"), "kept");
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

TEST_F(PlayerPrefsTest, ASecondUnreadableStoreDoesNotReplaceTheFirst) {
    LogCapture log;
    const std::vector<std::string> broken = {"{first", "{second", "{third"};
    // Each Reload moves the file away, which frees the path for the next broken text. The first
    // gets the plain suffix and the later ones .1 and .2, so no earlier copy is replaced.
    for (const auto& text : broken) {
        WriteText(path, text);
        Reload();
    }
    EXPECT_EQ(ReadText(path + ".unreadable"), broken[0]);
    EXPECT_EQ(ReadText(path + ".unreadable.1"), broken[1]);
    EXPECT_EQ(ReadText(path + ".unreadable.2"), broken[2]);
    ASSERT_EQ(log.Warnings().size(), 3u);
    EXPECT_NE(log.Warnings()[2].find(path + ".unreadable.2"), std::string::npos);
}

TEST_F(PlayerPrefsTest, AnUnreadableStoreThatCannotBeMovedIsNeverWrittenOver) {
    // Every name it could be moved to is taken.
    WriteText(path + ".unreadable", "taken");
    // Together with the plain suffix this takes 1000 names, up to .unreadable.999. The loop must
    // cover every suffix the store tries, or the move would succeed and the test would no longer
    // reach this case.
    for (int i = 1; i < 1000; ++i) WriteText(path + ".unreadable." + std::to_string(i), "taken");
    WriteText(path, "{broken");

    LogCapture log;
    Reload();
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_NE(log.Warnings()[0].find("not be saved"), std::string::npos) << log.Warnings()[0];

    PlayerPrefs::SetInt("a", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1); // the session still works in memory
    // The file at the path is the only copy of the old data, so Save must leave it alone. The new
    // value lives in memory only.
    PlayerPrefs::Save();
    EXPECT_EQ(ReadText(path), "{broken");
    EXPECT_EQ(ReadText(path + ".unreadable"), "taken");
}

// ---- Writes that fail ----

TEST_F(PlayerPrefsTest, AFailingWriteWarnsOnceKeepsTheValuesAndIsRetried) {
    // A plain file where the store's folder should be makes every write fail, even for root.
    const std::string blocker = dir / "blocked";
    WriteText(blocker, "");
    // Changes the fixture's own path, so the checks below refer to the blocked location. The
    // switch comes before the log capture starts, so only warnings from the writes are counted.
    path = blocker + "/prefs.json";
    PlayerPrefs::UseFile(path);

    engine::Runtime::Reset();
    engine::Runtime::AddSystem(&PlayerPrefs::System());
    LogCapture log;
    PlayerPrefs::SetString("skor1", "1 - 0");
    // Four frames and one Save give five occasions to write, but a single warning is allowed, so a
    // lasting failure does not fill the log.
    for (int frame = 0; frame < 4; ++frame) engine::Runtime::Step(1.0f / 60.0f);
    PlayerPrefs::Save();
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_NE(log.Warnings()[0].find(path), std::string::npos);
    EXPECT_EQ(PlayerPrefs::GetString("skor1"), "1 - 0");

    // Once the folder can be made, the next frame writes what was kept.
    std::filesystem::remove(blocker);
    // No value is set again before this step, so the write can only happen if the failed attempts
    // left the change marked as pending.
    engine::Runtime::Step(1.0f / 60.0f);
    EXPECT_EQ(nlohmann::json::parse(ReadText(path)).at("skor1"), "1 - 0");
    EXPECT_EQ(log.Warnings().size(), 1u);

    engine::Runtime::RemoveSystem(&PlayerPrefs::System());
    engine::Runtime::Reset();
}

TEST_F(PlayerPrefsTest, AStoreInMemoryTouchesNoFileAndTheFileComesBackAfterIt) {
    PlayerPrefs::SetString("selectedTeam1", "Brasil");
    PlayerPrefs::Save();
    const std::string before = ReadText(path);

    PlayerPrefs::UseMemory();
    EXPECT_TRUE(PlayerPrefs::InMemory());
    EXPECT_FALSE(PlayerPrefs::HasKey("selectedTeam1")) << "the store in memory starts empty";
    PlayerPrefs::SetString("selectedTeam1", "Japan");
    PlayerPrefs::SetInt("skor1", 4);
    PlayerPrefs::Save();
    EXPECT_EQ(PlayerPrefs::GetInt("skor1"), 4);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) names.push_back(entry.path().filename());
    // The whole folder is listed, so a file written under any other name would show up too.
    EXPECT_EQ(names, std::vector<std::string>{"prefs.json"});
    EXPECT_EQ(ReadText(path), before);

    // Switching from one file to another saves pending changes, but values set in memory are
    // dropped: Brasil comes back from disk and skor1 is gone.
    PlayerPrefs::UseFile(path);
    EXPECT_FALSE(PlayerPrefs::InMemory());
    EXPECT_EQ(PlayerPrefs::GetString("selectedTeam1"), "Brasil");
    EXPECT_FALSE(PlayerPrefs::HasKey("skor1"));
}

TEST_F(PlayerPrefsTest, WritingLeavesNoTemporaryFilesBehind) {
    for (int i = 0; i < 5; ++i) {
        // The value differs on each round, because saving an unchanged store would skip the write
        // and the test would exercise only one.
        PlayerPrefs::SetInt("count", i);
        PlayerPrefs::Save();
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"prefs.json"});
}

} // namespace
