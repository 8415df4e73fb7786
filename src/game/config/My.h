#pragma once
// The quiz scene's gold-to-money button: every whole 1000 gold becomes 0.01 yuan of the local
// money amount; the remainder stays as gold.
#include <functional>

#include "engine/core/Component.h"

class My : public engine::Behaviour {
public:
    void AddMoneyOnClick();

    // Closes the top panel of the quiz panel stack after an exchange; the quiz scene sets it.
    static inline std::function<void()> CloseTopPanel;
};
