#pragma once

class Engine;
class Window;

/// Runs frames by the wall clock, sleeping between them, until the game or the user quits.
void RunMainLoop(Engine& engine, Window& window);
