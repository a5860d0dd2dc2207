#pragma once

#include <functional>

class Engine;
class Window;

/// The information log's line once the first frame has been shown; start-up is measured up to it.
inline constexpr char FIRST_PICTURE_LINE[] = "the first picture is shown";

/// Runs frames by the wall clock, sleeping between them, until the game or the user quits. `afterFirstPicture` runs
/// once the first frame is shown, with what that frame need not wait for.
void RunMainLoop(Engine& engine, Window& window, const std::function<void()>& afterFirstPicture = {});
