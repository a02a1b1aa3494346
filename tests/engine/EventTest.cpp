/*
 * Checks the order, removal and mid-raise behaviour of engine::Event by comparing lists of calls.
 * Handlers on Listener objects and one free function append lines to a single vector owned by the
 * fixture; a test raises the event, takes that vector and compares it with the expected lines. The
 * parameterised tests change the event from inside a handler, with lists of different lengths. The
 * last two tests do without the fixture and cover reference arguments and events without
 * arguments.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

using engine::Event;

namespace {

using Calls = std::vector<std::string>;

// A free function has no object through which to reach the vector, so SetUp points this at the
// fixture's calls. FreeHandler does not check for null and can run only between SetUp and
// TearDown.
Calls* gCalls = nullptr;
void FreeHandler(int value) { gCalls->push_back("free " + std::to_string(value)); }

// A listener whose handlers note their name; some also change the event while it is raised.
struct Listener {
    Listener(Calls& calls, std::string name, Event<int>* event = nullptr)
        : calls(calls), name(std::move(name)), event(event) {}
    void OnValue(int value) { calls.push_back(name + " " + std::to_string(value)); }
    void OnOther(int value) { calls.push_back(name + " other " + std::to_string(value)); }
    void RemoveSelf(int value) {
        calls.push_back(name + " leaving");
        event->Remove<&Listener::RemoveSelf>(this);
    }
    void AddLate(int value) {
        calls.push_back(name + " adding");
        if (late) event->Add<&Listener::OnValue>(late);
    }
    void RemoveNext(int value) {
        calls.push_back(name + " removing next");
        if (late) event->Remove<&Listener::OnValue>(late);
    }
    Calls& calls;
    std::string name;
    Event<int>* event;
    // The listener that AddLate adds and RemoveNext removes; while it is null, both only note
    // their name.
    Listener* late = nullptr;
};

class EventTest : public ::testing::Test {
protected:
    void SetUp() override { gCalls = &calls; }
    void TearDown() override { gCalls = nullptr; }
    // Leaves an empty vector behind, so the next comparison sees just the calls made since this
    // one.
    Calls TakeCalls() { return std::exchange(calls, {}); }

    Calls calls;
    Event<int> event;
    Listener a{calls, "a", &event};
    Listener b{calls, "b", &event};
    Listener c{calls, "c", &event};
};

TEST_F(EventTest, RaisingCallsHandlersInTheOrderTheyWereAdded) {
    event.Add<&Listener::OnValue>(&b);
    event.Add(&FreeHandler);
    event.Add<&Listener::OnValue>(&a);
    event.Add<&Listener::OnOther>(&a);
    event.Invoke(7);
    EXPECT_EQ(TakeCalls(), (Calls{"b 7", "free 7", "a 7", "a other 7"}));
    EXPECT_EQ(event.ListenerCount(), 4u);
    EXPECT_TRUE(event.HasListeners());
}

TEST_F(EventTest, RaisingAnEmptyEventDoesNothing) {
    event.Invoke(1);
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_FALSE(event.HasListeners());
    event.Add<&Listener::OnValue>(&a);
    event.Clear();
    event.Invoke(1);
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(EventTest, HandlersAreRemovedByObjectAndMethod) {
    event.Add<&Listener::OnValue>(&a);
    event.Add<&Listener::OnOther>(&a);
    event.Add<&Listener::OnValue>(&b);
    event.Add(&FreeHandler);
    event.Remove<&Listener::OnValue>(&a); // not a's other handler, not b's
    event.Remove(&FreeHandler);
    event.Remove<&Listener::OnValue>(&c); // never added: nothing happens
    event.Invoke(2);
    EXPECT_EQ(TakeCalls(), (Calls{"a other 2", "b 2"}));
}

TEST_F(EventTest, AddingTwiceAndRemovingOnceLeavesOneTheLaterGoes) {
    event.Add<&Listener::OnValue>(&a);
    event.Add<&Listener::OnValue>(&b);
    // The list is now a, b, a. Removing a once drops the last entry and gives a 4, b 4; dropping
    // the first would give b 4, a 4.
    event.Add<&Listener::OnValue>(&a);
    event.Invoke(3);
    EXPECT_EQ(TakeCalls(), (Calls{"a 3", "b 3", "a 3"}));
    event.Remove<&Listener::OnValue>(&a);
    event.Invoke(4);
    EXPECT_EQ(TakeCalls(), (Calls{"a 4", "b 4"}));
    event.Remove<&Listener::OnValue>(&a);
    event.Remove<&Listener::OnValue>(&a);
    event.Invoke(5);
    EXPECT_EQ(TakeCalls(), (Calls{"b 5"}));
}

// Changes made by a handler take effect from the next raise, however many handlers there are (small
// lists are copied on the stack, longer ones to the heap).
class EventChangedDuringRaise : public EventTest, public ::testing::WithParamInterface<int> {
protected:
    // `extra` plain listeners before the one under test.
    void AddExtras() {
        for (int i = 0; i < GetParam(); ++i) {
            // The event is handed a raw pointer, so each listener sits in its own allocation and
            // keeps its address while the vector grows.
            extras.emplace_back(std::make_unique<Listener>(calls, "x" + std::to_string(i)));
            event.Add<&Listener::OnValue>(extras.back().get());
        }
    }
    // Tells the extras by the leading x of their names, so a listener under test needs a name that
    // starts with another letter.
    std::size_t ExtraCalls(const Calls& made) const {
        return static_cast<std::size_t>(
            std::count_if(made.begin(), made.end(), [](const std::string& s) { return s[0] == 'x'; }));
    }
    std::vector<std::unique_ptr<Listener>> extras;
};

TEST_P(EventChangedDuringRaise, AHandlerRemovingItselfStillLetsTheRestRun) {
    AddExtras();
    event.Add<&Listener::RemoveSelf>(&a);
    event.Add<&Listener::OnValue>(&b);
    event.Invoke(1);
    Calls made = TakeCalls();
    EXPECT_EQ(ExtraCalls(made), extras.size());
    // The extras were added first, so the handlers under test make the last two calls at every
    // list length.
    EXPECT_EQ(Calls(made.end() - 2, made.end()), (Calls{"a leaving", "b 1"}));
    event.Invoke(2);
    made = TakeCalls();
    EXPECT_EQ(made.back(), "b 2");
    EXPECT_EQ(std::count(made.begin(), made.end(), "a leaving"), 0);
}

TEST_P(EventChangedDuringRaise, AHandlerAddedDuringARaiseWaitsForTheNextOne) {
    AddExtras();
    a.late = &c;
    event.Add<&Listener::AddLate>(&a);
    event.Add<&Listener::OnValue>(&b);
    event.Invoke(1);
    Calls made = TakeCalls();
    EXPECT_EQ(Calls(made.end() - 2, made.end()), (Calls{"a adding", "b 1"}));
    // Without this the second raise would note a adding and add c once more. What remains is the
    // extras, b and c.
    event.Remove<&Listener::AddLate>(&a);
    event.Invoke(2);
    made = TakeCalls();
    EXPECT_EQ(Calls(made.end() - 2, made.end()), (Calls{"b 2", "c 2"}));
}

TEST_P(EventChangedDuringRaise, AHandlerRemovedByAnEarlierOneIsStillCalledThisTime) {
    AddExtras();
    a.late = &b;
    event.Add<&Listener::RemoveNext>(&a);
    event.Add<&Listener::OnValue>(&b);
    event.Invoke(1);
    Calls made = TakeCalls();
    EXPECT_EQ(Calls(made.end() - 2, made.end()), (Calls{"a removing next", "b 1"}));
    event.Invoke(2);
    // With b gone, a is last in the list, and its repeated removal of b finds nothing.
    EXPECT_EQ(TakeCalls().back(), "a removing next");
}

// With the two handlers under test the raised lists hold 2, 16 and 42 entries.
INSTANTIATE_TEST_SUITE_P(ListLengths, EventChangedDuringRaise, ::testing::Values(0, 14, 40));

TEST(EventArguments, ReferenceArgumentsReachTheHandler) {
    struct Doubler {
        void Twice(int& value) { value *= 2; }
    } doubler;
    Event<int&> event;
    event.Add<&Doubler::Twice>(&doubler);
    // Both entries work on the caller's variable: 3 becomes 6, then 12. Passing copies would leave
    // it at 3.
    event.Add<&Doubler::Twice>(&doubler);
    int value = 3;
    event.Invoke(value);
    EXPECT_EQ(value, 12);
}

TEST(EventArguments, EventsWithoutArgumentsWork) {
    struct Counter {
        int count = 0;
        void Hit() { ++count; }
    } counter;
    Event<> event;
    event.Add<&Counter::Hit>(&counter);
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(counter.count, 2);
}

} // namespace
