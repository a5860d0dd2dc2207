#pragma once

/// What a sticker does to the end spot that it lands on.
enum class EStickType { None = -1, HideSprite, SpriteSwap, Length };
/// The kind of target that a drop found.
enum class EStickColliderType { None = -1, Sprite, Area, Length };
/// How a drop is tested against the areas: by the image's box, or by its "dot" alone.
enum class EStickCollisionCheckType { None = -1, Intersect, Overlap, length };

// For content only: the bar always slides, and the only hint is the wave.
enum class EStickerBar_ShowType { None = -1, FadeInOut, Slide, Length };
enum class EHintType { None = -1, Wave, Length };
