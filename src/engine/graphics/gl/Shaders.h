#pragma once

#include <array>

#include <glm/vec2.hpp>

#include "engine/graphics/DrawList.h"

/// The few programs that draw everything, each built when it is first used.
class Shaders {
public:
    Shaders() = default;
    Shaders(const Shaders&) = delete;
    Shaders& operator=(const Shaders&) = delete;
    ~Shaders();

    /// Switches to the simplest program that can draw the batch.
    void Use(const Batch& batch, glm::vec2 viewportSize);

    /// The texture units of a revealing program's source picture and mask; the picture itself is on unit 0.
    static constexpr int SOURCE_UNIT = 1;
    static constexpr int MASK_UNIT = 2;

private:
    enum Kind { Plain, Tinted, Minified, Cutout, Reveal, KindCount };

    static Kind KindOf(const Batch& batch);

    struct Program {
        unsigned name = 0;
        int pixelToClip = -1;
        int cutoff = -1;
        glm::vec2 viewportSize{};
    };

    static Program Build(Kind kind);

    std::array<Program, KindCount> _programs;
};
