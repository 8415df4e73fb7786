#pragma once
// A typed message posted on the message bus. Each message class has exactly one shared object:
// every post of that class overwrites its fields and hands listeners a pointer to it, so
//
//   void OnItemChange(const std::any& param) {
//       auto* msg = std::any_cast<MsgItemUpdate*>(param);
//       ...
//   }
//
// A listener that keeps the pointer sees the values of later posts; read what you need at once.
#include <any>

#include "game/launch/Message.h"
#include "game/launch/MsgType.h"

template <class T>
class MsgBase {
public:
    // The shared object of this message class, made at first use and kept for the process.
    static T& inst() {
        static T* const shared = new T();
        return *shared;
    }

    // Posts the shared object (as T*) under msgType.
    void Send(MsgType msgType) { Message::Send(msgType, std::any(&inst())); }

protected:
    MsgBase() = default;
};
