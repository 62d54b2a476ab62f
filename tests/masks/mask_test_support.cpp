/*
 * Runs a mask against a real Windows edit control, and swaps regional settings for the length of a
 * test. Keys are sent as window messages to a replacement procedure, which finds its object
 * through a window property and asks the mask. The key is then dropped, answered with the mask's
 * own text and selection, or passed to the control's original procedure. The regional helper saves
 * the user's value, writes the test's, and puts the old one back when destroyed.
 */
#include "mask_test_support.h"

namespace ox::test {
namespace {
constexpr wchar_t kMaskProperty[] = L"ox.test.mask";
}

MaskedEdit::MaskedEdit(CMasque& mask, const wchar_t* initial) : mask_(mask) {
  edit_ = CreateWindowExW(0, L"EDIT", initial, WS_POPUP | ES_AUTOHSCROLL, 0, 0, 200, 24, nullptr, nullptr,
                          GetModuleHandleW(nullptr), nullptr);
  // Set before the procedure is replaced, because Procedure finds its object through this
  // property.
  SetPropW(edit_, kMaskProperty, this);
  previous_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(edit_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure)));
}

MaskedEdit::~MaskedEdit() {
  RemovePropW(edit_, kMaskProperty);
  SetWindowLongPtrW(edit_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_));
  DestroyWindow(edit_);
}

std::wstring MaskedEdit::Text() const {
  wchar_t buffer[256] = {};
  GetWindowTextW(edit_, buffer, 256);
  return buffer;
}

std::pair<int, int> MaskedEdit::Selection() const {
  DWORD start = 0, end = 0;
  SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return {static_cast<int>(start), static_cast<int>(end)};
}

void MaskedEdit::Type(std::wstring_view keys) {
  for (wchar_t c : keys) {
    // A key down with code 0 clears the numeric keypad minus flag that an earlier key may have
    // left on the mask.
    SendMessageW(edit_, WM_KEYDOWN, 0, 0);
    SendMessageW(edit_, WM_CHAR, c, 1);
  }
}

void MaskedEdit::Key(UINT key) { SendMessageW(edit_, WM_KEYDOWN, key, 1); }

LRESULT CALLBACK MaskedEdit::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = static_cast<MaskedEdit*>(GetPropW(window, kMaskProperty));
  if (!self) return DefWindowProcW(window, message, wParam, lParam);
  CMasque& mask = self->mask_;
  auto apply = [&](const CChaine& text, int start, int end) {
    SetWindowTextW(window, text.pszOuVide());
    // The selection comes after the text, since setting the text resets it.
    CallWindowProcW(self->previous_, window, EM_SETSEL, start, end);
  };
  switch (message) {
    case WM_KEYDOWN: {
      mask.SetMoinsPaveNumerique(wParam == VK_SUBTRACT);
      if ((wParam == VK_BACK || wParam == VK_DELETE) && mask.bGereSuppression()) {
        const auto [start, end] = self->Selection();
        int32_t s = start, e = end;
        CChaine text;
        text.Affecte(self->Text().c_str());
        if (mask.bSupprime(wParam == VK_BACK, s, e, text)) apply(text, s, e);
        // Returns even when the mask refuses, or the control would delete the text itself.
        return 0;
      }
      break;
    }
    case WM_CHAR: {
      // Backspace arrives both as a key down and as a character. The first has already done the
      // deletion, so the second is swallowed.
      if (wParam == VK_BACK && mask.bGereSuppression()) return 0;
      const auto [start, end] = self->Selection();
      int32_t s = start, e = end, handled = 0;
      wchar_t c = static_cast<wchar_t>(wParam);
      CChaine text;
      text.Affecte(self->Text().c_str());
      if (!mask.bTraiteCaractere(c, s, e, text, handled)) return 0;
      if (handled) {
        apply(text, s, e);
        return 0;
      }
      return CallWindowProcW(self->previous_, window, message, c, lParam);
    }
    default:
      break;
  }
  return CallWindowProcW(self->previous_, window, message, wParam, lParam);
}

IntlValue::IntlValue(const wchar_t* key, const wchar_t* value) : key_(key) {
  // A character that no regional value holds tells an absent key from an empty one.
  constexpr wchar_t kAbsent[] = L"\x1";
  wchar_t previous[256] = {};
  GetProfileStringW(L"intl", key, kAbsent, previous, 256);
  had_ = std::wstring_view(previous) != kAbsent;
  previous_ = previous;
  ox::OublieParametresIntl();
  Set(value);
}

IntlValue::~IntlValue() {
  // A null value deletes the key, which restores a setting that was absent at the start.
  WriteProfileStringW(L"intl", key_, had_ ? previous_.c_str() : nullptr);
  ox::OublieParametresIntl();
}

// Leaves the values already read in place, so a test can check that a kept value survives the
// change.
void IntlValue::Set(const wchar_t* value) { WriteProfileStringW(L"intl", key_, value); }

}  // namespace ox::test
