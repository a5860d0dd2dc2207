/*
 * Compares the overlaps found after this step with those of the step before and tells the handlers
 * on both sides about the difference. The search tests each pair of colliders once, and the stored
 * list is the only state that lasts between updates.
 */
#include "engine/physics/TriggerContacts.h"

#include <algorithm>

#include "engine/physics/RigidBody.h"
#include "engine/scene/Handlers.h"

namespace {

using Contact = std::pair<Ref<Collider>, Ref<Collider>>;
using Report = void (TriggerHandler::*)(Ref<Collider>);

std::vector<Contact> FindContacts(const std::vector<Ref<Collider>>& colliders) {
    if (std::ranges::none_of(colliders, [](const Ref<Collider>& one) { return one->isTrigger; })) return {};

    struct Candidate {
        Ref<Collider> collider;
        Ref<RigidBody> body;
        Shape shape;
    };
    std::vector<Candidate> candidates;
    std::vector<Contact> contacts;
    for (const Ref<Collider>& collider : colliders) {
        Candidate next{collider, collider->Body(), collider->WorldShape()};
        if (next.body && !next.body->IsSimulated()) continue;
        for (const Candidate& earlier : candidates) {
            // Differing bodies rule out both two colliders of one body and two that have none.
            const bool canMeet = earlier.body != next.body && (earlier.collider->isTrigger || collider->isTrigger);
            if (canMeet && earlier.shape.Overlaps(next.shape)) contacts.emplace_back(earlier.collider, collider);
        }
        candidates.push_back(std::move(next));
    }
    return contacts;
}

void Tell(Ref<Collider> own, Ref<Collider> other, Report report) {
    Handlers<TriggerHandler>(own->object).Call(report, other);
    const Ref<RigidBody> body = own->Body();
    // A body on a parent object hears of its children's contacts too; one on the collider's own
    // object has been told already.
    if (body && body->object != own->object) Handlers<TriggerHandler>(body->object).Call(report, other);
}

/// Reports the contacts of `these` that `those` lack.
void ReportDifference(const std::vector<Contact>& these, const std::vector<Contact>& those, Report report) {
    for (const auto& [a, b] : these) {
        // Skips destroyed colliders. Both orders are looked up because a collider that is disabled
        // and enabled again moves to the end of the list, which can swap a pair.
        if (!a || !b || std::ranges::count(those, Contact(a, b)) || std::ranges::count(those, Contact(b, a))) continue;
        Tell(a, b, report);
        Tell(b, a, report);
    }
}

}  // namespace

// The new contacts are in place before any handler runs, and exits are reported before enters.
void TriggerContacts::Update(const std::vector<Ref<Collider>>& colliders) {
    const std::vector<Contact> before = std::exchange(_contacts, FindContacts(colliders));
    ReportDifference(before, _contacts, &TriggerHandler::OnTriggerExit);
    ReportDifference(_contacts, before, &TriggerHandler::OnTriggerEnter);
}
