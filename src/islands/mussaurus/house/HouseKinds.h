#pragma once

/// The house game's stages, in the order of play and of the stage objects. Finish is never entered.
enum class EMussaurusGame3_stageType { None = -1, Egg, Paint, Pillar, Window, Door, Garden, Finish, Length };
/// The brush's colours; after a pick the brush holds the bottle's index instead.
enum class EMussaurusGame3_brushColor { None = 1, Blue, Red, Yellow, Green, Length };
