#pragma once

#include "app/desktop/Settings.h"

/// What makes the engine and the game's components this particular program. Playtests use it too, so that they run
/// what is shipped.
namespace Desktop {

constexpr char TITLE[] = "Ten Dino Islands";
/// Of the program, and of its folders among the user's data and settings.
constexpr char NAME[] = "dino-islands";
constexpr char FIRST_SCENE[] = "Intro";

const char* Version();

/// Once for each engine, before its first scene: tells it who the app is and connects the game to the outside.
void Install(const Settings& settings);

}  // namespace Desktop
