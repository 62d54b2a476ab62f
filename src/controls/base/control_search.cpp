// A control's search of its caption for the window's text searches, the highlight it keeps of the matches, and
// the occurrence that the window's list marks in it.
#include "controls/base/control_search.h"

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/base/property.h"
#include "core/errors/error.h"
#include "core/objects/counted_reference.h"
#include "draw/elements/style_element.h"
#include "draw/text/text_style.h"

CRechercheChamp::~CRechercheChamp() { SetSurlignage(nullptr); }

void CRechercheChamp::SetSurlignage(CSurlignageRecherche* pclSurlignage) {
  CSurlignageRecherche* pclAncien = std::exchange(m_pclSurlignage, pclSurlignage);
  if (pclAncien == pclSurlignage || !pclAncien) return;
  ox::Reference<CSurlignageRecherche>::Adopt(pclAncien)->Libere();
}

void CRechercheChamp::AjouteReferenceOccurrences() { m_champ.AjouteReference(); }

void CRechercheChamp::LibereOccurrences() { m_champ.nLibereReference(); }

void CRechercheChamp::MontreOccurrence(int32_t nCle, int32_t nDebut, int32_t nLongueur, uint32_t nCouleur) {
  // An occurrence marked in a colour of its own (an RGB value, not a system or default colour code) brings what
  // the focus would: the control's help text in the status bar.
  if (static_cast<int32_t>(nCouleur) > 0) m_champ.MetAJourApresFocus();
  if (nCle != m_nCle || !m_pclSurlignage) return;
  m_pclSurlignage->nDebutCourant = nDebut;
  m_pclSurlignage->nLongueurCourante = nLongueur;
  m_pclSurlignage->nCouleurCourante = nCouleur;
  Redessine();
}

void CRechercheChamp::Redessine() {
  if (m_champ.hGetHwnd()) m_champ.InvalideTout(1u);
}

// ---- The control's side

CRechercheChamp& CChamp::Recherche() {
  if (!m_pclRecherche) m_pclRecherche = std::make_unique<CRechercheChamp>(*this);
  return *m_pclRecherche;
}

CSurlignageRecherche* CChamp::pclGetSurlignage() const {
  return m_pclRecherche ? m_pclRecherche->pclGetSurlignage() : nullptr;
}

void CChamp::LibereSurlignage() {
  if (m_pclRecherche) m_pclRecherche->SetSurlignage(nullptr);
}

bool CChamp::bCouvertParRecherche() { return !bExcluRecherche(); }

int32_t CChamp::nRechercheTexte(RequeteRecherche& requete) {
  // TODO(base): a control whose hosting element draws its caption itself (the element's handler answers for the
  // property, or for property 1 when the control is a label) keeps no highlight of it, and the caption is searched
  // only when an enclosing structure of kind 1 and the control's display test allow it. Waits on both: the hosting
  // element's handler answers only for the bound data, and nothing says when it answers for a caption, nor what an
  // enclosing structure of kind 1 is.
  if (!bCouvertParRecherche()) return 0;
  CValeur libelle;
  CValeur porteur;
  int32_t bLu = 0;
  const wchar_t* pszTexte = nullptr;
  try {
    if (bGetProprieteParId(Property::Caption, libelle, nullptr)) pszTexte = pszValeurTexte(libelle, porteur, &bLu);
  } catch (const CXError&) {
    pszTexte = nullptr;  // a control without a caption has nothing to search
  }
  // A rich-text caption is searched in its plain text, as its editor holds it.
  CChaine sBrut;
  if (bLu && pszTexte && bEstTexteRTF(pszTexte) && m_pclStyle && m_pclStyle->cadre().styleLibelle.nGetRTF()) {
    CStyleTexte& style = m_pclStyle->cadre().styleLibelle;
    if (style.bChargeTexteRiche(pszTexte)) {
      style.TexteBrutRiche(sBrut);
      pszTexte = sBrut.pszOuVide();
    }
  }
  DescRechercheTexte description;
  description.sTexte.Affecte(requete.sTexte.pszOuVide());
  description.nDrapeaux = requete.nOptions;
  description.nCouleur = requete.nCouleur;
  CSurlignageRecherche* pclSurlignage = nullptr;
  const int32_t nNombre = bLu && pszTexte ? nCreeSurlignageRecherche(pszTexte, description, &Recherche(), 0,
                                                                     ox::kHighlightListenerValue, pclSurlignage)
                                          : 0;
  Recherche().SetSurlignage(pclSurlignage);
  if (pclSurlignage && requete.pclReceveur && nNombre > 0)
    requete.pclReceveur->AjouteOccurrences(&Recherche(), ox::kOccurrenceKeyCaption, pclSurlignage->Occurrences());
  if (hGetHwnd()) InvalideTout(1u);
  return nNombre;
}
