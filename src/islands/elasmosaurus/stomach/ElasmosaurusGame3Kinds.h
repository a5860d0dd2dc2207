#pragma once

/// The colours of a fish, in the order of the looks under the template's `fishTypeRoot`.
enum class EElasmosaurusGame3_fishType { None = -1, Yellow = 0, Pink, Green, Blue, Orange, Length };

/// How far a fish has crumbled: whole, cracked, cracked more, and in pieces.
enum class EElasmosaurusGame3_fishState { None = -1, Step0 = 0, Step1, Step2, Step3, Length };

enum class EElasmosaurusGame3_stomachAnimationType { None = -1, Scaling = 0, Punch = 1, Length = 2 };
