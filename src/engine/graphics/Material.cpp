/*
 * Reads a material from YAML into three maps of named properties, and turns these into what
 * drawing needs. `Load` fills the maps through the same setters that game code uses. `State`,
 * `Tint` and `Picture` look the properties up afresh at each call, so a change shows the next time
 * they are asked.
 */
#include "engine/graphics/Material.h"

#include "engine/core/Content.h"
#include "engine/graphics/RenderTexture.h"

namespace {

constexpr const char* BLEND_SOURCE = "_BlendSrc";
constexpr const char* BLEND_DESTINATION = "_BlendDst";
/// 64 MB on the graphics card.
constexpr float MAX_CANVAS_PIXELS = 4096.f * 4096.f;

template <class Map>
typename Map::mapped_type Lookup(const Map& properties, std::string_view name, typename Map::mapped_type fallback) {
    const auto found = properties.find(name);
    return found == properties.end() ? fallback : found->second;
}

// A missing key gives an empty span, so the loops in `Load` need no check. The span owns nothing,
// and `root` has to outlive it.
std::span<const ContentNode> EntriesOf(const ContentNode& root, std::string_view key) {
    const ContentNode* map = root.Find(key);
    return map ? map->Entries() : std::span<const ContentNode>();
}

}  // namespace

std::shared_ptr<Material> Material::Load(const std::string& name) {
    const ContentNode root = Content::ReadYaml(name + ".material.yaml");
    root.AllowOnly({"colors", "floats", "textures", "canvases", "blend", "stencil", "program"});
    const auto material = std::make_shared<Material>();
    for (const ContentNode& entry : EntriesOf(root, "colors")) material->SetColor(entry.Key(), entry.Colour());
    for (const ContentNode& entry : EntriesOf(root, "floats")) material->SetFloat(entry.Key(), entry.Float());
    for (const ContentNode& entry : EntriesOf(root, "textures")) {
        material->SetTexture(entry.Key(), Assets::Load<Texture>(entry));
    }
    for (const ContentNode& entry : EntriesOf(root, "canvases")) {
        const Vec2 size = entry.Vector();
        // Written as a negation so that NaN fails too. A side of at least 1 stays at least 1 when
        // the cast cuts off its fraction; 4096 × 4096 just passes.
        if (!(size.x >= 1 && size.y >= 1 && size.x * size.y <= MAX_CANVAS_PIXELS)) entry.Fail("expected a canvas size");
        const auto canvas = std::make_shared<RenderTexture>(static_cast<int>(size.x), static_cast<int>(size.y));
        // Canvases come after textures, so a canvas replaces a texture of the same name.
        material->SetTexture(entry.Key(), Texture::Showing(canvas));
    }
    if (const ContentNode* blend = root.Find("blend")) {
        const std::vector<ContentNode>& factors = blend->Items();
        if (factors.size() != 2) blend->Fail("expected a source and a destination factor");
        // Applied after "floats", so it overrides blend factors given there.
        material->SetBlend(factors[0].Choice<BlendFactor>(), factors[1].Choice<BlendFactor>());
    }
    if (const ContentNode* stencil = root.Find("stencil")) material->stencil = stencil->Choice<StencilUse>();
    if (const ContentNode* program = root.Find("program")) material->program = program->Choice<DrawProgram>();
    return material;
}

bool Material::HasProperty(std::string_view name) const {
    return _floats.contains(name) || _colors.contains(name) || _textures.contains(name);
}

float Material::GetFloat(std::string_view name, float fallback) const {
    return Lookup(_floats, name, fallback);
}

Color Material::GetColor(std::string_view name) const {
    // White leaves the colour it multiplies as it is.
    return Lookup(_colors, name, Color::WHITE);
}

Asset<Texture> Material::GetTexture(std::string_view name) const {
    return Lookup(_textures, name, nullptr);
}

std::shared_ptr<RenderTexture> Material::GetCanvas(std::string_view name) const {
    const Asset<Texture> texture = GetTexture(name);
    return texture ? texture->Canvas() : nullptr;
}

void Material::SetBlend(BlendFactor source, BlendFactor destination) {
    // Kept as a float like other numbers, and cast back in `State`; such small whole numbers
    // survive both ways exactly.
    SetFloat(BLEND_SOURCE, static_cast<float>(source));
    SetFloat(BLEND_DESTINATION, static_cast<float>(destination));
}

Color Material::Tint() const {
    const float colorShare = Clamp01(GetFloat("_FactorA", 1));
    // With no `_Color`, `_FactorA` 0 and `_Alpha` 0.5 give (0, 0, 0, 0.5): no colour, half the
    // alpha. `_Alpha` is not clamped.
    return GetColor("_Color") * Color{colorShare, colorShare, colorShare, GetFloat("_Alpha", 1)};
}

// Leaves `texture` null for the caller to fill in.
DrawState Material::State() const {
    const auto factor = [this](const char* name, BlendFactor usual) {
        return static_cast<BlendFactor>(static_cast<int>(GetFloat(name, static_cast<float>(usual))));
    };
    DrawState state{.stencil = stencil, .cutoff = GetFloat("_Cutoff")};
    state.source = factor(BLEND_SOURCE, state.source);
    state.destination = factor(BLEND_DESTINATION, state.destination);
    // The colour has been multiplied by its alpha already.
    if (state.source == BlendFactor::SrcAlpha) state.source = BlendFactor::One;
    // Without a stencil the bits stay 0, so that states which draw alike compare equal and can
    // share a draw call.
    if (stencil != StencilUse::None) state.stencilBits = STENCIL_BIT;
    state.program = program;
    if (program == DrawProgram::Reveal) {
        // Raw pointers: they hold as long as the material, or someone else, keeps these textures.
        state.revealed = GetTexture("_SourceTex").get();
        state.mask = GetTexture("_MaskTex").get();
    }
    return state;
}

const Texture* Material::Picture() const {
    return GetTexture(program == DrawProgram::Reveal ? "_RenderTex" : "_MainTex").get();
}
