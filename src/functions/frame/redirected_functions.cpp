// Functions that this library declares and that the VM or another component carries out: redirected calls
// (the VM runs its own function of a family with the same arguments), syntaxes that the library does not carry
// out (no adapter), and the functions whose syntaxes succeed and do nothing.
#include "functions/frame/adapters.h"
#include "functions/frame/families.h"

namespace ox::fn {
namespace {

using namespace code;
constexpr uint32_t N0 = arg::kNone, I = arg::kInteger, H = arg::kSystemInteger, B = arg::kBoolean, T = arg::kText;
constexpr uint32_t kCible = arg::kDrawingTarget, kContexte = arg::kDeviceContext, kDessin = arg::kDrawingValue41;
constexpr bool kVar = true, kFixe = false;

// Family 0 of the VM; 0x3D the drawing component ("VuvuZed"); 0x46 the model component ("MainModel").
constexpr int32_t kVm = kFamilyVm, kDessinFamille = kFamilyDrawing;

constexpr DescSyntaxe k36[] = {Redirection<kVm, 0xA9, kVar, N0, kOptionalTextValue>()};
constexpr DescSyntaxe k37[] = {Redirection<kVm, 0xAA, kFixe, N0>(), Redirection<kVm, 0xAA, kFixe, N0, I>(),
                               Redirection<kVm, 0xAA, kFixe, N0, I, T>()};
constexpr DescSyntaxe k38[] = {Redirection<kVm, 0xAB, kFixe, N0>()};
constexpr DescSyntaxe k99[] = {Redirection<kDessinFamille, 7, kFixe, H, kCible>(),
                               Redirection<kDessinFamille, 7, kFixe, H, kCible, I>(),
                               Redirection<kDessinFamille, 7, kFixe, H, kContexte>()};
constexpr DescSyntaxe k100[] = {Redirection<kDessinFamille, 8, kFixe, N0>(),
                                Redirection<kDessinFamille, 8, kFixe, N0, kCible>(),
                                Redirection<kDessinFamille, 8, kFixe, N0, kContexte>()};

// Syntaxes of four to six, one to four, two to four, eight to ten integers.
template <int32_t Num>
constexpr DescSyntaxe kQuatreASix[] = {Redirection<kDessinFamille, Num, kFixe, N0, I, I, I, I>(),
                                       Redirection<kDessinFamille, Num, kFixe, N0, I, I, I, I, I>(),
                                       Redirection<kDessinFamille, Num, kFixe, N0, I, I, I, I, I, I>()};
template <int32_t Num>
constexpr DescSyntaxe kUnAQuatre[] = {
    Redirection<kDessinFamille, Num, kFixe, N0, I>(), Redirection<kDessinFamille, Num, kFixe, N0, I, I>(),
    Redirection<kDessinFamille, Num, kFixe, N0, I, I, I>(), Redirection<kDessinFamille, Num, kFixe, N0, I, I, I, I>()};
template <int32_t Num>
constexpr DescSyntaxe kHuitADix[] = {Redirection<kDessinFamille, Num, kFixe, N0, I, I, I, I, I, I, I, I>(),
                                     Redirection<kDessinFamille, Num, kFixe, N0, I, I, I, I, I, I, I, I, I>(),
                                     Redirection<kDessinFamille, Num, kFixe, N0, I, I, I, I, I, I, I, I, I, I>()};
constexpr DescSyntaxe k105[] = {Redirection<kDessinFamille, 19, kFixe, N0, I, I, kOptionalTextValue>(),
                                Redirection<kDessinFamille, 19, kFixe, N0, I, I, kOptionalTextValue, I>(),
                                Redirection<kDessinFamille, 19, kFixe, N0, I, I, kOptionalTextValue, I, B>()};
constexpr DescSyntaxe k109[] = {Redirection<kDessinFamille, 17, kFixe, N0, I, I, I, I, I, I, I, I>(),
                                Redirection<kDessinFamille, 17, kFixe, N0, I, I, I, I, I, I, I, I, I>()};
constexpr DescSyntaxe k111[] = {Redirection<kDessinFamille, 18, kFixe, N0, I, I>(),
                                Redirection<kDessinFamille, 18, kFixe, N0, I, I, I>(),
                                Redirection<kDessinFamille, 18, kFixe, N0, I, I, I, I>()};
constexpr DescSyntaxe k112[] = {Redirection<kDessinFamille, 20, kVar, N0, I, I, I, I, I>(),
                                Redirection<kDessinFamille, 20, kFixe, N0, kArrayObject>(),
                                Redirection<kDessinFamille, 20, kFixe, N0, kArrayObject, I>(),
                                Redirection<kDessinFamille, 20, kFixe, N0, kArrayObject, I, I>()};
constexpr DescSyntaxe k113[] = {
    Redirection<kDessinFamille, 21, kFixe, N0, T>(), Redirection<kDessinFamille, 21, kFixe, N0, T, I>(),
    Redirection<kDessinFamille, 21, kFixe, N0, T, I, I>(), Redirection<kDessinFamille, 21, kFixe, N0, T, I, I, I>(),
    Redirection<kDessinFamille, 21, kFixe, N0, kDessin>()};

// Functions of 115 to 735 that the drawing or model component carries out. Their arguments stay in the call
// for the other component, which alone reads them: each offers one syntax with a variable argument list.
template <int32_t Famille, int32_t Num>
constexpr DescSyntaxe kTransmise[] = {Redirection<Famille, Num, kVar, N0>()};

// Syntaxes that the library does not carry out (the VM sees a syntax that it cannot call here).
constexpr DescSyntaxe kSansAdaptateur[] = {SansAdaptateur<kVar, N0>()};

// Syntaxes that succeed and do nothing.
constexpr DescSyntaxe kVide1[] = {SyntaxeVide<>()};
constexpr DescSyntaxe kVide2[] = {SyntaxeVide<>(), SyntaxeVide<I>()};

constexpr Fonction F(int32_t n) { return static_cast<Fonction>(n); }

constexpr LigneFonction kLignes[] = {
    Ligne(Fonction::kRedirectedVm1, k36),
    Ligne(Fonction::kRedirectedVm2, k37),
    Ligne(Fonction::kRedirectedVm3, k38),
    Ligne(Fonction::kDrawingTarget, k99),
    Ligne(Fonction::kDrawingEnd, k100),
    Ligne(F(101), kQuatreASix<9>),
    Ligne(F(102), kQuatreASix<13>),
    Ligne(F(103), kUnAQuatre<11>),
    Ligne(F(104), kUnAQuatre<12>),
    Ligne(F(105), k105),
    Ligne(F(107), kQuatreASix<14>),
    Ligne(F(108), kHuitADix<15>),
    Ligne(F(109), k109),
    Ligne(F(110), kHuitADix<16>),
    Ligne(F(111), k111),
    Ligne(F(112), k112),
    Ligne(F(113), k113),
    // Forwarded to the drawing (61) and model (70) components.
    Ligne(F(125), kTransmise<kFamilyDrawing, 10>),
    Ligne(F(142), kTransmise<kFamilyDrawing, 37>),
    Ligne(F(150), kTransmise<kFamilyDrawing, 24>),
    Ligne(F(151), kTransmise<kFamilyDrawing, 25>),
    Ligne(F(152), kTransmise<kFamilyDrawing, 26>),
    Ligne(F(164), kTransmise<kFamilyModel, 73>),
    Ligne(F(165), kTransmise<kFamilyModel, 74>),
    Ligne(F(166), kTransmise<kFamilyModel, 76>),
    Ligne(F(167), kTransmise<kFamilyModel, 69>),
    Ligne(F(168), kTransmise<kFamilyModel, 77>),
    Ligne(F(170), kTransmise<kFamilyModel, 75>),
    Ligne(F(171), kTransmise<kFamilyModel, 71>),
    Ligne(F(172), kTransmise<kFamilyModel, 70>),
    Ligne(F(218), kTransmise<kFamilyDrawing, 22>),
    Ligne(F(251), kTransmise<kFamilyDrawing, 27>),
    Ligne(F(257), kTransmise<kFamilyModel, 72>),
    Ligne(F(296), kTransmise<kFamilyModel, 78>),
    Ligne(F(297), kTransmise<kFamilyModel, 79>),
    Ligne(F(298), kTransmise<kFamilyModel, 80>),
    Ligne(F(306), kTransmise<kFamilyModel, 81>),
    Ligne(F(329), kTransmise<kFamilyDrawing, 38>),
    Ligne(F(333), kTransmise<kFamilyDrawing, 23>),
    Ligne(F(397), kTransmise<kFamilyModel, 0>),
    Ligne(F(400), kTransmise<kFamilyModel, 7>),
    Ligne(F(401), kTransmise<kFamilyModel, 8>),
    Ligne(F(402), kTransmise<kFamilyModel, 5>),
    Ligne(F(403), kTransmise<kFamilyModel, 1>),
    Ligne(F(404), kTransmise<kFamilyModel, 9>),
    Ligne(F(408), kTransmise<kFamilyModel, 3>),
    Ligne(F(409), kTransmise<kFamilyModel, 4>),
    Ligne(F(427), kTransmise<kFamilyModel, 10>),
    Ligne(F(428), kTransmise<kFamilyModel, 16>),
    Ligne(F(429), kTransmise<kFamilyModel, 18>),
    Ligne(F(430), kTransmise<kFamilyModel, 14>),
    Ligne(F(431), kTransmise<kFamilyModel, 11>),
    Ligne(F(435), kTransmise<kFamilyModel, 15>),
    Ligne(F(436), kTransmise<kFamilyModel, 13>),
    Ligne(F(442), kTransmise<kFamilyModel, 17>),
    Ligne(F(445), kTransmise<kFamilyModel, 12>),
    Ligne(F(446), kTransmise<kFamilyModel, 6>),
    Ligne(F(457), kTransmise<kFamilyModel, 2>),
    Ligne(F(614), kTransmise<kFamilyDrawing, 48>),
    // Carried out by no code of the library.
    Ligne(F(309), kSansAdaptateur),
    Ligne(F(310), kSansAdaptateur),
    Ligne(F(311), kSansAdaptateur),
    Ligne(F(452), kSansAdaptateur),
    Ligne(F(483), kSansAdaptateur),
    Ligne(F(493), kSansAdaptateur),
    Ligne(F(494), kSansAdaptateur),
    Ligne(F(495), kSansAdaptateur),
    Ligne(F(496), kSansAdaptateur),
    Ligne(F(498), kSansAdaptateur),
    Ligne(F(505), kSansAdaptateur),
    Ligne(F(549), kSansAdaptateur),
    Ligne(F(577), kSansAdaptateur),
    Ligne(F(626), kSansAdaptateur),
    Ligne(F(627), kSansAdaptateur),
    // Succeed and do nothing.
    Ligne(F(516), kVide1),
    Ligne(F(518), kVide1),
    Ligne(F(673), kVide2),
    Ligne(F(679), kVide2),
};

}  // namespace

extern const Famille kFamilleRedirections = {"carried out elsewhere", kLignes};

}  // namespace ox::fn
