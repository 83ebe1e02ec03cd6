#pragma once
#include <string>
#include <vector>

#include "engine/render/Framebuffer.hpp"

namespace AppTests {

/// The pixels of a drawn frame where the sky shows below the hills in its column: the horizon
/// has a gap there, the hills hanging in the air above the ground. Reports the first few.
inline int SkyBelowTheHills(const Engine::Framebuffer& frame, Engine::Color32 sky,
                            const std::vector<Engine::Color32>& hills, std::string* where = nullptr) {
    int count = 0;
    for (int x = 0; x < frame.Width(); ++x) {
        bool underHills = false;
        for (int y = 0; y < frame.Height(); ++y) {
            const Engine::Color32 c = frame.GetPixel(x, y);
            for (Engine::Color32 h : hills) underHills = underHills || c == h;
            if (underHills && c == sky) {
                if (where && count < 4) *where += "(" + std::to_string(x) + ", " + std::to_string(y) + ") ";
                ++count;
            }
        }
    }
    return count;
}

}  // namespace AppTests
