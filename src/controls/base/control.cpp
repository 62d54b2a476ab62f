#include "controls/base/control.h"

#include <memory>
#include <new>
#include <utility>

#include "bridge/lifecycle/private_heap.h"
#include "bridge/values/value.h"
#include "controls/base/broadcaster.h"
#include "controls/base/change_observer.h"
#include "controls/base/clickable_zones.h"
#include "controls/base/control_container.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_interceptions.h"
#include "controls/base/control_measure.h"
#include "controls/base/control_property_fields.h"
#include "controls/base/control_search.h"
#include "controls/base/control_transparency.h"
#include "controls/base/control_view.h"
#include "controls/base/controller.h"
#include "controls/base/display_holder.h"
#include "controls/base/event_raising.h"
#include "controls/base/interface_object.h"
#include "controls/base/keep_alive.h"
#include "controls/base/mouse_cursor.h"
#include "controls/base/owner_drawn_repaint.h"
#include "core/objects/counted_reference.h"
#include "core/objects/reference_counted.h"

void* CChamp::operator new(size_t nOctets) {
  void* pBloc = pAlloueTas(nOctets);
  if (!pBloc) throw std::bad_alloc();
  return pBloc;
}

void CChamp::operator delete(void* pBloc) { LibereTas(pBloc); }

// The control's state by concern: one block, made with the control and gone with it.
struct CChamp::Concerns {
  ox::ControlGeometry geometrie;
  ox::DisplayState etat;
  ox::ControlHierarchy hierarchie;
  ox::PaintState peinture;
  ox::ScaleTableHolder tableEchelle;
  ox::PropertyFields proprietes;
  ox::ControlEvents evenements;
};

CChamp::CChamp()
    : m_concerns(std::make_unique<Concerns>()),
      m_geometrie(m_concerns->geometrie),
      m_etat(m_concerns->etat),
      m_hierarchie(m_concerns->hierarchie),
      m_peinture(m_concerns->peinture),
      m_tableEchelle(m_concerns->tableEchelle),
      m_nGenreRepetition(ox::kRepetitionUnknown),
      m_proprietes(m_concerns->proprietes),
      m_evenements(m_concerns->evenements) {}

CChamp::~CChamp() {
  // The interface object dies with its control: whoever held it held a reference of the control.
  if (auto* pclInterface = static_cast<CInterfaceChampTete*>(pclGetInterfaceExistante())) {
    OublieInterface();
    pclInterface->Detruit();
  }
  // The view and the controller go before the native window: both reach the control while they die.
  CControleur::Libere(m_pclControleur);
  m_pclVue.reset();
  m_pclZones.reset();
  LibereRendu();
  AnnuleCaptureTransition();
  ox::Reference<CObjetReference>::Adopt(std::exchange(m_pclProtectionDonnees, nullptr)).Reset();
  SetObservateurModification(nullptr);
  SetSupportAffichage(nullptr);
  if (IUnknown* pclSource = std::exchange(m_pclSourceImage, nullptr)) pclSource->Release();
}

void* CChamp::pclCreeInterface() { return new CInterfaceChamp(*this); }

IReferenceChamp* CChamp::pclGetReference() { return pclGetInterfaceChamp()->pclGetReference(); }

ox::Handled CChamp::TraiteMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat) {
  // A handler may run application code that destroys the control: the guard keeps it until the dispatch ends.
  const ox::KeepAlive alive(*this);
  // What a control of a window that its owner draws has to repaint, its owner repaints once the paint is over.
  const ox::OwnerDrawnRepaint repeinture(*this, nMessage);
  if (FiltreMessage(nMessage, wParam, lParam, lResultat) == ox::Handled::Yes) return ox::Handled::Yes;
  // The filter's procedures may have destroyed the window: its remaining messages go to the default procedure.
  if (!hGetHwnd()) return ox::Handled::No;
  if (m_pclControleur && m_pclControleur->TraiteMessage(nMessage, wParam, lParam, lResultat) == ox::Handled::Yes)
    return ox::Handled::Yes;
  const Traitement pfnTraitement = pfnGetTraitement(nMessage);
  if (!pfnTraitement) return ox::Handled::No;
  // A handler may serve several messages and send others to the same window: each keeps its own number.
  const UINT nPrecedent = std::exchange(m_nMessageCourant, nMessage);
  lResultat = (this->*pfnTraitement)(wParam, lParam);
  m_nMessageCourant = nPrecedent;
  return ox::Handled::Yes;
}
