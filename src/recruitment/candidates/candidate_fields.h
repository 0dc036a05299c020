#pragma once
#include "recruitment/candidates/candidate.h"

namespace Ui { class TCad_candidato; }

namespace rh::candidate_fields {

// The fields of the registration form and the FOLCANDI columns they hold.

// Lengths, cases and code lists of the fields; done once after setupUi.
void setup(Ui::TCad_candidato& ui);

// Fills every field from a candidate row: list positions and letters
// beyond their lists show no choice; the situation checks its radio
// button; "S" checks the former-employee box.
void show(Ui::TCad_candidato& ui, const Candidate& c);

// The candidate as the fields hold him (number, identity and situation
// included; C_DAT is the caller's).
Candidate read(const Ui::TCad_candidato& ui);

// Every field empty, every list without a choice, "Candidato" checked,
// the salary 0.
void clear(Ui::TCad_candidato& ui);

}  // namespace rh::candidate_fields
