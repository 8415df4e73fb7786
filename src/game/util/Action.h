#pragma once
// A callable with an identity, so that a listener added to a chain can later be removed again by
// naming it the same way:
//
//   Message::AddListener(MsgType::ITEM_CHANGE, {this, &GlobalGameManager::OnItemChange});
//   Message::RemoveListener(MsgType::ITEM_CHANGE, {this, &GlobalGameManager::OnItemChange});
//
// Two actions are equal when they call the same member function on the same object, the same
// free function, or when one is a copy of the other (lambdas and other callables: keep the action
// you added and pass it to the removal):
//
//   _onTick = Action<>([this] { Refresh(); });
//   hub.AddEvent("GoldChange", _onTick);
//   hub.RemoveEvent("GoldChange", _onTick);
//
// A member action on an engine object (a component) is skipped once that object has been freed,
// so a listener that forgot to unsubscribe never runs on a dead object. Lambdas capturing `this`
// get no such check: components should register member functions.
//
// Calling an action costs one indirect call; copying one copies a few words (a callable's state is
// shared between copies, never copied).
#include <concepts>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

// A callable kept by value inside an action: anything invocable with Args that is not an action
// itself nor a plain function pointer (those have their own, comparable form).
template <class F, class Self, class... Args>
concept StorableCallable =
    !std::same_as<std::remove_cvref_t<F>, Self> && std::is_invocable_v<std::remove_cvref_t<F>&, Args...> &&
    (std::is_class_v<std::remove_cvref_t<F>> || !std::is_convertible_v<F, void (*)(Args...)>);

template <class... Args>
class Action {
public:
    Action() = default;

    // A free function (or a captureless lambda converted with +).
    Action(void (*function)(Args...)) {
        if (!function) return;
        _ops = &FunctionOps;
        StoreMethod(function);
    }

    // A member function of an object; the pair is the identity. The object may be of a class
    // derived from the one that declares the method.
    template <class Obj, class C>
    Action(Obj* object, void (C::*method)(Args...)) {
        static_assert(std::is_base_of_v<C, Obj>, "the method must belong to the object's class");
        if (!object || !method) return;
        _ops = &MemberOps<C, void (C::*)(Args...)>;
        _object = static_cast<C*>(object);
        StoreMethod(method);
        WatchLifetime(object);
    }

    template <class Obj, class C>
    Action(const Obj* object, void (C::*method)(Args...) const) {
        static_assert(std::is_base_of_v<C, Obj>, "the method must belong to the object's class");
        if (!object || !method) return;
        _ops = &MemberOps<const C, void (C::*)(Args...) const>;
        _object = const_cast<C*>(static_cast<const C*>(object));
        StoreMethod(method);
        WatchLifetime(object);
    }

    // Any other callable: this action and its copies are the identity. Captureless lambdas
    // land here too (not as function pointers), so every lambda expression is its own identity.
    template <StorableCallable<Action, Args...> F>
    Action(F&& callable) {
        using Stored = std::remove_cvref_t<F>;
        _ops = &CallableOps<Stored>;
        _callable = std::make_shared<Stored>(std::forward<F>(callable));
    }

    explicit operator bool() const { return _ops != nullptr; }

    // Calling an empty action, or one whose engine object is gone, does nothing.
    void operator()(Args... args) const {
        if (!_ops) return;
        if (_watchGeneration != 0 && !engine::detail::objectTable.Lookup(_watchIndex, _watchGeneration))
            return;
        _ops->invoke(*this, std::forward<Args>(args)...);
    }

    // False once the engine object of a member action has been freed.
    bool TargetAlive() const {
        return _watchGeneration == 0 || engine::detail::objectTable.Lookup(_watchIndex, _watchGeneration);
    }

    friend bool operator==(const Action& a, const Action& b) {
        if (a._ops != b._ops) return false;
        return !a._ops || a._ops->equal(a, b);
    }

private:
    struct Ops {
        void (*invoke)(const Action&, Args&&...);
        bool (*equal)(const Action&, const Action&);
    };

    // Member function pointers are two words on the ABIs we build for.
    static constexpr std::size_t METHOD_BYTES = 2 * sizeof(void*);

    template <class Obj>
    void WatchLifetime(const Obj* object) {
        if constexpr (std::is_base_of_v<engine::Object, Obj>) {
            const engine::Object* base = object;
            _watchIndex = base->SlotIndex();
            _watchGeneration = base->SlotGeneration();
        }
    }

    template <class M>
    void StoreMethod(M method) {
        static_assert(sizeof(M) <= METHOD_BYTES, "member function pointer larger than expected");
        std::memcpy(_method, &method, sizeof(M));
    }
    template <class M>
    M LoadMethod() const {
        M method;
        std::memcpy(&method, _method, sizeof(M));
        return method;
    }

    static void InvokeFunction(const Action& self, Args&&... args) {
        self.LoadMethod<void (*)(Args...)>()(std::forward<Args>(args)...);
    }
    static bool EqualFunction(const Action& a, const Action& b) {
        return a.LoadMethod<void (*)(Args...)>() == b.LoadMethod<void (*)(Args...)>();
    }
    static constexpr Ops FunctionOps{&InvokeFunction, &EqualFunction};

    template <class C, class M>
    static void InvokeMember(const Action& self, Args&&... args) {
        (static_cast<C*>(self._object)->*self.LoadMethod<M>())(std::forward<Args>(args)...);
    }
    template <class C, class M>
    static bool EqualMember(const Action& a, const Action& b) {
        return a._object == b._object && a.LoadMethod<M>() == b.LoadMethod<M>();
    }
    template <class C, class M>
    static constexpr Ops MemberOps{&InvokeMember<C, M>, &EqualMember<C, M>};

    template <class F>
    static void InvokeCallable(const Action& self, Args&&... args) {
        (*static_cast<F*>(self._callable.get()))(std::forward<Args>(args)...);
    }
    static bool EqualCallable(const Action& a, const Action& b) { return a._callable == b._callable; }
    template <class F>
    static constexpr Ops CallableOps{&InvokeCallable<F>, &EqualCallable};

    const Ops* _ops = nullptr;
    void* _object = nullptr;
    alignas(void*) unsigned char _method[METHOD_BYTES] = {};
    std::shared_ptr<void> _callable;
    std::uint32_t _watchIndex = 0;
    std::uint32_t _watchGeneration = 0;  // 0: not an engine object, nothing to watch
};
