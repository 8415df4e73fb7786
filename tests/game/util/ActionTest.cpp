/*
 * Checks when two Action values count as equal and what happens when they are called. Free
 * functions and member functions append a line to the log behind a shared pointer, so one
 * comparison of the log shows which targets ran, with which argument and in which order. A second
 * test covers callables that carry state of their own.
 */
#include "game/util/Action.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Must point at a live vector before any of the functions below is called, since they use it
// without a null check.
std::vector<std::string>* calls = nullptr;

void FreeA(int v) {
    calls->push_back("FreeA" + std::to_string(v));
}
void FreeB(int v) {
    calls->push_back("FreeB" + std::to_string(v));
}

struct Base {
    virtual ~Base() = default;
    void Plain(int v) { calls->push_back(name + ".Plain" + std::to_string(v)); }
    void Reader(int v) const { calls->push_back(name + ".Reader" + std::to_string(v)); }
    virtual void Virtual(int v) { calls->push_back(name + ".Base" + std::to_string(v)); }
    std::string name;
};

struct Derived : Base {
    void Virtual(int v) override { calls->push_back(name + ".Derived" + std::to_string(v)); }
};

TEST(ActionTest, IdentityFollowsWhatIsCalledOnWhat) {
    std::vector<std::string> log;
    calls = &log;
    Derived one;
    one.name = "one";
    Derived two;
    two.name = "two";
    // The same object as `one`, seen as const, so that binding a const member function through a
    // const pointer is covered too.
    const Derived& reader = one;
    Action<int> lambda([](int) {});
    Action<int> lambdaCopy = lambda;

    struct Case {
        Action<int> a, b;
        bool equal;
    };
    // Equality needs both the same object and the same function. Two lambdas with identical text
    // are still different callables, while a copy equals its source, and two empty actions are
    // equal.
    const Case cases[] = {
        {Action<int>(&FreeA), Action<int>(&FreeA), true},
        {Action<int>(&FreeA), Action<int>(&FreeB), false},
        {Action<int>(&one, &Base::Plain), Action<int>(&one, &Base::Plain), true},
        {Action<int>(&one, &Base::Plain), Action<int>(&two, &Base::Plain), false},
        {Action<int>(&one, &Base::Plain), Action<int>(&one, &Base::Virtual), false},
        {Action<int>(&reader, &Base::Reader), Action<int>(&reader, &Base::Reader), true},
        {lambda, lambdaCopy, true},
        {Action<int>([](int) {}), Action<int>([](int) {}), false},
        {Action<int>(), Action<int>(), true},
        {Action<int>(), Action<int>(&FreeA), false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].a == cases[i].b, cases[i].equal) << i;

    // Calls reach the right target, virtual functions through the object's own type.
    const Action<int> free(&FreeB), virtualCall(&two, &Base::Virtual), constCall(&reader, &Base::Reader),
        empty;
    free(1);
    virtualCall(2);
    constCall(3);
    empty(4);  // nothing
    EXPECT_EQ(log, (std::vector<std::string>{"FreeB1", "two.Derived2", "one.Reader3"}));
    // The log is local to this test, so the pointer is cleared before it would dangle.
    calls = nullptr;
}

TEST(ActionTest, CopiesOfACallableShareItsState) {
    int count = 0;
    // The counter n lives inside the lambda. If the copy had its own n, the second call would set
    // count to 1 again; 2 shows that both use one state.
    Action<> counter([&count, n = 0]() mutable { count = ++n; });
    Action<> copy = counter;
    counter();
    copy();
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(copy.TargetAlive());
}

}  // namespace
