#pragma once

/// What comes down the road. The goal has no type.
enum class ECranoGame2_itemType { NONE = -1, FEVER, CREEPER, LOG, STONE, LEHGTH };

/// The lanes of the road.
enum class ECranoGame2_itemPosType { NONE = -1, LEFT, CENTER, RIGHT, LEHGTH };

/// The friends by the road, in the order of the characters in each of `Friend::posObjs`.
enum class CranotaurusGame2_friendType { NONE, OTTU, TUBALO, DRISK, SIFFA, LENGTH };

/// The spots beside the road, in the order of `Friend::posObjs`.
enum class CranotaurusGame2_friendPosType { NONE, LEFT0, LEFT1, RIGHT0, RIGHT1, LENGTH };
