/*
 * Counts the painter's stamps and derives the next colour, the dab sound, the gauge and the finish
 * from that one count. The painter's enabled state doubles as the mark that the round has begun,
 * so `Awake` has to switch it off.
 */
#include "shell/kits/PaintingRound.h"

#include "engine/core/Time.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/sound/SoundManager.h"

std::string PaintingRound::CheckFields() const {
    if (colors.size() < 2) return "a painting round needs two colours or more";
    if (touchesToFinish < 1) return "a painting round needs a touch to finish";
    return hintDelay > 0 ? "" : "a painting round's hint needs a delay above 0";
}

void PaintingRound::Awake() {
    painter->SetEnabled(false);
    painter->onStamp.Listen(this, &PaintingRound::OnStamp);
}

void PaintingRound::Begin() {
    painter->SetColor(colors.front());
    painter->SetEnabled(true);
    ShowHint(true);
}

void PaintingRound::Update() {
    if (!HasBegun() || IsFinished()) return;
    _idle += Time::Delta();
    if (_idle >= hintDelay) ShowHint(true);
}

void PaintingRound::ShowHint(bool isShown) {
    if (hint) hint->SetActive(isShown);
}

void PaintingRound::OnStamp(Vec2 /*textureCoord*/) {
    // Taken before the count, so that with 12 touches to finish, stamp 12 ends the round and stamp
    // 13 stops at the early return.
    const bool wasFinished = IsFinished();
    ++_touches;
    _idle = 0;
    ShowHint(false);
    // `Begin` gave out colour 0, so of three colours stamp 1 sets colour 1 and stamp 3 sets colour
    // 0 again.
    painter->SetColor(colors[_touches % colors.size()]);
    if (!dabSounds.empty()) SoundManager::instance()->PlayEffect(dabSounds[(_touches - 1) % dabSounds.size()]);
    if (wasFinished) return;
    if (gauge) gauge->AddProgress(1.f / static_cast<float>(touchesToFinish));
    if (!IsFinished()) return;
    if (finishSound) SoundManager::instance()->PlayEffect(finishSound);
    Tovan::TovanEffect::instance()->ShowTwinkle(false);
    onFinished();
}
