#pragma once
// A rectangle handed to the ad plug-in: screen pixels with the origin at the top-left corner of
// the screen, y growing downwards (the plug-in draws in its own layer over the game).
#include <string>

struct AdRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    bool operator==(const AdRect&) const = default;

    // {"posX":"10","posY":"20","sizeX":"300","sizeY":"250"}: each value a JSON string of the
    // nearest integer, halves to the even neighbour, members in this order.
    std::string ToJson() const;
};
