// How a control that another owns (a table column's cell control, a combo's edit and drop-down) takes its record.
#ifndef CONTROLS_BASE_PART_DESCRIPTION_H_
#define CONTROLS_BASE_PART_DESCRIPTION_H_

class CChamp;
class CFluxMemoire;

namespace ox {

// Reads the control's description record whole, its type's parts included, and keeps the colours it gave: a colour
// property written -3 on the control takes them back, as on a control of a window's saved list.
void ChargeDescriptionRetenue(CChamp& champ, CFluxMemoire& flux);

}  // namespace ox

#endif  // CONTROLS_BASE_PART_DESCRIPTION_H_
