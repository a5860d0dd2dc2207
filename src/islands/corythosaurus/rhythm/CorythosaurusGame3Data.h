#pragma once

#include "engine/scene/Template.h"
#include "islands/corythosaurus/rhythm/CorythosaurusGame3_note.h"

/// The rhythm game's tuning.
struct CorythosaurusGame3Data {
    Template<CorythosaurusGame3_note> _notePrf;
    /// Notes of one lane that can be in flight at once; a hit note stays in use until its fall ends.
    int _notePoolSize = 0;
    /// Units per second.
    float _noteMoveSpeed = 0;

    const Template<CorythosaurusGame3_note>& NotePrf() const { return _notePrf; }
    int NotePoolSize() const { return _notePoolSize; }
    float NoteMoveSpeed() const { return _noteMoveSpeed; }

    DATA_OBJECT(CorythosaurusGame3Data, _notePrf, _notePoolSize, _noteMoveSpeed)
};
