/*
 * Holds the data of one pass and renders kicks as a single line of debug text. The constructor
 * hands over to Init, which overwrites every field, so a Pass can be filled again. ToString goes
 * through KickRecordText, which takes the type as a label and a name and so doesn't depend on
 * PassTypesEnum.
 */
#include "match/entities/Pass.h"

#include <cstdio>

#include "match/entities/Player.h"

namespace {

std::string FloatText(float value) {
    char buffer[32];
    // Six significant digits without trailing zeros: 12.50 gives "12.5". The longest float text
    // fits easily in 32 characters.
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

std::string VectorText(const engine::Vec3& v) {
    char buffer[96];
    // Two decimals each, as in "(1.00, 0.00, 2.35)"; text too long for the buffer is cut, not
    // overrun.
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return buffer;
}

} // namespace

Pass::Pass(float ballTimeToTarget, float kickPower, PassTypesEnum passType, const engine::Vec3& fromPosition,
           const engine::Vec3& toPosition, Player* receiver) {
    Init(ballTimeToTarget, kickPower, passType, fromPosition, toPosition, receiver);
}

void Pass::Init(float ballTimeToTarget, float kickPower, PassTypesEnum passType, const engine::Vec3& fromPosition,
                const engine::Vec3& toPosition, Player* receiver) {
    BallTimeToTarget = ballTimeToTarget;
    KickPower = kickPower;
    PassType = passType;
    FromPosition = fromPosition;
    ToPosition = toPosition;
    // Not owned: ToString dereferences it later, so the player must still exist then.
    Receiver = receiver;
}

std::string Pass::ToString() const {
    return KickRecordText(BallTimeToTarget, KickPower, "PassType", EnumName(PassType), FromPosition, ToPosition,
                          Receiver);
}

std::string KickRecordText(float ballTimeToTarget, float kickPower, std::string_view typeLabel,
                           std::string_view typeName, const engine::Vec3& fromPosition,
                           const engine::Vec3& toPosition, const Player* receiver) {
    std::string text = "BallTimeToTarget-" + FloatText(ballTimeToTarget);
    text += " n/ KickPower-" + FloatText(kickPower);
    text += " n/ ";
    text += typeLabel;
    text += "-";
    text += typeName;
    text += " n/ FromPosition-" + VectorText(fromPosition);
    text += " n/ ToPosition-" + VectorText(toPosition);
    text += " n/ Receiver-";
    if (receiver) text += receiver->ToString();
    return text;
}
