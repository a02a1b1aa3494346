/*
 * Checks that the utility raises events of several signatures, with the values passed first and
 * the event last. Listeners bind member functions to events, the utility invokes them, and the
 * tests read back what each listener stored. Raising an event with no subscribers must be
 * harmless.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/ActionUtility.h"
#include "engine/core/Event.h"
#include "engine/math/Math.h"

using engine::Event;

namespace {

// Stands in for the pass and shot records, which this utility must carry without knowing them.
struct KickRecord {
    float KickPower = 0.0f;
};

struct Listener {
    Listener(std::string name, std::vector<std::string>* callLog) : label(std::move(name)), calls(callLog) {}

    std::string label;
    // Borrowed from the test; listeners that share one log make the order of their calls visible.
    std::vector<std::string>* calls;
    const KickRecord* lastKick = nullptr;
    engine::Vec3 lastPosition{};
    std::string lastMessage;

    void OnTime(int half, int minutes, int seconds) {
        calls->push_back(label + ":" + std::to_string(half) + "," + std::to_string(minutes) + "," +
                         std::to_string(seconds));
    }
    void OnMessage(std::string message) { lastMessage = std::move(message); }
    void OnPosition(engine::Vec3 position) { lastPosition = position; }
    // Keeps the address instead of a copy, so a test can tell whether the caller's own record
    // arrived. The pointer is good only while that record lives.
    void OnKick(const KickRecord& kick) { lastKick = &kick; }
};

TEST(ActionUtility, RaisingEventsWithoutSubscribersDoesNothing) {
    Event<> plain;
    Event<std::string> message;
    Event<engine::Vec3> position;
    Event<int, int, int> time;
    Event<const KickRecord&> kick;
    const KickRecord record{12.0f};

    EXPECT_NO_THROW({
        ActionUtility::Invoke_Action(plain);
        ActionUtility::Invoke_Action("Goal!", message);
        ActionUtility::Invoke_Action(engine::Vec3{1, 0, 2}, position);
        ActionUtility::Invoke_Action(1, 45, 0, time);
        ActionUtility::Invoke_Action(record, kick);
    });
}

TEST(ActionUtility, HandlersRunInSubscriptionOrderWithTheValuesInOrder) {
    std::vector<std::string> calls;
    Listener first{"first", &calls};
    Listener second{"second", &calls};
    // Declared after the listeners and so destroyed before them, which means the event does not
    // outlive the objects bound to it.
    Event<int, int, int> time;
    time.Add<&Listener::OnTime>(&first);
    time.Add<&Listener::OnTime>(&second);

    // Three different numbers, so a swapped pair of arguments would change the logged text.
    ActionUtility::Invoke_Action(2, 44, 59, time);

    EXPECT_EQ(calls, (std::vector<std::string>{"first:2,44,59", "second:2,44,59"}));
}

TEST(ActionUtility, CarriesMessagesPositionsAndRecords) {
    std::vector<std::string> calls;
    Listener listener{"listener", &calls};
    Event<std::string> message;
    Event<engine::Vec3> position;
    Event<const KickRecord&> kick;
    message.Add<&Listener::OnMessage>(&listener);
    position.Add<&Listener::OnPosition>(&listener);
    kick.Add<&Listener::OnKick>(&listener);
    const KickRecord record{18.5f};

    // The literal has to become a std::string on the way to the handler, since that is the event's
    // parameter type.
    ActionUtility::Invoke_Action("Corner Kick", message);
    ActionUtility::Invoke_Action(engine::Vec3{3, 0, -7}, position);
    ActionUtility::Invoke_Action(record, kick);

    EXPECT_EQ(listener.lastMessage, "Corner Kick");
    EXPECT_EQ(listener.lastPosition, (engine::Vec3{3, 0, -7}));
    // Compares addresses: a copy with the same KickPower of 18.5 would still fail.
    EXPECT_EQ(listener.lastKick, &record) << "a record event must hand over the caller's record, not a copy";
}

} // namespace
