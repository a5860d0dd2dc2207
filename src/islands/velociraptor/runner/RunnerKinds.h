#pragma once

namespace Tovan::Dino::Velocirpator {

/// The two kinds of item, in the order of an item's children.
enum class EItemType { None = -1, Positive = 0, Negative = 1, Length = 2 };
/// Within each kind, in the order of its children.
enum class EItemPositiveType { None = -1, Beef = 0, BigBeef = 1, Length = 2 };
enum class EItemNegativeType { None = -1, Banana = 0, Stone = 1, Bomb = 2, Length = 3 };
/// Also the index of the segment in `MapScrollManager::_MapObjs`.
enum class EMapObjType { None = -1, Slope = 0, Flat = 1, End = 2, Length = 3 };

}  // namespace Tovan::Dino::Velocirpator
