#pragma once

enum class EElasmosaurusGame2_itemType { None = -1, Positive = 0, Negative = 1, Length = 2 };

/// The looks of a stone, in the order of the template's stone children.
enum class EElasmosaurusGame2_positiveItemType { None = -1, Stone1 = 0, Stone2, Stone3, Length };

enum class EElasmosaurusGame2_negativeItemType { None = -1, Bomb = 0, Length };
