#pragma once
#include <string>
#include <vector>

#include "common/PenaltySingleton.h"
#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "engine/time/Coroutine.h"
#include "penalty/KickerOrders.h"
#include "penalty/OverlayState.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace engine::ui {
class Image;
}

namespace penalty {

class Ball;
class Goal;
class GoalKeeper;
class KickerShirt;

// Runs the penalty shoot-out: two sides take five penalties each, alternately, the computer's side
// first, against one computer keeper. The computer aims at a random point; the user aims by touching
// (or clicking) the goal. After ten completed kicks it shows win, draw or loss, records a win once
// in "toplamWins2", offers the home and share buttons and freezes the game three seconds later.
//
// Driven every frame (Update); the kicks and the reset between them are timed routines. The on-
// screen pieces are plain state (OverlayState.h) that the drawing reads.
class GameManager : public Singleton<GameManager> {
public:
    static constexpr int KicksInAShootOut = 10;
    static constexpr const char* WinsKey = "toplamWins2";
    static constexpr const char* LocalKey = "Local";
    static constexpr const char* VisitKey = "Visit";
    static constexpr const char* UserTeamKey = "selectedTeam1";
    static constexpr const char* ComputerTeamKey = "selectedTeam2";
    static constexpr const char* FlagsFolder = "Flags2/";
    static constexpr const char* FlagShader = "Mobile/Diffuse";
    // Where home() goes: the hub, or the front end while the hub is not in the game.
    static constexpr int HomeSceneIndex = 3;
    static constexpr int FallbackHomeSceneIndex = 4;

    float _ballKickForce = 15.0f; // horizontal speed of every shot, m/s
    Ball* _ball = nullptr;
    Goal* _goal = nullptr;
    GoalKeeper* _goalKeeper = nullptr;
    OverlayText _scoreText{"0"};  // goals of the user's side
    OverlayText _scoreText2{"0"}; // goals of the computer's side
    OverlayText totalText{" 0"};  // kick counter, " " + the number
    OverlayText winsText;    // stored total of wins
    OverlayObject win, lost, draw;
    OverlayObject home1, share1;
    OverlayObject ok, okRakip; // turn markers: user's side, computer's side
    ParticleBurst ps1;
    bool _run = true; // ready for the next kick
    int _score = 0;   // goals of the user's side
    int _score2 = 0;  // goals of the computer's side
    engine::Vec3 _ballInitPos{0, 0, 0};
    engine::Quat _ballInitRot{1, 0, 0, 0};
    // Wired to the ball's launch: (power, target).
    engine::Event<float, engine::Vec3> OnBallLaunch;
    engine::GameObject* ps = nullptr; // the kicker, with the animations "rest", "pass", "shoot"
    KickerShirt* psRenderer = nullptr;
    FlagBoard rend;
    // The board's picture, showing the flag sprite of `rend` (none without a ui).
    engine::ui::Image* flagBoardPicture = nullptr;
    // Kicker textures of the kit colours "Blue", "Yellow", "Green", "Red".
    std::vector<std::string> maviler, sarilar, yesiller, kirmizilar;
    static constexpr KickerOrders::Order olasilikEv1 = KickerOrders::olasilikEv1;
    static constexpr KickerOrders::Order olasilikEv2 = KickerOrders::olasilikEv2;
    static constexpr KickerOrders::Order olasilikEv3 = KickerOrders::olasilikEv3;
    static constexpr KickerOrders::Order olasilikRakip1 = KickerOrders::olasilikRakip1;
    static constexpr KickerOrders::Order olasilikRakip2 = KickerOrders::olasilikRakip2;
    static constexpr KickerOrders::Order olasilikRakip3 = KickerOrders::olasilikRakip3;
    KickerOrders::Order secilen1{}; // the user's side's order this shoot-out
    KickerOrders::Order secilen2{}; // the computer's side's order
    int oyuncuNumaraCounter = 0;  // kicks taken by the user's side
    int oyuncuNumaraCounter2 = 0; // kicks taken by the computer's side
    // OnBallLaunch as it stood when the kick began.
    engine::Event<float, engine::Vec3> tempBallLaunch;
    int vurusCount = 0; // kicks started; odd means the user's turn
    int siraKimde = 0;  // side of the current kick: 1 the user's, 0 the computer's
    float zaman = 0.0f;      // start delay, s
    float zamanRakip = 0.0f; // the computer's delay, s
    float zamanSon = 0.0f;   // end delay, s
    bool toplamWinsBool = true; // the win has not been recorded yet
    std::string shader1;        // the flag board's shader
    int totalSayi = 0;          // kicks completed; the shoot-out ends at 10

    // Leaves for the hub (scene 3), or the front end (4) while there is no hub; with neither it stays,
    // saying so in the log. Time runs again first.
    void home();
    // Asks for a picture of the screen once this frame is drawn, writes it as "result.png" in the
    // cache folder and offers it to share.
    void screenShot();

    engine::Routine topaVur(engine::Vec3 target);
    engine::Routine topaVur2(engine::Vec3 target);
    engine::Routine Reset();

    // The shot's aim for a screen point (pixels from the bottom-left): the touch rules' shifts, then
    // the ray from the main camera against the aiming board. False when it finds nothing.
    static engine::Vec2 AdjustedTouchPoint(engine::Vec2 pointer, int screenWidth, int screenHeight);
    static bool AimThrough(engine::Vec2 screenPoint, engine::Vec3& target);

    bool IsOver() const { return totalSayi == KicksInAShootOut; }
    // The wins stored in the preference store.
    static int StoredWins();

    // The set-up "on creation" waits for Start, so the scene's references are in place by then.
    void Start() override;
    void Update() override;

private:
    void HandleGoal();
    void ShowResult();
    void UserTurn();
    void ComputerTurn();
    void WearShirt(const std::string& colourKey, const KickerOrders::Order& order, int kicksTaken);
    void ShowFlagOf(const char* teamKey);
    void PlayKicker(const char* animation);
    void FaceGoalKeeper();
    const std::vector<std::string>* ShirtsOfColour(const std::string& colour) const;
};

} // namespace penalty
