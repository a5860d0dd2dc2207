#pragma once

#include "engine/skeleton/SkeletonView.h"
#include "islands/mussaurus/house/HouseKinds.h"

namespace Tovan::Dino::Mussaurus {

/// The paint brush. Its animations are numbered: "1" before a bottle is picked, then for bottle i the idle 2i + 2 and
/// the painting 2i + 3.
class MussaurusGame3_brush : public Component {
public:
    Ref<SkeletonView> _skelAni;

    /// Takes the colour of the bottle with that index.
    void SetColor(int color);
    void SetIdleAni();
    void SetPaintAni();
    int Color() const { return static_cast<int>(_eColor); }

private:
    void Start() override;
    void Loop(int number, std::string_view what);

    /// None until a pick; then the bottle's index.
    EMussaurusGame3_brushColor _eColor = EMussaurusGame3_brushColor::None;

    COMPONENT(MussaurusGame3_brush, _skelAni)
};

}  // namespace Tovan::Dino::Mussaurus
