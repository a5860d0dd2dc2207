#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/graphics/text/TextLayout.h"

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// Korean or Latin text in a box, rendered for the size at which it shows. What does not fit runs over the box.
class Text : public Drawable {
public:
    /// UTF-8, with colour markup; see `ReadLetters`.
    std::string text;
    /// The em, in units.
    float fontSize = 32;
    bool bold = true;
    /// The box, centred on the object; a side of 0 sets no limit. A `RectTransform` on the object takes its place.
    Vec2 size{0};
    TextAlignment alignment = TextAlignment::MiddleCenter;
    /// In line heights.
    float lineSpacing = 1;
    bool wrap = true;
    bool richText = true;
    bool shrinkToFit = false;
    float minFontSize = 10;
    /// In units.
    float outlineWidth = 0;
    Color outlineColor = Color::BLACK;
    /// Above 0, a letter that markup colours is outlined in a darker tone of its own colour, that colour times this
    /// share (0.5 halves it), in place of `outlineColor`.
    float markupOutlineShade = 0;

    void SetText(const std::string& newText) { text = newText; }
    /// The rectangle of the object's `RectTransform` if that has a size; else `size` around its position.
    Rect Box() const;
    /// The lines as they are set now: their size, their font size after shrinking, and whether they fit.
    const TextLayout& Layout() const;

    Rect LocalBounds() const override;
    void Draw(Batcher& batcher) override;
    /// Letters and outline have colours of their own, and share only the alpha.
    Color Tint() const override { return Color::WHITE.WithAlpha(color.a); }

private:
    /// All that the layout depends on, the text apart.
    struct Setting {
        TextFrame frame;
        bool bold = false, richText = false;

        bool operator==(const Setting&) const = default;
    };

    mutable TextLayout _layout;
    mutable Setting _laidOutSetting;
    mutable std::string _laidOutText;
    /// Pixels to the unit when it was last drawn.
    float _drawnScale = 0;

    COMPONENT(Text, text, fontSize, bold, size, alignment, lineSpacing, wrap, richText, shrinkToFit, minFontSize,
              outlineWidth, outlineColor, markupOutlineShade, SetText)
};
