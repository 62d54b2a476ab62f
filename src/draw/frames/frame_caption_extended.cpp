// The extended caption frame: its override mask, the laying of one frame over another, private copies and merges,
// and its record.
#include "draw/frames/frame_caption_extended.h"

#include <windows.h>

#include "core/containers/growable_array.h"
#include "core/streams/memory_stream.h"
#include "draw/fills/fill.h"
#include "draw/frames/nine_zone_image.h"
#include "draw/styles/versioned_record.h"

// Lays chosen properties of one caption frame over another and keeps the merged frames alive by
// counting references. The merge functions first ask for the override's effective mask: zero
// answers the base itself, otherwise AppliqueSurcharges writes the selected properties into a
// private heap copy of the base. The stored mask holds what was asked for, while two more bits are
// worked out from the colours at each read. The caption frame and the stored mask also make up the
// record, which goes through a stream or a byte buffer.
bool ox::bCouleurExplicite(uint32_t nCouleur) {
  return nCouleur != ox::kCouleurNonFixee && nCouleur != ox::kCouleurDefaut && nCouleur != ox::kSansCouleur;
}

CCadreLibelleEtendu::CCadreLibelleEtendu(CSourceDPI* source) : CCadreLibelle(source) {
  nCouleurFond = ox::kCouleurDefaut;
  styleLibelle.SetCouleur(ox::kCouleurDefaut);
}

CCadreLibelleEtendu::~CCadreLibelleEtendu() = default;

void CCadreLibelleEtendu::Copie(const CCadreLibelleEtendu& source) {
  CCadreLibelle::Copie(source);
  m_nMasque = source.m_nMasque;
}

void CCadreLibelleEtendu::SetMasque(uint32_t nBits) { m_nMasque &= ~(nBits & ~ox::kSurchargesDerivees); }

uint32_t CCadreLibelleEtendu::nMasqueEffectif() const {
  uint32_t m = m_nMasque & ~ox::kSurchargesDerivees;
  // A stored mask of 0x6 with an explicit background colour and a default font colour gives
  // 0x10006, so a later colour change needs no update of the mask.
  if (ox::bCouleurExplicite(nCouleurFond)) m |= ox::kSurchargeFondDerive;
  if (ox::bCouleurExplicite(styleLibelle.nGetCouleur())) m |= ox::kSurchargeCouleurPoliceDerivee;
  return m;
}

void CCadreLibelleEtendu::AppliqueSurcharges(CCadreLibelle& cible, const CCadreLibelleEtendu& source) {
  const uint32_t m = source.nMasqueEffectif();
  if (m == 0) return;
  // The font's reads are not const: they may build the font's handle.
  auto& police = const_cast<CCadreLibelleEtendu&>(source).styleLibelle.police();
  CPolice& polCible = cible.styleLibelle.police();
  if (m & ox::kSurchargeNomPolice) {
    LOGFONTW logfont{};
    police.GetLogFont(logfont);
    polCible.SetNom(logfont.lfFaceName);
  }
  if (m & ox::kSurchargeGras) polCible.SetGras(police.bEstGras());
  if (m & ox::kSurchargeItalique) polCible.SetItalique(police.bItalique() ? 1 : 0);
  if (m & ox::kSurchargeSouligne) polCible.SetSouligne(police.bEstSouligne() ? 1 : 0);
  if (m & ox::kSurchargeBarre) polCible.SetBarre(police.bEstBarre() ? 1 : 0);
  if (m & ox::kSurchargeHauteurPolice) polCible.SetHauteurDe(police);
  if (m & ox::kSurchargeCadre) {
    // The frame copy below brings the source's background colour too, so the target's own is kept
    // aside and put back; replacing it is left to the background bits further down.
    const uint32_t nFond = cible.nCouleurFond;
    // The target shows the source's picture in the state the source shows it, for the source's owner.
    if (source.pclImageCadre && source.pclProprietaire) {
      cible.pclProprietaire = source.pclProprietaire;
      cible.SetEtatImageCourant(source.pclImageCadre->nColonne);
    }
    cible.CCadre::Copie(source);
    cible.nCouleurFond = nFond;
    cible.styleLibelle.SetCouleurFond(nFond);
  }
  // The stored bit lets a source lay over a default or absent colour, which never sets the derived
  // bit. This has to follow the frame step, which puts the target's colour back.
  if (m & (ox::kSurchargeFondDerive | ox::kSurchargeFond)) {
    cible.nCouleurFond = source.nCouleurFond;
    cible.styleLibelle.SetCouleurFond(source.nCouleurFond);
    // A source without a fill switches the target's off, and one with a fill copies it into the
    // target's own. A source flagged but holding no fill object leaves the target's fill as it is.
    if (!source.bAvecFond) {
      cible.bAvecFond = 0;
    } else if (source.pclFond) {
      cible.bAvecFond = 1;
      cible.pclGetFond()->Copie(*source.pclFond);
    }
  }
  if (m & ox::kSurchargeCouleurPoliceDerivee) cible.styleLibelle.SetCouleur(source.styleLibelle.nGetCouleur());
  // The caption style's two text kinds are its multi-line flag and its word wrapping.
  if (m & ox::kSurchargeGenreTexte2) cible.styleLibelle.SetCoupureMots(source.styleLibelle.bCoupureMots());
  if (m & ox::kSurchargeGenreTexte1) cible.styleLibelle.SetMultiligne(source.styleLibelle.bMultiligne());
}

CCadreLibelleEtendu* CCadreLibelleEtendu::pclCopiePrivee(CCadreLibelleEtendu* pclCadre, CSourceDPI* source,
                                                         ox::FrameOwner* proprietaire) {
  if (!source || !pclCadre) return nullptr;
  // Later merges change a frame that is already private in place, so several overrides laid in
  // turn cost one copy.
  if (pclCadre->bEstCopiePrivee()) return pclCadre;
  auto* pclCopie = new CCadreLibelleEtendu(source);
  pclCopie->pclProprietaire = proprietaire;
  // The state is chosen before the copy: the copy shows the picture in the state its frame shows it.
  pclCopie->SetEtatImageCourant(0);
  pclCopie->Copie(*pclCadre);
  pclCopie->m_bCopiePrivee = 1;
  pclCopie->m_nReferences = 1;
  return pclCopie;
}

CCadreLibelleEtendu* CCadreLibelleEtendu::pclFusionne(CCadreLibelleEtendu* pclBase,
                                                      const CCadreLibelleEtendu& surcharge, CSourceDPI* source,
                                                      ox::FrameOwner* proprietaire) {
  if (surcharge.nMasqueEffectif() == 0) return pclBase;
  CCadreLibelleEtendu* pclCopie = pclCopiePrivee(pclBase, source, proprietaire);
  if (!pclCopie) return pclBase;
  AppliqueSurcharges(*pclCopie, surcharge);
  return pclCopie;
}

CCadreLibelleEtendu* CCadreLibelleEtendu::pclFusionneReference(CCadreLibelleEtendu* pclBase,
                                                               const CCadreLibelleEtendu& surcharge, CSourceDPI* source,
                                                               ox::FrameOwner* proprietaire) {
  CCadreLibelleEtendu* pclResultat = pclFusionne(pclBase, surcharge, source, proprietaire);
  // A new private copy already counts 1 for the caller, and a private base passes its existing
  // reference on. A shared base is the case that needs one more.
  if (pclResultat && !pclResultat->bEstCopiePrivee()) pclResultat->AjouteReferenceEtendue();
  return pclResultat;
}

void CCadreLibelleEtendu::LibereReference() {
  // The count goes down for a frame that is not a private copy too, but only a private copy is
  // deleted. Nothing may touch the object after that.
  if (--m_nReferences > 0 || !m_bCopiePrivee) return;
  delete this;
}

void CCadreLibelleEtendu::Ecrit(CFluxMemoire& flux, CCadreLibelleEtendu& cadre) {
  flux.EcritEntier(ox::kCadreLibelleEtenduTag);
  ox::BlocEcrit bloc(flux);
  CCadreLibelle::Ecrit(flux, cadre);
  flux.EcritEntier(cadre.m_nMasque);
  bloc.Ferme();
}

void CCadreLibelleEtendu::Lit(CCadreLibelleEtendu& cadre, CFluxMemoire& flux, int32_t nOption) {
  ox::nLitMot(flux);  // the tag, not checked
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  cadre.CCadreLibelle::Lit(flux, nOption, nullptr);
  // Derived bits found in a record are dropped, which keeps the rule that the stored mask never
  // holds them.
  cadre.m_nMasque = ox::nLitMot(flux) & ~ox::kSurchargesDerivees;
  if (bloc.nTaille() != 0) bloc.Ferme();
}

void CCadreLibelleEtendu::SauveDansTampon(CTampon& tampon) {
  CFluxMemoire flux;
  Ecrit(flux, *this);
  const uint32_t n = flux.nRembobine();
  tampon.AffecteOctets(flux.pDonnees(), n);
}

void CCadreLibelleEtendu::ChargeDepuisTampon(const CTampon& tampon) {
  CFluxMemoire flux;
  flux.Alloue(tampon.nTaille());
  if (tampon.nTaille() != 0) flux.Ecrit(tampon.pOctets(), tampon.nTaille());
  // Lit reads from the current position, which the write has moved past the data.
  flux.Positionne(0, ox::kSeekFromStart);
  Lit(*this, flux, 1);
}
