// The national layer's components on small scenes: the results recorder during a match, the score
// line keeper, the country-selection handlers, the player name labels and the pre-match line-ups.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "support/FrameStepper.h"
#include "support/ScratchPlayerPrefs.h"
#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/data/files/DataFolder.h"
#include "match/management/TimeManager.h"
#include "national/CountrySelectScreens.h"
#include "national/PlayerNameInfoWidget.h"
#include "national/RosterTable.h"
#include "national/ScoreDisplays.h"
#include "national/preMatchOyuncular.h"
#include "national/replaceScores.h"

using engine::PlayerPrefs;

namespace {

// 2024-01-01 13:00:00 UTC; the tests run with the time zone set to UTC.
constexpr std::int64_t kRecordMoment = 1704067200 + 13 * 3600;
// The moment is 13 * 3600 = 46800 seconds after midnight, which the twelve-hour clock of the
// record writes as 01:00:00 PM.
constexpr const char* kRecordDate = "2024-01-01 01:00:00 PM";

// Gives a test an empty scene, a clock that stands still and a known time zone, so that the dates
// written into results can be compared as plain text.
class NationalScene : public ::testing::Test, protected scenetest::FrameStepper {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        const char* tz = std::getenv("TZ");
        hadZone = tz != nullptr;
        // The text is copied because setenv below may invalidate the pointer getenv returned.
        // hadZone is kept apart so that an unset variable can be told from one that was set but
        // empty.
        if (tz) savedZone = tz;
        setenv("TZ", "UTC", 1);
        // The C library keeps its own zone data, and tzset makes it read the changed variable.
        tzset();
        engine::Clock::SetSource(
            [] { return std::chrono::system_clock::time_point(std::chrono::seconds(kRecordMoment)); });
        // Comes after the runtime reset, and gives the objects that tests create a scene to live
        // in.
        engine::SceneManager::CreateScene("NationalTest");
    }
    void TearDown() override {
        engine::Runtime::Reset();
        engine::Clock::SetSource({});
        if (hadZone) setenv("TZ", savedZone.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

    scenetest::ScratchPlayerPrefs prefs{"brennicup-national-components"};
    bool hadZone = false;
    std::string savedZone;
};

// ---- the results recorder --------------------------------------------------------------------------

class RecorderScene : public NationalScene {
protected:
    // The base SetUp has to run first, as it resets the runtime and makes the scene. The teams and
    // the kick-off score are stored before the recorder is created, so it finds them from its
    // first frame.
    void SetUp() override {
        NationalScene::SetUp();
        PlayerPrefs::SetString("selectedTeam1", "England");
        PlayerPrefs::SetString("selectedTeam2", "Chad");
        PlayerPrefs::SetString("skor1", "0 - 0");
        clock = engine::GameObject::Create("MatchManager")->AddComponent<TimeManager>();
        recorder = engine::GameObject::Create("ScoreRecord")->AddComponent<replaceScores>();
    }
    // Sets the minute directly instead of playing up to it, then runs several frames so that
    // anything done once per frame instead of once per match would show.
    void PlayMinute(int minute, int frames = 3) {
        clock->Minutes = minute;
        Frames(frames);
    }
    // Counts filled slots by looking at the keys Mac0_2 to Mac9_2 and not at MacSayisi_2, so the
    // tests can check the entries and the counter against each other.
    static int EntriesWritten() {
        int written = 0;
        for (int slot = 0; slot < 10; ++slot)
            if (!PlayerPrefs::GetString("Mac" + std::to_string(slot) + "_2").empty()) ++written;
        return written;
    }

    TimeManager* clock = nullptr;
    replaceScores* recorder = nullptr;
};

TEST_F(RecorderScene, ShowsTheDisplayedScoreEveryFrame) {
    Frames(1);
    EXPECT_EQ(recorder->t1, "0 - 0");
    // The stored line has team 2 on the left. The display drops the short names and swaps the
    // figures, so "T2 0-1 T1" becomes "1-0" with two spaces on either side, while the plain "0 -
    // 0" above is shown unchanged.
    PlayerPrefs::SetString("skor1", "T2 0-1 T1");
    Frames(1);
    EXPECT_EQ(recorder->t1, "  1-0  ");
}

TEST_F(RecorderScene, WritesOneEntryDuringMinute89WithTheScoreThen) {
    PlayMinute(88);
    EXPECT_EQ(EntriesWritten(), 0);
    PlayerPrefs::SetString("skor1", "T2 0-2 T1");
    // Thirty frames pass within the minute, yet the counter must end at 1 and not at 30.
    PlayMinute(89, 30);
    // The padded score "  2-0  " is joined to the names with one more space on each side, which
    // makes the three spaces seen here. Three more stand between the second country and the date.
    EXPECT_EQ(PlayerPrefs::GetString("Mac0_2"), std::string("England   2-0   Chad   ") + kRecordDate);
    EXPECT_EQ(PlayerPrefs::GetInt("MacSayisi_2"), 1);
    EXPECT_EQ(recorder->macEkle, 1);

    // A goal later in the minute, and the minutes after, leave the entry as it was.
    PlayerPrefs::SetString("skor1", "T2 1-2 T1");
    PlayMinute(89);
    PlayMinute(90);
    // The display goes on following the stored score after the entry is written; the entry itself
    // is fixed.
    EXPECT_EQ(recorder->t1, "  2-1  ");
    EXPECT_EQ(EntriesWritten(), 1);
    EXPECT_EQ(PlayerPrefs::GetString("Mac0_2"), std::string("England   2-0   Chad   ") + kRecordDate);
    EXPECT_EQ(PlayerPrefs::GetInt("MacSayisi_2"), 1);
}

TEST_F(RecorderScene, AMatchLeftBeforeMinute89WritesNothing) {
    PlayMinute(45);
    PlayMinute(88);
    engine::Destroy(&recorder->gameObject()); // quit: the match scene goes
    // Lets the destruction finish, so that no recorder is left when the clock reaches minute 89.
    Frames(1);
    PlayMinute(89);
    EXPECT_EQ(EntriesWritten(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("MacSayisi_2"), 0);
}

TEST_F(RecorderScene, ANextSlotWrittenOutOfRangeByAnotherSceneStaysAndNothingIsWritten) {
    // Slots run from 0 to 9, so 12 is no valid place to write. The value is neither wrapped nor
    // reset, and the recorder still marks its single turn as used.
    PlayerPrefs::SetInt("MacSayisi_2", 12);
    PlayMinute(89, 10);
    EXPECT_EQ(EntriesWritten(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("MacSayisi_2"), 12);
    EXPECT_EQ(recorder->macEkle, 1) << "the recorder has had its turn";
}

TEST_F(RecorderScene, EachFreshMatchRecordsAgainAndTheEleventhOverwritesTheFirst) {
    for (int match = 1; match <= 11; ++match) {
        // The figure is the match number modulo 3: match 2 gives 2, match 3 gives 0 and match 11
        // gives 2. Swapped for display, these become 0-2, 0-0 and 0-2.
        PlayerPrefs::SetString("skor1", "T2 " + std::to_string(match % 3) + "-0 T1");
        PlayMinute(89);
        // The next match loads the scene again: a fresh recorder.
        engine::Destroy(&recorder->gameObject());
        Frames(1);
        // Whether an entry has been made is remembered in the component, so a new match needs a
        // new recorder. The clock object is kept, and its minute is put back before another frame
        // runs.
        recorder = engine::GameObject::Create("ScoreRecord")->AddComponent<replaceScores>();
        clock->Minutes = 0;
    }
    EXPECT_EQ(EntriesWritten(), 10);
    // Ten matches fill slots 0 to 9 and bring the counter back to 0; the eleventh writes slot 0
    // again and leaves the counter at 1. Slot 0 held 0-1 from match 1 until then.
    EXPECT_EQ(PlayerPrefs::GetInt("MacSayisi_2"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("Mac0_2"), std::string("England   0-2   Chad   ") + kRecordDate) << "match 11";
    EXPECT_EQ(PlayerPrefs::GetString("Mac1_2"), std::string("England   0-2   Chad   ") + kRecordDate) << "match 2";
    EXPECT_EQ(PlayerPrefs::GetString("Mac2_2"), std::string("England   0-0   Chad   ") + kRecordDate) << "match 3";
}

// ---- the country-selection screens -----------------------------------------------------------------

class SelectionScene : public NationalScene {
protected:
    void SetUp() override {
        NationalScene::SetUp();
        // Empty builders will do, because the tests look at the name of the scene that was reached
        // and not at its contents.
        engine::SceneManager::RegisterScene("VisitorSelection", 2, [](engine::Scene&) {});
        engine::SceneManager::RegisterScene("Hub", 3, [](engine::Scene&) {});
    }
    void TearDown() override {
        engine::SceneManager::ClearRegistry();
        NationalScene::TearDown();
    }
};

TEST_F(SelectionScene, AHandlerStoresTheCountryUnderTheScreensKeyAndLoadsItsNextScene) {
    struct Case {
        const char* screen;
        const char* key;
        const char* otherKey;
        const char* nextScene;
    };
    // The screen's name does not decide the key: VisitorCountrySelect3 stores the first team and
    // leads to VisitorSelection, just as the two home screens do.
    const std::vector<Case> cases = {
        {"HomeCountrySelect", "selectedTeam1", "selectedTeam2", "VisitorSelection"},
        {"homeSelect1", "selectedTeam1", "selectedTeam2", "VisitorSelection"},
        {"VisitorCountrySelect1", "selectedTeam2", "selectedTeam1", "Hub"},
        {"VisitorCountrySelect3", "selectedTeam1", "selectedTeam2", "VisitorSelection"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // Without this, a country stored by the previous row would still be there and the check on
        // otherKey would fail.
        PlayerPrefs::DeleteAll();
        // Two neighbouring rows end in VisitorSelection, so each row starts from a scene with
        // another name to prove that its own load took place.
        engine::SceneManager::CreateScene("Selection");
        const CountrySelectScreens::Screen* screen = CountrySelectScreens::Find(c.screen);
        // An assertion and not an expectation, since the pointer is dereferenced next.
        ASSERT_NE(screen, nullptr);
        CountrySelectScreens::ChooseCountry(*screen, "Russian Federation");
        EXPECT_EQ(PlayerPrefs::GetString(c.key), "Russian Federation") << "stored whole";
        EXPECT_EQ(PlayerPrefs::GetString(c.otherKey), "");
        // ChooseCountry asks for the load, and the frame carries it out before the active scene is
        // read.
        Frames(1);
        ASSERT_NE(engine::SceneManager::GetActiveScene(), nullptr);
        EXPECT_EQ(engine::SceneManager::GetActiveScene()->name, c.nextScene);
    }
    EXPECT_EQ(CountrySelectScreens::Find("skor"), nullptr);
}

TEST_F(SelectionScene, CreationStepsClearTheGoalListsOrRemoveThePersistentObject) {
    struct Case {
        const char* screen;
        bool clearsGoalLists;
        bool removesPersistentObject;
    };
    // The two effects are independent. The last row has neither, which shows that a creation step
    // may leave both the goal lists and the object alone.
    const std::vector<Case> cases = {
        {"HomeCountrySelect", true, false},
        {"homeSelect1", false, true},
        {"VisitorCountrySelect1", false, true},
        {"VisitorCountrySelect3", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        PlayerPrefs::SetString("goller11", "12,40");
        PlayerPrefs::SetString("goller22", "77");
        // A bare object with this name is enough, so the removal must not depend on a component
        // being attached.
        engine::GameObject* persistent = engine::GameObject::Create("PersistentGameObject");
        CountrySelectScreens::RunCreationStep(*CountrySelectScreens::Find(c.screen));
        Frames(1);
        EXPECT_EQ(PlayerPrefs::GetString("goller11"), c.clearsGoalLists ? "" : "12,40");
        EXPECT_EQ(PlayerPrefs::GetString("goller22"), c.clearsGoalLists ? "" : "77");
        EXPECT_EQ(engine::GameObject::Find("PersistentGameObject") == nullptr, c.removesPersistentObject);
        // The pointer may be used only if the step left the object alive. It is removed here so
        // that the next row's lookup by name does not find it.
        if (!c.removesPersistentObject) engine::Destroy(persistent);
        Frames(1);
    }
}

// ---- name labels and line-ups -----------------------------------------------------------------------

std::shared_ptr<const national::RosterTable> TestRosters() {
    // The position is part of each invented name, so a lookup that is off by one shows in the
    // text.
    national::Roster england;
    england.country = "England";
    for (int i = 0; i < national::Roster::Size; ++i)
        england.names[static_cast<std::size_t>(i)] = "English Player" + std::to_string(i);
    national::Roster korea;
    korea.country = "South Korea";
    for (int i = 0; i < national::Roster::Size; ++i)
        korea.names[static_cast<std::size_t>(i)] = "Korean Player" + std::to_string(i);
    korea.names[4] = "X"; // one character: not taken
    return std::make_shared<const national::RosterTable>(std::vector<national::Roster>{england, korea});
}

std::shared_ptr<const national::RosterTable> ShippedRosters() {
    // The folder is loaded on the first call, and the static pointer then keeps the table alive.
    // That lets tests hold references and c_str pointers into it after the returned copy is gone.
    static const auto rosters = LoadDataFolder().rosters;
    return rosters;
}

TEST_F(NationalScene, NameLabelsShowTheRosterNameForTheirPositionOrKeepTheKitName) {
    PlayerPrefs::SetString("selectedTeam1", "England");
    PlayerPrefs::SetString("selectedTeam2", "Chad");
    const auto& england = ShippedRosters()->Find("England")->names;
    struct Case {
        const char* side;
        const char* numara;
        const char* initText;
        const char* shown;
    };
    // numara chooses the roster position, while the text given to Init is the fallback. The
    // fallback loses its dots, so "7. J.R. Smith" becomes "7 JR Smith".
    const std::vector<Case> cases = {
        {"selectedTeam1", "1", "1. Kit Name", england[1].c_str()},
        {"selectedTeam1", "10", "10. Kit Name", england[10].c_str()},
        {"selectedTeam1", "0", "1. Kit Name", "1 Kit Name"},    // position 0 has no label name
        {"selectedTeam1", "", "1. Kit Name", "1 Kit Name"},
        {"selectedTeam2", "1", "7. J.R. Smith", "7 JR Smith"}, // Chad has no roster; every dot goes
        {"", "1", "3. Kit", "3 Kit"},                           // no country key at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.side) + " at \"" + c.numara + "\"");
        engine::GameObject* object = engine::GameObject::Create("PlayerNameInfo");
        auto* label = object->AddComponent<PlayerNameInfoWidget>();
        // The side, the position and the rosters are set before Init, because the text is checked
        // straight after it, before any frame has run.
        label->hangiTakim = c.side;
        label->numara = c.numara;
        label->isimler = ShippedRosters();
        label->Init(c.initText);
        EXPECT_EQ(label->fontSize, 40);
        EXPECT_EQ(label->Text(), c.shown);
        Frames(2);
        // Read again after two frames, because the label renews its text each frame and must come
        // to the same result.
        EXPECT_EQ(label->Text(), c.shown);
        engine::Destroy(object);
    }
}

TEST_F(NationalScene, ALabelKeepsTheCountryItWasSetUpWith) {
    PlayerPrefs::SetString("selectedTeam1", "South Korea");
    auto* label = engine::GameObject::Create("PlayerNameInfo")->AddComponent<PlayerNameInfoWidget>();
    label->hangiTakim = "selectedTeam1";
    label->numara = "4";
    // This table holds England as well, so reading the country again after the change below would
    // show "English Player5".
    label->isimler = TestRosters();
    label->Init("4. Kit");
    EXPECT_EQ(label->str1, "South Korea");
    EXPECT_EQ(label->Text(), "4 Kit") << "a one-character roster name is not taken";
    // Changed without a second Init; one frame is enough for the label to take the new position.
    label->numara = "5";
    Frames(1);
    EXPECT_EQ(label->Text(), "Korean Player5") << "the position is looked up every frame";
    PlayerPrefs::SetString("selectedTeam1", "England");
    Frames(1);
    EXPECT_EQ(label->Text(), "Korean Player5") << "the country was read when the label was set up";
}

TEST_F(NationalScene, TheLineUpTakesRosterNamesRowByRowAndKeepsTheRest) {
    PlayerPrefs::SetString("selectedTeam1", "England");
    PlayerPrefs::SetString("selectedTeam2", "Chad");
    // The home side has twelve rows against eleven roster positions, so its last row shows what
    // happens when the names run out.
    std::vector<std::string> home(12, "configured"), visitor(11, "configured");
    auto* lineUps = engine::GameObject::Create("PreMatch")->AddComponent<preMatchOyuncular>();
    lineUps->isimler = TestRosters();
    // The component stores the addresses of these strings, so the vectors must not grow from here
    // on, as that would move them.
    for (auto& text : home) lineUps->homeOyuncuIsimleri.push_back(&text);
    for (auto& text : visitor) lineUps->visitorOyuncuIsimleri.push_back(&text);
    // A row without a text object must be passed over without upsetting the rows before it.
    lineUps->homeOyuncuIsimleri.push_back(nullptr);
    Frames(2);
    EXPECT_EQ(lineUps->ulke, "England");
    EXPECT_EQ(lineUps->ulke2, "Chad");
    // Row 0 takes position 0 here, unlike the name labels, for which position 0 gives no name.
    EXPECT_EQ(home[0], "English Player0") << "the goalkeeper heads the line-up";
    EXPECT_EQ(home[10], "English Player10");
    EXPECT_EQ(home[11], "configured") << "no twelfth roster position";
    for (const auto& text : visitor) EXPECT_EQ(text, "configured") << "Chad has no roster";
}

// ---- score displays ----------------------------------------------------------------------------------

TEST_F(NationalScene, TheScoreDisplaysShowTheResultLineAndTheRecord) {
    PlayerPrefs::SetString("selectedTeam1", "England");
    PlayerPrefs::SetString("selectedTeam2", "Chad");
    PlayerPrefs::SetString("skor1", "T2 0-0 T1");
    // The entry sits in slot 1 with no counter stored, so the record has to be put together from
    // the slots themselves.
    PlayerPrefs::SetString("Mac1_2", "England   2-0   Chad   2024-01-01 01:00:00 PM");
    auto* between = engine::GameObject::Create("Between")->AddComponent<macArasi>();
    auto* record = engine::GameObject::Create("Record")->AddComponent<scoreYaz>();
    Frames(1);
    EXPECT_EQ(between->t1, "England   0-0   Chad");
    // The empty slot 0 still takes its two line breaks, which puts the entry on the third line.
    // The empty slots after it add blank lines in the same way.
    EXPECT_EQ(record->t1, "\n\nEngland   2-0   Chad   2024-01-01 01:00:00 PM\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n");
    // Checked before the full-time display exists, so that the 0 found below can be put down to
    // that display.
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);

    auto* fullTime = engine::GameObject::Create("FullTime")->AddComponent<replaceMatchOverSkor>();
    Frames(1);
    EXPECT_EQ(fullTime->t1, "England   0-0   Chad");
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.0f) << "play stands still under the full-time score";
    engine::Destroy(&fullTime->gameObject());
    Frames(1);
    // The time scale is shared by the whole process. It is restored after the display is gone, so
    // that the display cannot stop play again.
    engine::Time::timeScale = 1.0f;
}

} // namespace
