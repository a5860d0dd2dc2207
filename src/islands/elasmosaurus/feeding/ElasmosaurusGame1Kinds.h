#pragma once

enum class EElasmosaurusGame1_itemType { None = -1, Positive = 0, Negative = 1, Length = 2 };

/// The looks of a fish, in the order of the template's fish children.
enum class EElasmosaurusGame1_positiveItemType { None = -1, Fish1 = 0, Fish2, Fish3, Fish4, FIsh5, Length };

/// The looks of an urchin: a puffer fish and a sea urchin.
enum class EElasmosaurusGame1_negativeItemType { None = -1, SeaUrchin1 = 0, SeaUrchin2, Length };
