#pragma once

#include "engine/graphics/SpriteView.h"
#include "engine/scene/Component.h"
#include "foundation/sound/SoundScData.h"

/// The desktop's intro: a title animation that the host plays over the first scene. When it has run, the host reports
/// the end of the intro to the game. See `shell/startup/intro-film.template.yaml`; its tweens do the moving.
class IntroFilm : public Component {
public:
    /// In seconds.
    float length = 2.4f;

private:
    void Start() override;
    Routine Run();

    /// Shows the title in the game's language.
    Ref<SpriteView> title;
    Asset<Sprite> koreanTitle;
    Asset<Sprite> englishTitle;
    /// "jingle", and "title", which says the name of the game.
    Asset<SoundScData> sounds;

    COMPONENT(IntroFilm, length, title, koreanTitle, englishTitle, sounds)
};
