#pragma once

/// What a cell of the maze holds, in the order of the cell template's children. Meat is a wall; a footprint is a cell
/// walked and emptied, or the start.
enum class EMussaurusGame2_itemType { None = -1, Negative, Positive, Enter, Exit, FootPrint, Apple, Length };
// The looks of vegetables and meat are chosen among the children instead.
enum class EMussaurusGame2_positiveItemType { None = -1, Vegetable1, Vegetable2, Length };
enum class EMussaurusGame2_negativeItemType { None = -1, Beaf1, Beaf2, Length };
