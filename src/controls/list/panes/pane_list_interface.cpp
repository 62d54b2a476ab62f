// The list of panes' own operations on its interface object.
#include "controls/list/panes/pane_list_interface.h"

#include <ox220obj/control_reference.h>

#include <algorithm>

#include "controls/list/panes/pane.h"
#include "controls/list/panes/pane_list.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/list_element_interface_base.h"

namespace {
// The pane behind an interface object that the host hands over; null for anything else.
CElementPanneauListe* pclPanneauDe(void* pPanneau) {
  // A null pointer comes back as null and the callers below answer it with -1, so a failed
  // conversion never reaches the list.
  if (!pPanneau) return nullptr;
  // The cast from void* checks nothing: the host must pass a pointer to IReferenceChamp, since the
  // call goes through it at once. Only the element found behind it is tested, by the dynamic_cast
  // that follows.
  CObjet* pclObjet = static_cast<IReferenceChamp*>(pPanneau)->pclGetElement();
  return dynamic_cast<CElementPanneauListe*>(pclObjet);
}

void* pclInterfaceDe(CElementPanneauListe* pclPanneau) { return pclPanneau ? pclPanneau->pclGetInterface() : nullptr; }

// The style element's: the list element's slots, then the panes' separator, selection frame and background.
class InterfaceStyleListePanneaux final
    : public ox::elements::InterfaceListeDe<IElementStyleListePanneaux, CElementStyleListePanneaux> {
 public:
  using InterfaceListeDe::InterfaceListeDe;
  ICadre* OXTHISCALL pclGetInterfaceCadreSelection() override {
    return ox::elements::pclCadre(m_element->panneaux.cadreSelection);
  }
  uint32_t OXTHISCALL nGetCouleurSeparateur() override { return m_element->panneaux.nCouleurSeparateur; }
  void OXTHISCALL SetCouleurSeparateur(uint32_t nCouleur) override {
    m_element->panneaux.nCouleurSeparateur = nCouleur;
  }
  uint32_t OXTHISCALL nGetCouleurFondPanneau() override { return m_element->panneaux.nCouleurFondPanneau; }
  void OXTHISCALL SetCouleurFondPanneau(uint32_t nCouleur) override {
    m_element->panneaux.nCouleurFondPanneau = nCouleur;
  }
};
}  // namespace

// Each call allocates a new object bound to this style element, whose colour accessors read and
// write the element's `panneaux` fields directly.
IElementStyleCommun* CElementStyleListePanneaux::CreeInterface() { return new InterfaceStyleListePanneaux(this); }

CInterfaceChampListePanneaux::CInterfaceChampListePanneaux(CChampListePanneaux& liste) : CInterfaceChampListe(liste) {}

CChampListePanneaux& CInterfaceChampListePanneaux::Panneaux() const {
  // The downcast is unchecked; it holds because the constructor accepts nothing but a
  // CChampListePanneaux.
  return static_cast<CChampListePanneaux&>(Liste());
}

void* CInterfaceChampListePanneaux::pclAjoutePanneau() {
  CChampListePanneaux& liste = Panneaux();
  // Rows count from 0, so the row count is the place after the last one: with 3 rows the new pane
  // is asked for at row 3.
  return pclInterfaceDe(liste.pclInserePanneauHote(int32_t(liste.nGetNbLignes())));
}

void* CInterfaceChampListePanneaux::pclInserePanneau(int32_t nLigne) {
  return pclInterfaceDe(Panneaux().pclInserePanneauHote(nLigne));
}

OXBOOL CInterfaceChampListePanneaux::bSupprimeLignePanneau(int32_t nLigne) {
  return Panneaux().bSupprimeLigneHote(nLigne) ? OXTRUE : OXFALSE;
}

int32_t CInterfaceChampListePanneaux::nGetNbLignesPanneaux() { return int32_t(Panneaux().nGetNbLignes()); }

void CInterfaceChampListePanneaux::SupprimeToutesLignes() { Panneaux().SupprimeToutesLignes(); }

void* CInterfaceChampListePanneaux::pclGetInterfacePanneau(int32_t nLigne) {
  return pclInterfaceDe(Panneaux().pclGetPanneau(nLigne));
}

void CInterfaceChampListePanneaux::EchangeLignesPanneaux(int32_t nLigneA, int32_t nLigneB) {
  Panneaux().EchangeLignesPanneaux(nLigneA, nLigneB);
}

void CInterfaceChampListePanneaux::SelectionneLignePanneau(int64_t nLigne, OXBOOL bSelectionne) {
  CChampListePanneaux& liste = Panneaux();
  // A row outside the list is ignored without a redraw: with 3 rows, 0 to 2 pass, while -1 and 3
  // return here.
  if (nLigne < 0 || nLigne >= liste.nGetNbLignes()) return;
  if (bSelectionne)
    liste.SelectionneLigne(nLigne);
  else
    liste.DeselectionneLigne(nLigne);
  liste.Redessine();
}

int32_t CInterfaceChampListePanneaux::nAjoutePanneauExistant(void* pPanneau) {
  CElementPanneauListe* pclPanneau = pclPanneauDe(pPanneau);
  CChampListePanneaux& liste = Panneaux();
  // The row count as position appends the pane; an object that is not a pane gives -1 and leaves
  // the list as it is.
  return pclPanneau ? liste.nInserePanneauExistant(int32_t(liste.nGetNbLignes()), *pclPanneau) : -1;
}

int32_t CInterfaceChampListePanneaux::nInserePanneauExistant(int32_t nLigne, void* pPanneau) {
  CElementPanneauListe* pclPanneau = pclPanneauDe(pPanneau);
  return pclPanneau ? Panneaux().nInserePanneauExistant(nLigne, *pclPanneau) : -1;
}

void CInterfaceChampListePanneaux::SetPositionModele(int32_t nPosition) { Panneaux().DesigneModele(nPosition); }

uint32_t CInterfaceChampListePanneaux::nGetOptionHote() { return Panneaux().nGetOptionHote(); }

void CInterfaceChampListePanneaux::SetOptionHote(uint32_t nOption) { Panneaux().SetOptionHote(nOption); }

void CInterfaceChampListePanneaux::DetruitInterface(uint32_t nDrapeaux) {
  // Only bit 0 frees the object; Detruit() passes 1 for that. With the bit set, the object must
  // not be used after this call.
  if (nDrapeaux & 1) ox::DeleteInterfaceObject(this);
}

// ---- A pane's own

CInterfaceElementPanneauListe::CInterfaceElementPanneauListe(CElementPanneauListe& panneau)
    : CInterfaceElementCellule(panneau) {}

CElementPanneauListe& CInterfaceElementPanneauListe::Panneau() const {
  return static_cast<CElementPanneauListe&>(Objet());
}

void CInterfaceElementPanneauListe::DessinePanneau(HDC hdc, int32_t x, int32_t y) {
  // Without a device context nothing is drawn. Otherwise the drawing context lasts for this call
  // only, around the caller's HDC.
  if (!hdc) return;
  CContexteDessin contexte(hdc, POINT{}, 0);
  Panneau().Dessine(contexte, x, y);
}

// The mode is stored unchecked: ox::bPanneauSelectionnable handles 0 and 1 apart and treats every
// other value as automatic.
void CInterfaceElementPanneauListe::SetModeSelection(int32_t nMode) { Panneau().Champs().nModeSelection = nMode; }

void CInterfaceElementPanneauListe::SetHauteurPanneau(int32_t nHauteur, OXBOOL bImmediat) {
  CElementPanneauListe& panneau = Panneau();
  // A negative height becomes 0, so -20 is stored as 0. The clamped field, not the argument, is
  // then applied, which keeps the stored height and the applied one equal.
  panneau.Champs().nHauteur = std::max(nHauteur, 0);
  // Under both reasons CRangeesPanneaux::ChangeHauteurLigne moves the rows below by the
  // difference; only Immediate also has the pane itself adjusted through AjustePanneau.
  panneau.AppliqueHauteur(panneau.Champs().nHauteur,
                          int32_t(bImmediat ? ox::RaisonHauteur::Immediate : ox::RaisonHauteur::Hote));
}
