/*
 * Copies the beam found on its own object onto a wider line every frame and puts dots on the
 * beam's inner points. Awake builds the halo and a fixed pool of dots once; LateUpdate then only
 * updates them, and does nothing if Awake found no beam.
 */
#include "gameplay/shooter/LaserGlow.h"

#include "gameplay/shooter/Gun.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"

namespace Ricochet {

using namespace platform;

void LaserGlow::Awake() {
    beam_.Reset(GetComponent<LineRenderer>());
    if (!beam_) {
        Log::Error("LaserGlow on '" + name() + "' has no LineRenderer to glow round");
        return;
    }
    GameObject* halo = GameObject::Create("Laser Glow");
    halo->transform().SetParent(&transform(), false);
    halo_.Reset(halo->AddComponent<LineRenderer>());
    // The width, like the dots' size and texture, is applied only here, while `opacity` is read
    // again each frame.
    halo_->SetWidth(width);
    for (int i = 0; i < Gun::kMaxHits; ++i) {
        auto* dot = GameObject::Create("Bounce Dot")->AddComponent<SpriteRenderer>();
        dot->transform().SetParent(&halo->transform(), false);
        dot->SetSize({dotSize, dotSize});
        dot->SetTexture(dotTexture);
        dots_.emplace_back(dot);
    }
}

void LaserGlow::LateUpdate() {
    if (!beam_ || !halo_) return;
    halo_->SetEnabled(beam_->enabled());
    halo_->SetPositions(beam_->positions());
    halo_->SetFadeOut(beam_->fadeOut());
    Color colour = beam_->color();
    // Comes before the alpha is scaled, so the dots keep the beam's full alpha while the halo is
    // thinned.
    MarkBounces(colour);
    colour.a *= opacity;
    halo_->SetColor(colour);
}

// The points between the first and the last are where the aim line met a wall or a box.
void LaserGlow::MarkBounces(const Color& colour) {
    const auto& points = beam_->positions();
    for (std::size_t i = 0; i < dots_.size(); ++i) {
        SpriteRenderer* dot = dots_[i].Get();
        if (dot == nullptr) continue;
        // Four points light dots 0 and 1, at points 1 and 2; two points light none. Adding to `i`
        // instead of subtracting from the unsigned size keeps an empty line from wrapping round.
        const bool bounce = beam_->enabled() && i + 2 < points.size();
        dot->SetEnabled(bounce);
        if (!bounce) continue;
        dot->transform().SetPosition(points[i + 1]);
        dot->SetColor(colour);
    }
}

}  // namespace Ricochet
