#pragma once

/// A good leaf feeds the Mussaurus; a dark one takes a step back.
enum class EMussaurusGame1_itemType { None = -1, Positive, Negative, Length };
/// The two looks of each kind, in the order of the leaf template's children.
enum class EMussaurusGame1_positiveItemType { None = -1, Leaf1, Leaf2, Length };
enum class EMussaurusGame1_negativeItemType { None = -1, LeafDark1, LeafDrak2, Length };
