// The properties that a window answers itself before the common ones of every control: its title, plane, returned
// value, texts, style bits, alias, opacity, layout direction, MDI margins, icon and the other words of its
// description. A setter that acts on the native window stores its value and skips the native part while the window
// has none.
#include <windows.h>

#include <stdint.h>

#include <algorithm>
#include <utility>

#include <ox220obj/painter_image.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_property_fields.h"
#include "controls/base/property.h"
#include "controls/base/property_table.h"
#include "core/colours/colour.h"
#include "core/objects/reference_snapshot.h"
#include "core/streams/memory_stream.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_module_request.h"
#include "draw/elements/window_elements.h"
#include "windows/mdi/mdi_client.h"
#include "windows/menu/menu.h"
#include "windows/window/window.h"
#include "windows/window/window_description.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_links.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_painting.h"
#include "windows/window/window_remembered.h"
#include "windows/window/window_size.h"
#include "windows/window/window_taskbar.h"
#include "windows/window/window_title.h"

namespace {

// Property 65, the window's style bits. Reading answers the status bar in bit 0x1 but writing takes it from bit
// 0x4; the two are kept apart as the programs that use them expect.
constexpr uint32_t kStyleBarreEtatLue = 0x1;
constexpr uint32_t kStyleBarreEtatEcrite = 0x4;
constexpr uint32_t kStyleBarreTitre = 0x8;
constexpr uint32_t kStyleFilleMdi = 0x10;
constexpr uint32_t kStyleParentMdi = 0x20;
constexpr uint32_t kStyleAscenseurs = 0x40;
constexpr uint32_t kStyleRedimensionnable = 0x400;
// State 16 parks the window off screen; 0 brings it back first.
constexpr int32_t kEtatHorsEcran = 16;
constexpr int32_t kEtatActif = 0;
constexpr int32_t kPositionHorsEcran = -4000;
// A value larger than a path is tried as image data for the icon.
constexpr uint32_t kTailleNomIconeMax = 260;
constexpr int32_t kOpaciteMax = 100;
// Colour codes answered as they stand by the colour getters.
constexpr uint32_t kCouleurDefautFenetre = ox::kCouleurDefaut;
constexpr uint32_t kCouleurDefaut334 = ox::kCouleurDefaut2;
// The byte-string value code: property 54 takes a picture's bytes as the frame image.
constexpr uint8_t kCodeOctets = 28;
// `CFenetre::ChargeImageCadre`: the region follows the new picture.
constexpr int32_t kImageCadreAvecRegion = 1;

// Keeps a popup window's placement against its anchor off while its X or Y is set, so that the position the code
// asks for is the one it gets.
class PlacementPopupSuspendu {
 public:
  explicit PlacementPopupSuspendu(ox::WindowOpening& ouverture)
      : m_pnDrapeau(ouverture.bFenetrePopup ? &ouverture.bPlacementPopupSuspendu : nullptr),
        m_nAvant(m_pnDrapeau ? std::exchange(*m_pnDrapeau, 1) : 0) {}
  PlacementPopupSuspendu(const PlacementPopupSuspendu&) = delete;
  PlacementPopupSuspendu& operator=(const PlacementPopupSuspendu&) = delete;
  ~PlacementPopupSuspendu() {
    if (m_pnDrapeau) *m_pnDrapeau = m_nAvant;
  }

 private:
  int32_t* m_pnDrapeau;
  int32_t m_nAvant;
};

CChaine sTexteDe(CValeur& valeur, int32_t nPageCode) {
  CValeur porteur;
  CChaine sTexte;
  sTexte.Affecte(pszValeurEnChaine(valeur, porteur, nPageCode));
  return sTexte;
}

// The window's two colours, kept by its background style element: the first is an ordinary window's background and
// an MDI parent's colour of property 20, the second an MDI parent's background, which its MDI client shows.
uint32_t* pnPremiereCouleur(CFenetre& fenetre) {
  auto* pclStyle = dynamic_cast<CElementStyleFondFenetre*>(fenetre.pclGetStyle());
  return pclStyle ? &pclStyle->fond.nCouleurFond : nullptr;
}
uint32_t* pnSecondeCouleur(CFenetre& fenetre) {
  auto* pclStyle = dynamic_cast<CElementStyleFondFenetre*>(fenetre.pclGetStyle());
  return pclStyle ? &pclStyle->nCouleurEspaceTravail : nullptr;
}

// A colour as the getters answer it: -1 for the default colour and for no colour, else its RGB value.
int32_t nCouleurLue(uint32_t nCouleur) {
  return bCouleurParDefaut(nCouleur) ? ox::kColourReadDefault : static_cast<int32_t>(nCouleurRGB(nCouleur));
}

}  // namespace

void CFenetre::GetCouleurFond(uint32_t& nCouleur) {
  const uint32_t* pnCouleur = Mdi().bParentMdi() ? pnSecondeCouleur(*this) : pnPremiereCouleur(*this);
  nCouleur = pnCouleur ? *pnCouleur : kCouleurDefautFenetre;
}

uint32_t CFenetre::GetCouleurFondMDI() {
  const uint32_t* pnCouleur = Mdi().bParentMdi() ? pnPremiereCouleur(*this) : nullptr;
  return pnCouleur ? *pnCouleur : 0;
}

const ox::PropertyTable& CFenetre::ProprietesClasse() {
  // Built once, on first use: two groups of entries, each with its own meaning of laying out.
  static const ox::PropertyTable kTable =
      [] {
        using ox::PropertyChange;
        using ox::PropertyEffect;
        // Repainting a window repaints it with its background; nothing is painted while it has no native window.
        const auto redessin = [](CFenetre& fenetre) {
          if (fenetre.hGetHwnd()) fenetre.Invalide(nullptr, ox::kInvalidateErase);
        };
        const auto getTexte = [](CFenetre& fenetre, CValeur& resultat) {
          resultat.SetChaine(fenetre.m_titre.sTitreDescription.pszOuVide());
        };
        const auto setTexte = [](CFenetre& fenetre, CValeur& valeur) {
          fenetre.m_titre.sTitreDescription = sTexteDe(valeur, int32_t(fenetre.nGetPageCode()));
          fenetre.SetTitre(fenetre.m_titre.sTitreDescription.pszOuVide());
        };
        // X and Y: a popup window's placement against its anchor is kept off while they are set.
        const auto setPosition = [](CFenetre& fenetre, Property nPropriete, CValeur& valeur) {
          const PlacementPopupSuspendu suspendu(fenetre.m_ouverture);
          CChamp::ProprietesClasse().Ecrit(fenetre, nPropriete, valeur);
        };
        const auto setTaille = [](CFenetre& fenetre, Property nPropriete, CValeur& valeur) {
          CChamp::ProprietesClasse().Ecrit(fenetre, nPropriete, valeur);
        };
        const auto setChamp = [](CFenetre& fenetre, Property nPropriete, CValeur& valeur) {
          if (!fenetre.Mdi().bParentMdi()) return PropertyChange::Unchanged;
          const int32_t n = fenetre.nEntierPropriete(valeur);
          RECT& rc = fenetre.m_taille.rcZoneChamps;
          if (nPropriete == Property::Unknown126) rc.left = n;
          if (nPropriete == Property::Integer128) rc.top = n;
          if (nPropriete == Property::Unknown127) rc.right = std::max(n, 0);
          if (nPropriete == Property::Unknown129) rc.bottom = std::max(n, 0);
          return PropertyChange::Changed;
        };
        const auto getChamp = [](CFenetre& fenetre, Property nPropriete, CValeur& resultat) {
          const RECT& rc = fenetre.m_taille.rcZoneChamps;
          int32_t n = 0;
          if (fenetre.Mdi().bParentMdi()) {
            if (nPropriete == Property::Unknown126) n = rc.left;
            if (nPropriete == Property::Integer128) n = rc.top;
            if (nPropriete == Property::Unknown127) n = rc.right;
            if (nPropriete == Property::Unknown129) n = rc.bottom;
          }
          resultat.SetEntier(n);
        };
        const auto getCouleurFenetre = [](CFenetre& fenetre, Property nPropriete, CValeur& resultat) {
          const uint32_t nCouleur = nPropriete == Property::Colour323 ? fenetre.m_peinture.nCouleurFenetre1
                                                                      : fenetre.m_peinture.nCouleurFenetre2;
          // The default colour and no colour are answered as they are stored, and so is 334's own default.
          const bool bTelQuel =
              bCouleurParDefaut(nCouleur) || (nPropriete == Property::ColourCode334 && nCouleur == kCouleurDefaut334);
          resultat.SetEntier(static_cast<int32_t>(bTelQuel ? nCouleur : nCouleurRGB(nCouleur)));
        };
        const auto setCouleurFenetre = [](CFenetre& fenetre, Property nPropriete, CValeur& valeur) {
          const uint32_t nCouleur = fenetre.nCouleurArgument(fenetre.nEntierPropriete(valeur), true);
          (nPropriete == Property::Colour323 ? fenetre.m_peinture.nCouleurFenetre1
                                             : fenetre.m_peinture.nCouleurFenetre2) = nCouleur;
        };

        // Laying a window out, for its size: the grip follows the new corner.
        ox::PropertyTable table = ox::PropertyTable::De<CFenetre>(
        CChamp::ProprietesClasse(),
        [](CFenetre& fenetre) {
          if (!fenetre.bEstMarquee()) fenetre.PlacePoignee();
        },
        redessin,
        {
            {Property::Type, [](CFenetre&, CValeur& resultat) { resultat.SetEntier(1); }, nullptr},
            {Property::Value, nullptr, setTexte},
            {Property::Caption, getTexte, setTexte},
            {Property::Captions, getTexte, setTexte},
            {Property::Title, getTexte, setTexte},
            {Property::Visible, nullptr,
             [](CFenetre& fenetre, CValeur& valeur) {
               // From another thread the write runs on the window's own.
               if (fenetre.bRedirigeEcriture(Property::Visible, valeur)) return;
               CChamp::ProprietesClasse().Ecrit(fenetre, Property::Visible, valeur);
             }},
            {Property::X, nullptr, setPosition},
            {Property::Y, nullptr, setPosition},
            // Only an MDI frame keeps a frame image under this property.
            {Property::Image,
             [](CFenetre& fenetre, CValeur& resultat) {
               fenetre.SetTexteAnsiDansValeur(resultat,
                                              fenetre.Mdi().bParentMdi() ? fenetre.m_cadre.sImageCadre.pszOuVide() : L"");
             },
             [](CFenetre& fenetre, CValeur& valeur) {
               if (!fenetre.Mdi().bParentMdi()) return PropertyChange::Unchanged;
               fenetre.m_cadre.sImageCadre = sTexteDe(valeur, int32_t(fenetre.nGetPageCode()));
               if (fenetre.hGetHwnd()) fenetre.ChargeImageCadre(kImageCadreAvecRegion);
               return PropertyChange::Changed;
             },
             PropertyEffect::Repaint},
            // An MDI frame's image is its MDI client's background, which the client repaints; a picture's bytes
            // become an ordinary window's frame image at once, which repaints nothing here. The setter repaints
            // what its branch changed.
            {Property::ButtonImage,
             [](CFenetre& fenetre, CValeur& resultat) {
               resultat.SetChaine(fenetre.Mdi().bParentMdi() ? fenetre.m_mdi.sImageMDI.pszOuVide()
                                                             : fenetre.m_cadre.sImageCadre.pszOuVide());
             },
             [](CFenetre& fenetre, CValeur& valeur) {           if (fenetre.Mdi().bParentMdi()) {
               fenetre.m_mdi.sImageMDI = sTexteDe(valeur, int32_t(fenetre.nGetPageCode()));
               if (CFenetreMDI* pclClient = fenetre.m_mdi.pclClientMDI; pclClient && pclClient->hGetHwnd()) {
                 pclClient->ChargeImageFond(fenetre.m_mdi.sImageMDI.pszOuVide());
                 InvalidateRect(pclClient->hGetHwnd(), nullptr, TRUE);
               }
               return;
             }
             // A picture's bytes become the frame image at once; any other value names the image's file.
             if (valeur.nCode() == kCodeOctets && !fenetre.bEstMarquee()) {
               const void* pOctets = nullptr;
               uint32_t nTaille = 0;
               valeur.Conv().nGetAdresseDonnees(&pOctets);
               valeur.Conv().nGetTailleDonnees(&nTaille);
               if (fenetre.bChargeImageCadreMemoire(pOctets, nTaille)) {
                 fenetre.m_cadre.sImageCadre.Vide();
                 return;
               }
             }
             fenetre.m_cadre.sImageCadre = sTexteDe(valeur, int32_t(fenetre.nGetPageCode()));
             if (fenetre.hGetHwnd()) {
               fenetre.ChargeImageCadre(kImageCadreAvecRegion);
               fenetre.Invalide(nullptr, ox::kInvalidateErase);
             }
             }},
            // The status bar shown.
            {Property::Unknown123,
             [](CFenetre& fenetre, CValeur& resultat) { resultat.SetType1(fenetre.m_menus.bBarreEtat != 0); },
             [](CFenetre& fenetre, CValeur& valeur) { fenetre.SetBarreEtat(bValeurBooleen(valeur)); }},
            {Property::State, nullptr,
             [](CFenetre& fenetre, CValeur& valeur) {
               const int32_t nEtat = fenetre.nEntierPropriete(valeur);
               if (nEtat == kEtatHorsEcran) {
                 fenetre.RangeHorsEcran();
                 return;
               }
               if (nEtat == kEtatActif) fenetre.ReplaceDepuisHorsEcran();
               CChamp::ProprietesClasse().Ecrit(fenetre, Property::State, valeur);
             }},
            {Property::Planes, [](CFenetre& fenetre, CValeur& resultat) { fenetre.GetPlan(resultat); },
             [](CFenetre& fenetre, CValeur& valeur) { fenetre.SetPlan(valeur); }},
            {Property::Zoom, [](CFenetre& fenetre, CValeur& resultat) { fenetre.GetZoomPropriete(resultat); },
             [](CFenetre& fenetre, CValeur& valeur) { fenetre.SetZoomPropriete(valeur); }},
            {Property::InitialWidth, nullptr, setTaille, PropertyEffect::Layout},
            {Property::InitialHeight, nullptr, setTaille, PropertyEffect::Layout},
            {Property::ReturnedValue,
             [](CFenetre& fenetre, CValeur& resultat) { resultat.Affecte(fenetre.m_liens.valeurFenetre); },
             [](CFenetre& fenetre, CValeur& valeur) { fenetre.m_liens.valeurFenetre.Affecte(valeur); }},
            {Property::Source,
             [](CFenetre& fenetre, CValeur& resultat) {
               resultat.SetChaine(fenetre.m_description.sTexte1Version7024.pszOuVide());
             },
             [](CFenetre& fenetre, CValeur& valeur) {
               fenetre.m_description.sTexte1Version7024 = sTexteDe(valeur, int32_t(fenetre.nGetPageCode()));
             }},
            {Property::BrowseItem,
             [](CFenetre& fenetre, CValeur& resultat) {
               resultat.SetChaine(fenetre.m_description.sTexte2Version7024.pszOuVide());
             },
             [](CFenetre& fenetre, CValeur& valeur) {
               fenetre.m_description.sTexte2Version7024 = sTexteDe(valeur, int32_t(fenetre.nGetPageCode()));
             }},
            {Property::Options,
             [](CFenetre& fenetre, CValeur& resultat) {
               uint32_t nStyle = 0;
               if (fenetre.m_menus.bBarreEtat) nStyle |= kStyleBarreEtatLue;
               if (fenetre.m_cadre.bBarreTitre) nStyle |= kStyleBarreTitre;
               if (fenetre.Mdi().bFilleMdi()) nStyle |= kStyleFilleMdi;
               if (fenetre.Mdi().bParentMdi()) nStyle |= kStyleParentMdi;
               if (fenetre.m_taille.bAscenseurs) nStyle |= kStyleAscenseurs;
               if (fenetre.m_cadre.bRedimensionnable) nStyle |= kStyleRedimensionnable;
               resultat.SetEntier(static_cast<int32_t>(nStyle));
             },
             [](CFenetre& fenetre, CValeur& valeur) {
               const uint32_t nStyle = static_cast<uint32_t>(fenetre.nEntierPropriete(valeur));
               fenetre.m_menus.bBarreEtat = (nStyle & kStyleBarreEtatEcrite) ? 1 : 0;
               fenetre.m_cadre.bBarreTitre = (nStyle & kStyleBarreTitre) ? 1 : 0;
               fenetre.m_taille.bAscenseurs = (nStyle & kStyleAscenseurs) ? 1 : 0;
               fenetre.m_cadre.bRedimensionnable = (nStyle & kStyleRedimensionnable) ? 1 : 0;
               const ox::WindowKind nType = (nStyle & kStyleParentMdi)  ? ox::WindowKind::kMdiParent
                                            : (nStyle & kStyleFilleMdi) ? ox::WindowKind::kMdiChild
                                                                        : ox::WindowKind::kOrdinary;
               fenetre.SetTypeMDI(static_cast<int32_t>(nType));
             }},
            {Property::Text67,
             [](CFenetre& fenetre, CValeur& resultat) { resultat.SetChaine(fenetre.m_memorisation.sAlias.pszOuVide()); },
             [](CFenetre& fenetre, CValeur& valeur) {
               CChaine sAlias = sTexteDe(valeur, 1252);
               if (wcscmp(sAlias.pszOuVide(), fenetre.m_memorisation.sAlias.pszOuVide()) == 0) return;
               fenetre.m_memorisation.bAliasGenere = 0;
               fenetre.SetAlias(sAlias.pszOuVide());
             }},
            {Property::Opacity, [](CFenetre& fenetre, CValeur& resultat) { resultat.SetEntier(fenetre.m_peinture.nOpacite); },
             [](CFenetre& fenetre, CValeur& valeur) {
               if (fenetre.bRedirigeEcriture(Property::Opacity, valeur)) return;
               const HWND hWnd = fenetre.hGetHwnd();
               fenetre.m_peinture.nOpacite = std::clamp(fenetre.nEntierPropriete(valeur), 0, kOpaciteMax);
               if (hWnd && !fenetre.m_liens.bFenetreMarquee && !(GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD))
                 fenetre.AppliqueOpacite(fenetre.m_peinture.nOpacite);
             }},
            {Property::ReadingOrder,
             [](CFenetre& fenetre, CValeur& resultat) { resultat.SetEntier(fenetre.m_cadre.nSensForce); },
             [](CFenetre& fenetre, CValeur& valeur) {
               fenetre.m_cadre.nSensForce = fenetre.nEntierPropriete(valeur);
               fenetre.AppliqueDroiteAGauche();
             }},
            {Property::Unknown140,
             [](CFenetre& fenetre, CValeur& resultat) { resultat.SetType1(fenetre.m_description.nOptionB != 0); },
             [](CFenetre& fenetre, CValeur& valeur) { fenetre.m_description.nOptionB = bValeurBooleen(valeur) ? 1 : 0; }},
            {Property::ReadOnlyFlag162,
             [](CFenetre& fenetre, CValeur& resultat) { resultat.SetType1(fenetre.bDroiteAGauche()); }, nullptr},
            // The taskbar gauge choice.
            {Property::TaskbarGauge,
             [](CFenetre& fenetre, CValeur& resultat) { resultat.SetChaine(fenetre.m_barreTaches.sChoixJauge.pszOuVide()); },
             [](CFenetre& fenetre, CValeur& valeur) {
               fenetre.SetJaugeBarreTaches(sTexteDe(valeur, int32_t(fenetre.nGetPageCode())).pszOuVide());
             }},
            {Property::Unknown182,
             [](CFenetre& fenetre, CValeur& resultat) { resultat.SetType1(fenetre.m_description.bZonesAncrage != 0); },
             [](CFenetre& fenetre, CValeur& valeur) {
               fenetre.m_description.bZonesAncrage = bValeurBooleen(valeur) ? 1 : 0;
               if (fenetre.m_description.bZonesAncrage) fenetre.RecalculeZonesAncrage();
             }},
            // For a window, 201 is its icon.
            {Property::PixelScrolling,
             [](CFenetre& fenetre, CValeur& resultat) {
               fenetre.SetTexteAnsiDansValeur(resultat, fenetre.m_titre.sIcone.pszOuVide());
             },
             [](CFenetre& fenetre, CValeur& valeur) {
               uint32_t nTaille = 0;
               valeur.Conv().nGetTailleDonnees(&nTaille);
               if (nTaille > kTailleNomIconeMax && fenetre.bIconeDepuisImage(valeur)) {
                 fenetre.m_titre.sIcone.Vide();
                 return;
               }
               fenetre.m_titre.sIcone = sTexteDe(valeur, int32_t(fenetre.nGetPageCode()));
               if (fenetre.hGetHwnd()) fenetre.MetAJourIcones();
             }},
            // The content keeps its width; the scroll bars follow the new height.
            {Property::ContentHeight,
             [](CFenetre& fenetre, CValeur& resultat) {
               fenetre.SetEcranDansValeur(resultat, fenetre.m_taille.nHauteurDescriptionDpi);
             },
             [](CFenetre& fenetre, CValeur& valeur) {
               fenetre.SetTailleContenu(fenetre.m_taille.nLargeurDescriptionDpi, fenetre.nValeurEnLongueurEchelle(valeur));
             }},
            {Property::ModificationRights,
             [](CFenetre& fenetre, CValeur& resultat) { resultat.SetEntier(fenetre.m_liens.nDroitsModification); },
             [](CFenetre& fenetre, CValeur& valeur) { fenetre.m_liens.nDroitsModification = fenetre.nEntierPropriete(valeur); }},
            {Property::ModificationAllowed,
             [](CFenetre& fenetre, CValeur& resultat) { resultat.SetType1(fenetre.m_liens.bModificationPermise != 0); },
             [](CFenetre& fenetre, CValeur& valeur) {
               fenetre.m_liens.bModificationPermise = bValeurBooleen(valeur) ? 1 : 0;
             }},
            // Only an MDI parent keeps a text colour of its own.
            {Property::TextColour,
             [](CFenetre& fenetre, CValeur& resultat) {
               const uint32_t* pnCouleur = fenetre.Mdi().bParentMdi() ? pnPremiereCouleur(fenetre) : nullptr;
               resultat.SetEntier(pnCouleur ? nCouleurLue(*pnCouleur) : 0);
             },
             [](CFenetre& fenetre, CValeur& valeur) {
               if (!fenetre.Mdi().bParentMdi()) return PropertyChange::Unchanged;
               if (uint32_t* pnCouleur = pnPremiereCouleur(fenetre))
                 *pnCouleur = fenetre.nCouleurArgument(fenetre.nEntierPropriete(valeur), false);
               return PropertyChange::Changed;
             },
             PropertyEffect::Repaint},
            // An MDI parent's background is its MDI client's, which repaints it; the setter repaints the one it set.
            {Property::BackgroundColour,
             [](CFenetre& fenetre, CValeur& resultat) {
               uint32_t nCouleur = kCouleurDefautFenetre;
               fenetre.GetCouleurFond(nCouleur);
               resultat.SetEntier(fenetre.Liens().bFenetreMarquee ? static_cast<int32_t>(nCouleur) : nCouleurLue(nCouleur));
             },
             [](CFenetre& fenetre, CValeur& valeur) {
               const bool bParentMdi = fenetre.Mdi().bParentMdi();
               uint32_t* pnCouleur = bParentMdi ? pnSecondeCouleur(fenetre) : pnPremiereCouleur(fenetre);
               if (pnCouleur) *pnCouleur = fenetre.nCouleurArgument(fenetre.nEntierPropriete(valeur), true);
               if (bParentMdi) {
                 if (const HWND hClient = fenetre.hGetClientMDI()) InvalidateRect(hClient, nullptr, TRUE);
               } else if (fenetre.hGetHwnd()) {
                 fenetre.Invalide(nullptr, ox::kInvalidateErase);
               }
             }},
            {Property::Colour323, getCouleurFenetre, setCouleurFenetre, PropertyEffect::Repaint},
            {Property::ColourCode334, getCouleurFenetre, setCouleurFenetre, PropertyEffect::Repaint},
        });
        // The margins of an MDI parent's field zone: laying them out places its MDI client in the zone again.
        table.DeclareEffets<CFenetre>(
            [](CFenetre& fenetre) {
              const HWND hClient = fenetre.hGetClientMDI();
              if (!hClient) return;
              RECT zone{};
              fenetre.GetRectZoneChamps(zone);
              SetWindowPos(hClient, nullptr, zone.left, zone.top, zone.right - zone.left, zone.bottom - zone.top,
                           SWP_NOZORDER | SWP_NOACTIVATE);
              InvalidateRect(hClient, nullptr, TRUE);
            },
            redessin);
        table.Declare<CFenetre>({
            {Property::Unknown126, getChamp, setChamp, PropertyEffect::LayoutAndRepaint},
            {Property::Unknown127, getChamp, setChamp, PropertyEffect::LayoutAndRepaint},
            {Property::Integer128, getChamp, setChamp, PropertyEffect::LayoutAndRepaint},
            {Property::Unknown129, getChamp, setChamp, PropertyEffect::LayoutAndRepaint},
        });
        return table;
      }();
  return kTable;
}

int32_t CFenetre::nGetEtat() {
  const ox::ControlGeometry& g = Geometrie();
  if (g.nX == kPositionHorsEcran && g.nY == kPositionHorsEcran) return kEtatHorsEcran;
  return EtatAffichage().nEtat;
}

// ---- The operations behind the setters

void CFenetre::AppliqueOpacite(int32_t nPourcent) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  // 1. Without SetLayeredWindowAttributes, or at 100 %, the window is no longer layered.
  const LONG nEtendu = GetWindowLongW(hWnd, GWL_EXSTYLE);
  if (!bFenetresEnCoucheDisponibles() || nPourcent >= kOpaciteMax) {
    SetWindowLongW(hWnd, GWL_EXSTYLE, nEtendu & ~WS_EX_LAYERED);
    return;
  }
  const LONG nNouveau = nEtendu | WS_EX_LAYERED;
  // 2. A visible window is hidden while it becomes layered.
  bool bCachee = false;
  if (nNouveau != nEtendu) {
    if (EtatAffichage().bVisible && !m_peinture.bSansClipEnfants) {
      SetVisible(false, nullptr, nullptr);
      bCachee = true;
    }
    SetWindowLongW(hWnd, GWL_EXSTYLE, nNouveau);
  }
  // 3.
  SetLayeredWindowAttributes(hWnd, 0, static_cast<BYTE>(nPourcent * 255 / kOpaciteMax), LWA_ALPHA);
  // 4. Shown again without clipping its children, which would leave them unpainted in the layered window.
  if (bCachee && hGetHwnd()) {
    m_peinture.bSansClipEnfants = 1;
    const DWORD nStyleAvant = static_cast<DWORD>(GetWindowLongW(hWnd, GWL_STYLE));
    SetWindowLongW(hWnd, GWL_STYLE, static_cast<LONG>(nStyleAvant & ~WS_CLIPCHILDREN));
    SetVisible(true, nullptr, nullptr);
    m_peinture.bSansClipEnfants = 0;
    if (hGetHwnd()) RestaureClipEnfants(nStyleAvant);
  }
}

bool CFenetre::bIconeDepuisImage(CValeur& valeur) {
  IImagePeintre* pclImage = pclCreeImageDepuisValeur(valeur);
  if (!pclImage) return false;
  const int32_t nLargeur = pclImage->nGetLargeur();
  const int32_t nHauteur = pclImage->nGetHauteur();
  ICompagnonImage* pclCompagnon = pclImage->pclGetCompagnon();
  ox::GdiObject<HBITMAP> bitmap;
  if (pclCompagnon && nLargeur > 0 && nHauteur > 0) {
    // The picture drawn once into a bitmap of its own size, which the icon takes both as its colours and its mask.
    const ox::WindowDc ecran(nullptr);
    const ox::MemoryDc memoire(CreateCompatibleDC(ecran.get()));
    bitmap.reset(CreateCompatibleBitmap(ecran.get(), nLargeur, nHauteur));
    if (memoire && bitmap) {
      const ox::ScopedSelect selection(memoire.get(), bitmap.get());
      const RectPeintre zone{0, 0, nLargeur, nHauteur};
      pclCompagnon->DessineZone(memoire.get(), &zone, &zone, nullptr);
    }
  }
  pclImage->nLibere();
  if (!bitmap) return true;
  ICONINFO info{};
  info.fIcon = TRUE;
  info.hbmMask = bitmap.get();
  info.hbmColor = bitmap.get();
  const HICON hIcone = CreateIconIndirect(&info);
  bitmap.reset();
  // A picture the system refuses as an icon leaves the window's icons as they were.
  if (!hIcone) return true;
  ox::WindowTitle& titre = m_titre;
  // One icon serves both sizes; the window owns it once, as its large icon.
  titre.SetGrandeIcone(hIcone, true);
  titre.SetPetiteIcone(hIcone, false);
  if (const HWND hWnd = hGetHwnd()) {
    ProcDefaut(hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(hIcone));
    ProcDefaut(hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(hIcone));
  }
  return true;
}

void CFenetre::GetRectZoneUtile(RECT& rc, int32_t nMode) {
  if (nMode == 0) {
    rc = RECT{0, 0, Geometrie().nLargeurClient, Geometrie().nHauteurClient};
  } else {
    GetRectangleInterieur(rc);
  }
  if (m_menus.bBarreEtat && m_menus.hBarreEtat && IsWindowVisible(m_menus.hBarreEtat)) {
    RECT barre{};
    GetWindowRect(m_menus.hBarreEtat, &barre);
    MapWindowPoints(nullptr, hGetHwnd(), reinterpret_cast<POINT*>(&barre), 2);
    rc.bottom = std::min<LONG>(rc.bottom, barre.top - 1);
  }
}

void CFenetre::SetPageCodeBrut(int32_t nPageCode) { m_liens.nPageCode = nPageCode; }

// The controls of the window read their texts in its code page unless the application sets one (-1: none here).
int32_t CFenetre::nGetPageCodePropre() { return m_liens.nPageCode; }

void CFenetre::SetPageCode(uint32_t nPageCode, bool /*bForce*/) {
  // The western code page is the one that texts have without a code page of their own.
  const int32_t nPage = nPageCode == ox::kLegacyCodePage ? 0 : static_cast<int32_t>(nPageCode);
  if (nPage == 0 && m_liens.nPageCode == -1) return;
  SetPageCodeBrut(nPage);
  // The controls' texts take the character set of the window's code page, as when they were added.
  if (nPage != 0) {
    ox::ReferenceSnapshot<CChamp> champs(m_focus.lstChamps);
    for (CChamp* pclChamp : champs) pclChamp->SetPageCode(static_cast<uint32_t>(nPage), false);
  }
  // Every menu of the window, with all its options, reads its texts in the window's code page.
  const auto donnePageCode = [nPage](COptionMenu& option) { option.SetPageCode(nPage); };
  if (CMenu* pclMenu = m_menus.pclMenuPrincipal) pclMenu->ParcourtOptions(donnePageCode, true);
  for (CMenu* pclMenu : m_menus.lstMenusSupplementaires) pclMenu->ParcourtOptions(donnePageCode, true);
  if (nPage != 0 && hGetHwnd()) {
    CHARSETINFO info{};
    const bool bJeu =
        TranslateCharsetInfo(reinterpret_cast<DWORD*>(static_cast<uintptr_t>(nPage)), &info, TCI_SRCCODEPAGE) != FALSE;
    AppliquePoliceTitre(static_cast<uint8_t>(bJeu ? info.ciCharset : DEFAULT_CHARSET));
  }
}
