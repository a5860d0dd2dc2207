#pragma once

/// What a plate carries.
enum class ECranoGame1_itemState { NONE = -1, GOOD, SOSO, BAD, BOMB, LENGHT };

/// Which bad food, in the order of `Food::badSprites`.
enum class ECranoGame1_baditemState { NONE = -1, POISON, OCTOPUS, CRAB, BEE, LENGHT };

/// What eating a food came to. FAIL is never given.
enum class ECranoGame1_eatResult { NONE = -1, GOOD, SOSO, BAD, BOMB, FAIL, LENGTH };

enum class ECranoGame1_tubaloState { NONE = -1, IDLE, VICTORY, GOOD, SOSO, BAD, BOMB, ENDING, LENGTH };

/// Nothing sets the carnotaur's state.
enum class ECranoGame1_cranoState { NONE = -1, IDLE, DELAY, EAT, ENDING, LENGTH };
