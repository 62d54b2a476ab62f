// The choices of a window's description that some kinds of control follow.
#ifndef CONTROLS_BASE_WINDOW_OPTIONS_H_
#define CONTROLS_BASE_WINDOW_OPTIONS_H_

namespace ox {

// What a window's description decides for its controls: a label as the window's title, the window dragged by
// its labels, controls that show no messages of their own, and loading as a style template. The window object
// implements it and answers it through `CChamp::pclGetOptionsFenetre`; each answer here is a plain window's.
class WindowOptions {
 public:
  // Whether the window shows no caption of its own, so that its label named "RADTITRE" or "RADTITLE" is its title.
  virtual bool bTitreParLibelle() { return false; }
  // Whether the window is dragged by its labels: a press on a label is passed on to the window.
  virtual bool bDeplaceParLibelles() { return false; }
  // Whether the window refuses that its controls show their own messages (warnings of edit fields...).
  virtual bool bRefuseMessagesChamps() = 0;
  // Whether the window was made to load a style template (the template's name is set): its controls then load with
  // the types that this build lacks left out.
  virtual bool bChargeGabaritStyle() { return false; }
  // Whether an unbound looper of the window starts with empty rows.
  // TODO(windows): the window answers from the option word of its description that asks for them, once the
  // window's record names it; until then no looper starts with empty rows.
  virtual bool bLignesVidesZoneRepetee() { return false; }
  // The name under which the window knows itself: the alias it was opened under, else its own name. Null when the
  // options are not a window's and name none.
  virtual const wchar_t* pszGetNomOuAlias() { return nullptr; }

 protected:
  ~WindowOptions() = default;
};

}  // namespace ox

#endif  // CONTROLS_BASE_WINDOW_OPTIONS_H_
