#pragma once
#include <functional>
#include <string>

#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "menus/frontend/LanguageSelectionController.hpp"
#include "menus/frontend/TitleDirector.hpp"

namespace AppTests {

/// Plays the front end on the keyboard as a player does, from the first screens (whatever they
/// still ask) to the chosen slot: English on the language panel (Return on its cell, Down twice
/// to OK, Return), Return on the jump-scare question, the saving notice by itself, Return on the
/// title's prompt, `rights` presses of Right across the slot grid, Return. True once the title
/// has handed over to the game (the scene after it is showing), within `seconds`.
inline bool PlayFrontEnd(Engine::World& world, Engine::ScriptedInput& keys, const std::function<void()>& step,
                         int rights = 0, float seconds = 60) {
    auto tap = [&](Engine::KeyCode key) {
        keys.PressKey(key);
        step();
        keys.ReleaseKey(key);
        step();
    };
    auto scene = [&] { return world.ActiveScene().name; };
    auto wait = [&](int frames) {
        for (int i = 0; i < frames; ++i) step();
    };
    const int limit = static_cast<int>(seconds * 60);
    bool language = false;
    for (int frame = 0; frame < limit; ++frame) {
        if (scene() == "Scenes/InitialScreen") {
            auto* panel = world.FindObjectOfType<Brem::LanguageSelectionController>();
            if (!language && panel && panel->Owner().ActiveInHierarchy()) {
                language = true;
                wait(40);
                tap(Engine::KeyCode::Return);
                tap(Engine::KeyCode::DownArrow);
                tap(Engine::KeyCode::DownArrow);
                tap(Engine::KeyCode::Return);
            } else if (frame % 30 == 29) {
                tap(Engine::KeyCode::Return);
            } else {
                step();
            }
            continue;
        }
        if (scene() != "Scenes/Title") return true;
        Brem::TitleDirector* title = Brem::TitleDirector::Instance();
        if (title && title->State() == Brem::TitleStates::SelectSaveFile) {
            wait(30);
            for (int i = 0; i < rights; ++i) tap(Engine::KeyCode::RightArrow);
            tap(Engine::KeyCode::Return);
            // The screen closes, then the game starts.
            for (int i = 0; i < 120 && scene() == "Scenes/Title"; ++i) step();
            return scene() != "Scenes/Title";
        }
        if (frame % 30 == 29) tap(Engine::KeyCode::Return);
        else step();
    }
    return false;
}

}  // namespace AppTests
